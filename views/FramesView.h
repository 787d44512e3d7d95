// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/LocusAnalysis.h"
#include "analysis/ReferenceFrames.h"
#include "base/Geometry.h"
#include "base/ViewSwitches.h"
#include "views/ViewStrokes.h"

#include <string>

struct NumberSeparators;

namespace Views {

// The reference frames' panel at zoom 1.
Size framesSize(ViewSwitches views);

// In the diagram: the α axis along phase 1's, β 90° ahead of it, thin, and the d and q axes turned
// by the frame's angle θ, each named at its end; the resultant's projections on d and q, a short
// mark across each axis where it reaches. `tip` is the resultant's as the diagram drew it (twips).
void addFrameAxes(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double frameAngle,
                  PointF tip);

// The box round all that the axes and their names can reach in the diagram as they turn (twips):
// the picture holds it, so that no letter is cut at its edge or covered by a view below it.
Rect frameAxesBox(const DiagramReadings &readings, const Locus &locus);

// On the panel, in its box (twips): F_α and F_β, F_d and F_q in the frame at `speed`, and i₀, from
// the pass's first frame drawn to this one, across the pass of `passFrames` frames.
void addFrameCurves(Strokes &strokes, const DiagramReadings &readings, const Locus &locus,
                    const ReferenceFrames::Trace &trace, FrameSpeed speed, int passFrames, Rect box);

// The frames' sentence: whether d and q stand still in the frame chosen, or ripple at twice the
// frequency and by how much, or turn with the slip; and whether i₀ is nothing, and what it adds.
std::string describeFrames(const DiagramReadings &readings, FrameSpeed speed, bool rotorRuns,
                           const NumberSeparators &separators);

} // namespace Views
