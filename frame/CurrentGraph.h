// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ModuleState;
class WindowServices;

// This frame's piece of the three phase-current curves: one chord per phase across one degree,
// from the value at the angle to the value a step later.
void drawCurrentChords(const ModuleState &state, WindowServices &window);
