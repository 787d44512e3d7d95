// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/Rotor.h"
#include "base/FieldTexts.h"
#include "base/ViewSwitches.h"

#include <string>

struct NumberSeparators;

// What the diagram area tells of the fields' texts, read by `separators`: the first field the
// check would refuse, named by its caption, or else the locus the diagram draws, and a sentence
// for each view shown, its numbers written as the chosen language writes them;
// the cross-section's tells where the stator's pole stands at the frame of `frameAngle`, and the
// rotor's how `rotor` runs; each view's sentence is its own room's. A paused animation says so
// first.
std::string describeDiagram(const FieldTexts &texts, const FieldTexts &captions, const NumberSeparators &separators,
                            ViewSwitches views = {}, double frameAngle = 0, bool paused = false,
                            const Rotor::State &rotor = {});

// Whether what the diagram area tells changes from frame to frame with these views: the
// cross-section's sentence tells where the poles stand now, a winding's how its harmonics move.
inline bool describesTheFrame(ViewSwitches views)
{
    return views.crossSection || (views.wave && views.winding.isSet());
}
