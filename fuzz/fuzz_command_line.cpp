// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line over any argument list: it never fails to answer; a field it fills holds a
// number of the field's range that the field reads back as the value given; a refusal is status
// 2 with one error line and the hint; the analysis is its seven documented keys.
#include "base/FieldRanges.h"
#include "numbers/NumberRules.h"
#include "options/Options.h"
#include "commandline/CommandLine.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

const NumberSeparators comma{",", ".", "\u2212"};
const NumberSeparators point{".", ","};

[[noreturn]] void fail(const char *what, const QString &detail)
{
    qFatal("%s: %s", what, qPrintable(detail));
    std::abort();
}

// The last value given to an option, as the program has it once Qt's own options are taken out.
QString lastValue(const QStringList &allArguments, const QString &name)
{
    const QStringList arguments = withoutQtOptions(allArguments);
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--"))
            break;
        if (arguments[i] == QStringLiteral("--") + name && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i].startsWith(QStringLiteral("--") + name + u'='))
            value = arguments[i].section(u'=', 1);
    }
    return value;
}

void checkFields(const QStringList &arguments, const CommandLine &commandLine, const NumberSeparators &separators)
{
    for (const Options::FieldOption &option : Options::fieldOptions()) {
        const std::optional<std::string> &text = commandLine.opening.fieldTexts[std::size_t(option.field)];
        if (!text)
            continue;
        const std::optional<double> read = StrictNumber(*text, separators);
        if (!read || !rangeOf(option.field).contains(*read))
            fail("a field outside its range", QString::fromStdString(*text));
        const QString given = lastValue(arguments, QString::fromUtf8(option.name.data(), qsizetype(option.name.size())));
        const std::optional<double> value = Options::plainNumber(given.toStdString());
        if (!value || *value + 0.0 != *read + 0.0)
            fail("a field that does not read back as given", given + u' ' + QString::fromStdString(*text));
    }
}

void checkRefusal(const CommandLine &commandLine)
{
    const QStringList lines = commandLine.text.split(u'\n');
    if (commandLine.exitStatus() != 2 || lines.size() != 3 || !lines[0].startsWith(QStringLiteral("vornelik: "))
        || lines[1] != QStringLiteral("Try 'vornelik --help' for more information.") || !lines[2].isEmpty())
        fail("a refusal not of one line and the hint", commandLine.text);
}

void checkAnalysis(const CommandLine &commandLine)
{
    static const QStringList keys{"shape", "major", "minor", "major-axis", "rotation", "forward", "backward"};
    const QStringList lines = commandLine.text.split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() != keys.size())
        fail("an analysis of other lines", commandLine.text);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString value = lines[i].section(QStringLiteral(": "), 1);
        const bool number = i != 0 && i != 4;
        if (lines[i].section(QStringLiteral(": "), 0, 0) != keys[i] || value.isEmpty()
            || (number && !Options::plainNumber(value.toStdString())))
            fail("an analysis line not as documented", lines[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the user's format; the rest are the arguments, NUL apart.
    const NumberSeparators &separators = data[0] & 1 ? comma : point;
    QStringList arguments{QStringLiteral("vornelik")};
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    for (const QByteArray &argument : rest.split('\0'))
        arguments.append(argumentText(argument));

    const CommandLine commandLine = readCommandLine(arguments, separators);
    switch (commandLine.action) {
    case CommandLine::Action::OpenWindow:
        checkFields(arguments, commandLine, separators);
        break;
    case CommandLine::Action::Fail:
        checkRefusal(commandLine);
        break;
    case CommandLine::Action::Print:
        if (!arguments.contains(QStringLiteral("--help")) && !arguments.contains(QStringLiteral("-h"))
            && !arguments.contains(QStringLiteral("--version")) && !arguments.contains(QStringLiteral("-v"))
            && commandLine.text.startsWith(QStringLiteral("shape: ")))
            checkAnalysis(commandLine);
        break;
    }
    return 0;
}
