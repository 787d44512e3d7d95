// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/LocusAnalysis.h"
#include "views/ViewStrokes.h"

#include <string>

namespace Views {

// The direct and inverse components in the diagram: the direct one's circle, still while the
// fields do not change, its vector from the centre, and the inverse one's from its tip to the
// resultant's tip (twips) as the diagram drew it at `angle`.
void addComponents(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle, PointF tip);

// The components' sentence: what the direct and inverse components do.
std::string describeComponents(const Locus &locus);

} // namespace Views
