// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/FormEvents.h"

// Handlers that do nothing, for tests of the window alone.
struct NoHandlers : FormEvents
{
    void Form_Load() override {}
    void Start_Click(std::int16_t) override {}
    void mnuStart_Click() override {}
    void Stop_Click() override {}
    void mnuStop_Click() override {}
    void Exit_Click() override {}
    void mnuExit_Click() override {}
};
