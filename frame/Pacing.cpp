// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pacing.h"

#include "base/ModuleState.h"
#include "numbers/NumberRules.h"
#include "base/WindowServices.h"

namespace {

// Only a whole value 1 … 10 sets the factor; any other keeps the last one.
void mapDisplaySpeed(ModuleState &state, WindowServices &window)
{
    for (int k = 1; k <= 10; ++k) {
        if (StrictNumber(window.Text(Field::Brzina)).value() == k)
            state.pausefactor = 3 * (k - 1);
    }
}

} // namespace

void pauseForDisplaySpeed(ModuleState &state, WindowServices &window)
{
    mapDisplaySpeed(state, window);
    window.Pause(countingSteps(state.pausefactor) * countingStep);
}
