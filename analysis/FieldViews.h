// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocusAnalysis.h"
#include "base/Geometry.h"

#include <array>

// Why the field turns, at one frame, from the fields as the diagram reads them: the resultant as
// the sum of two vectors turning opposite ways, and the MMF wave along the air gap whose crest
// the resultant points at. Angles in degrees; lengths in units of amplitude unless said.

// The resultant R(θ) = P·sin θ + Q·cos θ split into the direct component, turning with the field
// (counter-clockwise for a pulsating field), and the inverse one, turning against it. Which is which
// is the locus's sense of turning, settled once for the fields: a pulsating field's two equal halves
// would otherwise swap from frame to frame as rounding tips the balance.
struct RotatingComponents
{
    PointF direct;  // the direct component, y upward
    PointF inverse; // the inverse component; direct + inverse = R(θ)
    double directRadius = 0;
    double inverseRadius = 0;
};

RotatingComponents rotatingComponents(const DiagramReadings &readings, double angle);
RotatingComponents rotatingComponents(const DiagramReadings &readings, const Locus &locus, double angle);

// The components as the diagram draws them, in twips: the direct one from the centre to
// `directTip`, the inverse one from there to the resultant's tip as the frame drew it, so the two
// meet it exactly. The inverse one is left out where it is nothing (a symmetric set).
struct ComponentVectors
{
    PointF directTip;
    double directRadius = 0; // of the direct component's path around the centre
    bool inverseShown = false;
};

ComponentVectors componentVectors(const DiagramReadings &readings, double angle, PointF resultantTip);
// With the fields' locus analysed once, as a frame after frame of the same fields has it.
ComponentVectors componentVectors(const DiagramReadings &readings, const Locus &locus, double angle,
                                  PointF resultantTip);

// The MMF along the gap, developed over one pole pair: at the gap angle x (counter-clockwise
// from the phase 1 axis, as the winding axes are measured) phase k sets up iₖ·cos(x − αₖ), with
// iₖ its current at this frame and αₖ its winding axis; the resultant wave is their sum,
// |R|·cos(x − crest).
struct GapWave
{
    std::array<double, 3> currents{}; // iₖ, signed
    std::array<double, 3> axes{};     // αₖ in [0, 360)
    double crest = 0;                 // in [0, 360): the resultant vector's angle
    double height = 0;                // the resultant's length

    double phase(int k, double x) const;
    double resultant(double x) const;
};

GapWave gapWave(const DiagramReadings &readings, double angle);

// The MMF that fills a view's height, the gap wave's and the cross-section's arrows' alike: what a
// balanced set of the largest amplitude gives, 3/2 of it, or the locus's major half-axis where
// windings that share their axes give more. One scale for every set of that amplitude, so that
// a single phase stands two thirds as high as a balanced set, and a weaker field lower still.
double mmfScale(const DiagramReadings &readings, const Locus &locus);
