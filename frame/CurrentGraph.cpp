// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CurrentGraph.h"

#include "layout/FrameGeometry.h"

#include "base/ModuleState.h"
#include "numbers/NumberRules.h"
#include "base/WindowServices.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int twipsPerDegree = FrameGeometry::graphTwipsPerDegree;
constexpr double twipsPerAmplitude = FrameGeometry::graphTwipsPerAmplitude;

// y of a phase's curve at the given argument; the amplitude is read after the sine is taken.
double curveY(const ModuleState &state, WindowServices &window, int phase, double argument)
{
    const double sine = std::sin(argument);
    const double amplitude = StrictNumber(window.Text(Item(FieldArray::Amplituda, phase))).value();
    return state.y0 + (amplitude * twipsPerAmplitude) * sine;
}

// The field's shift in degrees is added to the angle before it becomes radians.
double shiftedDegrees(const ModuleState &state, WindowServices &window, Field shift)
{
    return TextPlusNumber(window.Text(shift), double(state.angle));
}

} // namespace

void drawCurrentChords(const ModuleState &state, WindowServices &window)
{
    const std::int64_t gx1 = state.x0 + twipsPerDegree * state.angle;
    const std::int64_t gx2 = state.x0 + twipsPerDegree * (state.angle + state.step);

    const double ta1 = (state.pi * double(state.angle)) / 180.0;
    const double ga1 = curveY(state, window, 0, ta1);
    const double ta2 = (state.pi * double(state.angle + state.step)) / 180.0;
    const double ga2 = curveY(state, window, 0, ta2);

    const double tb1 = (state.pi * shiftedDegrees(state, window, Field::Fazni_pomak_2)) / 180.0;
    const double gb1 = curveY(state, window, 1, tb1);
    const double tb2 = (state.pi * (shiftedDegrees(state, window, Field::Fazni_pomak_2) + state.step)) / 180.0;
    const double gb2 = curveY(state, window, 1, tb2);

    const double tc1 = (state.pi * shiftedDegrees(state, window, Field::Fazni_pomak_3)) / 180.0;
    const double gc1 = curveY(state, window, 2, tc1);
    const double tc2 = (state.pi * (shiftedDegrees(state, window, Field::Fazni_pomak_3) + state.step)) / 180.0;
    const double gc2 = curveY(state, window, 2, tc2);

    // The graph colours phase 2 red and phase 3 blue, the other way round from the diagram.
    window.Line(float(gx1), float(ga1), float(gx2), float(ga2), state.green);
    window.Line(float(gx1), float(gb1), float(gx2), float(gb2), state.red);
    window.Line(float(gx1), float(gc1), float(gx2), float(gc2), state.blue);
}
