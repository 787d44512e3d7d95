// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Module1.h"
#include "commandline/CommandLine.h"
#include "window/QtWindowServices.h"
#include "window/SystemNumberFormat.h"
#include "window/TerminationSignals.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Help, the version and bad arguments are answered before anything needs a display.
    useSystemSeparators();
    const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv));
    if (commandLine.action != CommandLine::Action::OpenWindow) {
        std::fputs(commandLine.text.toLocal8Bit().constData(),
                   commandLine.action == CommandLine::Action::Fail ? stderr : stdout);
        return commandLine.exitStatus();
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornelik"));
    TerminationSignals terminationSignals;
    QtWindowServices window;
    window.setOpeningState(commandLine.opening);
    Module1 module(window);
    window.handleEventsWith(module);
    module.Main();
    return 0;
}
