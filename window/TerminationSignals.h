// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP close every window at the next event pump, so that a desktop that
// logs out ends the program as its close box would, with status 0. A signal that was ignored
// when the program started (by nohup, or for a background job of a script) stays ignored. Work
// that runs without pumping events, such as an export, asks `received` instead and gives up.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // The last of the signals that arrived, or 0.
    static int received();

private:
    static void onSignal(int number);
    void closeAllWindows();

    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_handled;
};
