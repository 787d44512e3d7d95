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

// A point at a mechanical angle, counter-clockwise from up, at a radius from a centre; y down.
PointF atAngle(PointF centre, double degrees, double radius);

// The cross-section's box at zoom 1, caption included, and with the rotor, its caption and the
// torque-speed panel below.
Size crossSectionSize(ViewSwitches views = {});

void addCrossSection(Strokes &strokes, const DiagramReadings &readings, double angle, Rect box, int polePairs,
                     bool withCage, const WindingLayout &winding = {});

// The cross-section's sentence: where the stator's north pole stands at the frame of `frameAngle`
// and how fast the field turns.
std::string describeCrossSection(const DiagramReadings &readings, const Locus &locus, double frameAngle,
                                 int polePairs, const NumberSeparators &separators);

} // namespace Views
