// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/FieldTexts.h"
#include "base/Geometry.h"
#include "numbers/NumberRules.h"

#include <array>

// What the space-phasor diagram reads from the fields, as it reads them: amplitudes, and the
// time shifts and winding axes of phases 2 and 3 in degrees, each field by the user's number
// rules unless others are given.
struct DiagramReadings
{
    std::array<double, 3> amplitudes{};
    double timeShift2 = 0, timeShift3 = 0;
    double axis2 = 0, axis3 = 0;
};

DiagramReadings diagramReadings(const FieldTexts &texts, const NumberSeparators &separators);
DiagramReadings diagramReadings(const FieldTexts &texts);

// The resultant over a period is R(θ) = P·sin θ + Q·cos θ, in units of amplitude, y upward.
struct LocusCoefficients
{
    PointF p, q;
};

LocusCoefficients locusCoefficients(const DiagramReadings &readings);

enum class LocusShape { Circle, Ellipse, Line, None };
enum class Rotation { CounterClockwise, Clockwise, None };

// The locus of the resultant MMF, in units of amplitude. Over a period the resultant is
// R(θ) = P·sin θ + Q·cos θ, an ellipse; it splits into two circles turning opposite ways.
struct Locus
{
    LocusShape shape = LocusShape::None;
    double major = 0;     // half-axes, major ≥ minor ≥ 0
    double minor = 0;
    double majorAxis = 0; // degrees counter-clockwise from the phase 1 axis, in [0, 180)
    Rotation rotation = Rotation::None; // as seen on the screen
    double forward = 0;   // radius of the circle turning the way the locus turns
    double backward = 0;  // radius of the one turning against it
};

Locus analyseLocus(const DiagramReadings &readings);
