// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HandlerLog.h"
#include "commandline/CommandLine.h"
#include "window/QtWindowServices.h"

#include <QStringList>

// The window as a command line opens it, shown, with its handlers recorded and no waits.
struct OpenedWindow
{
    HandlerLog handlers;
    QtWindowServices services;

    explicit OpenedWindow(const QStringList &arguments)
    {
        const CommandLine commandLine = readCommandLine(QStringList{"vornelik"} + arguments);
        services.setOpeningState(commandLine.opening);
        services.handleEventsWith(handlers);
        services.setWaitsEnabled(false);
        services.Show();
    }
};
