// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pacing.h"

#include "base/ModuleState.h"
#include "numbers/NumberRules.h"
#include "base/WindowServices.h"

#include <algorithm>
#include <cmath>

namespace {

// Only a whole value 1 … 10 sets the factor; any other keeps the last one.
void mapDisplaySpeed(ModuleState &state, WindowServices &window)
{
    // Speed 1 gives factor 0 and speed 10 gives 27.
    for (int k = 1; k <= 10; ++k) {
        if (StrictNumber(window.Text(Field::Brzina)).value() == k)
            state.pausefactor = 3 * (k - 1);
    }
}

} // namespace

std::chrono::nanoseconds framePeriod(std::int32_t pausefactor, std::chrono::nanoseconds refresh)
{
    // Factor 27 counts 810001 steps, about 81 ms, and outlasts a 60 Hz refresh; factor 0 leaves a
    // single step of 100 ns, so the refresh decides.
    return std::max(refresh, countingSteps(pausefactor) * countingStep);
}

// Divides 20 ms by the period, rounding up: 16,666,667 ns gives 2 frames a picture, 81 ms gives 1.
// The inner max keeps a zero period from dividing by zero.
GifPacing::GifPacing(std::chrono::nanoseconds period)
    : step(int(std::max<std::int64_t>(1, (std::chrono::nanoseconds(20'000'000).count() + period.count() - 1)
                                             / std::max<std::int64_t>(1, period.count())))),
      m_period(period)
{
}

int GifPacing::hundredths(int index) const
{
    // Each delay is the difference of two rounded end times, so rounding errors do not add up.
    // Pictures of 3.33 hundredths get 3, 4, 3.
    const auto endOf = [this](int picture) {
        return std::llround(double(picture) * step * double(m_period.count()) / 1e7);
    };
    return int(endOf(index + 1) - endOf(index));
}

void pauseForDisplaySpeed(ModuleState &state, WindowServices &window)
{
    // Comes first, so that a changed speed already counts for this pause.
    mapDisplaySpeed(state, window);
    window.Pause(countingSteps(state.pausefactor) * countingStep);
}
