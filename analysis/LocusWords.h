// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocusAnalysis.h"
#include "Rotor.h"
#include "base/ViewSwitches.h"
#include "base/WindingLayout.h"

#include <string>

struct NumberSeparators;

// The locus told in the chosen language for a screen reader, numbers in the given format with at
// most two decimals.
std::string describeLocus(const Locus &locus, const NumberSeparators &separators);

// What the diagram area tells while a field holds a value the check would refuse.
std::string describeFieldOutOfRange(const std::string &caption);

// What the diagram area tells of the fields' texts, read by `separators`: the first field the
// check would refuse, named by its caption, or else the locus the diagram draws, and a sentence
// for each view shown, its numbers written as the chosen language writes them;
// the cross-section's tells where the stator's pole stands at the frame of `frameAngle`, and the
// rotor's how `rotor` runs. A paused animation says so first.
std::string describeDiagram(const FieldTexts &texts, const FieldTexts &captions, const NumberSeparators &separators,
                            ViewSwitches views = {}, double frameAngle = 0, bool paused = false,
                            const Rotor::State &rotor = {});

// Whether what the diagram area tells changes from frame to frame with these views: the
// cross-section's sentence tells where the poles stand now, a winding's how its harmonics move.
inline bool describesTheFrame(ViewSwitches views)
{
    return views.crossSection || (views.wave && views.winding.isSet());
}

// A winding's factors for the terminal, after the locus's lines and as they are written: its q and
// pitch, then for the harmonics 1, 5, 7, 11 and 13 the distribution, pitch and winding factors,
// signed as the textbook's formulas give them, with three decimals.
std::string windingReport(const WindingLayout &winding);

// The locus for the terminal: one "key: value" line each, "." decimals, 6 significant digits.
std::string locusReport(const Locus &locus);
