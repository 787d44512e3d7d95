// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/FormEvents.h"

#include <QStringList>

// Handlers that record which of them ran, in order.
class HandlerLog : public FormEvents
{
public:
    QStringList ran;

    void Form_Load() override { ran << "Form_Load"; }
    void Start_Click(std::int16_t index) override { ran << QStringLiteral("Start_Click(%1)").arg(index); }
    void mnuStart_Click() override { ran << "mnuStart_Click"; }
    void Stop_Click() override { ran << "Stop_Click"; }
    void mnuStop_Click() override { ran << "mnuStop_Click"; }
    void Exit_Click() override { ran << "Exit_Click"; }
    void mnuExit_Click() override { ran << "mnuExit_Click"; }
};
