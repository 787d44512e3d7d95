// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

struct ModuleState;
class WindowServices;

// One step of the pause count lasts this long: display speed 10 adds 81 ms to a frame.
inline constexpr std::chrono::nanoseconds countingStep{100};

// The count of a frame's pause runs from 0 to 30000 × pausefactor, both ends included.
constexpr std::int64_t countingSteps(std::int32_t pausefactor)
{
    return 30000 * std::int64_t(pausefactor) + 1;
}

// Maps the display speed to the pause factor, then waits the pause, handling no events.
void pauseForDisplaySpeed(ModuleState &state, WindowServices &window);
