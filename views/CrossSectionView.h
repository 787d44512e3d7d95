// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/LocusAnalysis.h"
#include "base/Geometry.h"
#include "base/WindingLayout.h"
#include "views/ViewStrokes.h"

namespace Views {

// A point at a mechanical angle, counter-clockwise from up, at a radius from a centre; y down.
PointF atAngle(PointF centre, double degrees, double radius);

void addCrossSection(Strokes &strokes, const DiagramReadings &readings, double angle, Rect box, int polePairs,
                     bool withCage, const WindingLayout &winding = {});

} // namespace Views
