// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Module1.h"
#include "numbers/NumberRules.h"
#include "commandline/CommandLine.h"
#include "text/Catalogue.h"
#include "window/PassExport.h"
#include "window/QtTranslations.h"
#include "window/QtWindowServices.h"
#include "window/SystemNumberFormat.h"
#include "window/TerminationSignals.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(argumentText(argv[i]));
    return arguments;
}

// Prints the text and ends with the status; a text that could not be written all the way out
// (a closed or full output, a broken pipe) is said on standard error and ends with status 1,
// as the standard tools do.
int answer(const QString &text, std::FILE *stream, int status)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream)
            == std::size_t(bytes.size())
        && std::fflush(stream) == 0;
    if (written || stream == stderr)
        return status;
    const int error = errno;
    std::fprintf(stderr, "vornelik: write error%s%s\n", error ? ": " : "", error ? std::strerror(error) : "");
    return 1;
}

// How far an export is, on standard error where a person watches it: one line, drawn over as
// the whole per cent changes, and cleared at the end.
class ExportProgress
{
public:
    explicit ExportProgress(const QString &path) : m_shown(isatty(STDERR_FILENO)), m_path(path.toLocal8Bit()) {}
    void show(int drawn, int frames)
    {
        const int percent = frames > 0 ? int(100LL * drawn / frames) : 100;
        if (!m_shown || percent == m_percent)
            return;
        m_percent = percent;
        std::fprintf(stderr, "\rvornelik: %s: %d %%", m_path.constData(), percent);
        std::fflush(stderr);
    }
    void end()
    {
        if (m_shown && m_percent >= 0)
            std::fputs("\r\033[K", stderr);
    }

private:
    bool m_shown;
    QByteArray m_path;
    int m_percent = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    // Help, the version and bad arguments are answered before anything needs a display.
    useSystemSeparators();
    const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv));
    const bool exporting = commandLine.action == CommandLine::Action::Export;
    if (commandLine.action != CommandLine::Action::OpenWindow && !exporting) {
        const bool failed = commandLine.action == CommandLine::Action::Fail;
        return answer(commandLine.text, failed ? stderr : stdout, commandLine.exitStatus());
    }

    std::vector<std::string> forQt = qtArguments({argv, std::size_t(argc)});
    std::vector<char *> qtArgv;
    for (std::string &argument : forQt)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(forQt.size());
    // An export draws in a window that is never shown: no display is needed, and a script that
    // runs it hears only of the file, not of the platform's warnings.
    if (exporting) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            qputenv("QT_LOGGING_RULES", "default.warning=false;qt.*.warning=false");
    }
    QApplication application(qtArgc, qtArgv.data());
    // A language asked for speaks, and writes numbers, in its own way; the application's start
    // has just set the system's number format.
    if (!commandLine.opening.language.empty()) {
        Catalogue::choose(commandLine.opening.language);
        NumberSeparators::setUser(Catalogue::numberFormat());
    }
    useQtTranslations(Catalogue::chosen());
    QApplication::setApplicationName(QStringLiteral("Vornelik"));
    TerminationSignals terminationSignals;
    QtWindowServices window;
    window.setOpeningState(commandLine.opening);
    Module1 module(window);
    window.handleEventsWith(module);
    if (exporting) {
        window.drawForFile();
        module.startUp();
        ExportProgress progress(commandLine.exportPath);
        const QString error = exportPass(window, module, commandLine.exportPath, commandLine.exportFormat,
                                         [&progress](int drawn, int frames) { progress.show(drawn, frames); });
        progress.end();
        // Given up for a signal, the old file kept: the shell's status for a process the signal ended.
        if (const int signal = TerminationSignals::received())
            return answer(QStringLiteral("vornelik: %1: not written: %2\n")
                              .arg(commandLine.exportPath, QString::fromLocal8Bit(strsignal(signal))),
                          stderr, 128 + signal);
        if (!error.isEmpty())
            return answer(QStringLiteral("vornelik: %1: %2\n").arg(commandLine.exportPath, error), stderr, 1);
        return 0;
    }
    module.Main();
    return 0;
}
