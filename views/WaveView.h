// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/LocusAnalysis.h"
#include "base/Geometry.h"
#include "base/ViewSwitches.h"
#include "base/WindingLayout.h"
#include "views/ViewStrokes.h"

#include <string>

struct NumberSeparators;

namespace Views {

// The wave's box at zoom 1: its caption, its curves and their degrees, and with a winding in
// slots the strip of its harmonics below.
Size waveSize(ViewSwitches views);

// The MMF wave along the gap over one pole pair, in its box (twips): the axis with its ticks, the
// winding axes' marks, each phase's curve and their sum, and the crest. With a winding in slots,
// each phase's curve and the sum are the staircases its coil sides make, and the sum's
// fundamental, the ideal winding's wave, is drawn in grey beside its staircase; or one space
// harmonic of the sum alone, `harmonicAlone`, filling the box, as it moves.
void addWave(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle, Rect box,
             const WindingLayout &winding = {}, int harmonicAlone = 0);

// The wave's sentence: how it travels, stands or pulsates; and a winding's in slots, its q, its
// pitch and k_w1, and its largest higher harmonic at the frame of `frameAngle`, with how it moves.
std::string describeWave(const Locus &locus, const NumberSeparators &separators);
std::string describeWinding(const DiagramReadings &readings, const WindingLayout &winding, double frameAngle,
                            const NumberSeparators &separators);

} // namespace Views
