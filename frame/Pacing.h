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

// The refresh of the display an exported animation is made for: 60 Hz.
inline constexpr std::chrono::nanoseconds displayRefresh{16'666'667};

// How long a frame lasts on a display refreshed every `refresh`: the pause the display speed asks
// for, or the refresh period where that is longer, for a frame waits for the next refresh.
std::chrono::nanoseconds framePeriod(std::int32_t pausefactor, std::chrono::nanoseconds refresh);

// An animation's frames as a GIF shows them: every `step`-th frame a picture, `step` frames long,
// the fewest frames that last 2/100 s, which players show at their pace; each picture's delay in
// hundredths, rounded so that the pictures so far end when their frames would.
struct GifPacing
{
    explicit GifPacing(std::chrono::nanoseconds period);
    int step;
    // The delay of picture `index`, from 0.
    int hundredths(int index) const;

private:
    std::chrono::nanoseconds m_period;
};

// Maps the display speed to the pause factor, then waits the pause, handling no events.
void pauseForDisplaySpeed(ModuleState &state, WindowServices &window);
