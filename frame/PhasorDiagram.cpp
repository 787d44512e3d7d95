// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhasorDiagram.h"

#include "layout/FrameGeometry.h"

#include "base/ModuleState.h"
#include "numbers/NumberRules.h"
#include "base/WindowServices.h"
#include "text/Catalogue.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr double scale = FrameGeometry::diagramScale;

// Read once at the start of a frame, so that the phase and axis angles stay the same through all
// its steps.
struct Shifts
{
    double fi2, fi3;     // time shifts of phases 2 and 3, radians
    double alfa2, alfa3; // winding axes of phases 2 and 3, radians
};

double fieldInRadians(const ModuleState &state, WindowServices &window, Field field)
{
    return (state.pi * FieldNumber(window.Text(field))) / 180.0;
}

double amplitude(WindowServices &window, int phase)
{
    return FieldNumber(window.Text(Item(FieldArray::Amplituda, phase)));
}

void line(WindowServices &window, double x1, double y1, double x2, double y2, Colour colour)
{
    // The sums are made in double and narrowed to float only as they reach the window.
    window.Line(float(x1), float(y1), float(x2), float(y2), colour);
}

void setPhaseLabels(WindowServices &window)
{
    static constexpr std::array<std::string_view, labelCount> captions{
        "Faza A", "Faza B", "Faza C", "Os faze A", "Os faze B", "Os faze C",
    };
    // Label 6 takes the first caption and label 11 the last. All captions are set before the first
    // label is refreshed.
    for (int i = 6; i <= 11; ++i)
        window.Caption(Item(LabelArray::Label7, i), Catalogue::tr(captions[std::size_t(i - 6)]));
    for (int i = 6; i <= 11; ++i)
        window.Refresh(Item(LabelArray::Label7, i));
}

// A short radial mark from radius 2500 in to radius 2000, at theta degrees from straight down.
void drawAxisMark(const ModuleState &state, WindowServices &window, double theta, Colour colour)
{
    // Window y grows downwards, so the cosine added to ys points down. At 60 degrees the outer end
    // lies 2165 to the right of the centre and 1250 below it; -60 mirrors it to the left.
    const double t = (state.pi * theta) / 180.0;
    line(window, state.xs + 2500 * std::sin(t), state.ys + 2500 * std::cos(t), state.xs + 2000 * std::sin(t),
         state.ys + 2000 * std::cos(t), colour);
}

// Puts the three phase tips back at the centre, so the erasing that follows draws nothing but
// zero-length lines for them. xr and yr are left alone, so the resultant of the frame before is
// still erased.
void firstFrameOfPass(ModuleState &state, WindowServices &window)
{
    setPhaseLabels(window);
    line(window, state.xs, state.ys - 2500, state.xs, state.ys - 2000, state.green);
    drawAxisMark(state, window, 60, state.red);
    drawAxisMark(state, window, -60, state.blue);
    state.ya = state.ys;
    state.xb = state.xs;
    state.yb = state.ys;
    state.xc = state.xs;
    state.yc = state.ys;
}

void eraseLastVectors(const ModuleState &state, WindowServices &window)
{
    // Draws the same lines again in the background colour, from the tips kept in state. It has to
    // run before drawPhasorDiagram stores the new tips.
    line(window, state.xs, state.ys, state.xs, state.ya, state.backcolor);
    line(window, state.xs, state.ys, state.xb, state.yb, state.backcolor);
    line(window, state.xs, state.ys, state.xc, state.yc, state.backcolor);
    line(window, state.xs, state.ys, state.xr, state.yr, state.backcolor);
}

} // namespace

void drawPhasorDiagram(ModuleState &state, WindowServices &window)
{
    const Shifts shifts{
        fieldInRadians(state, window, Field::Fazni_pomak_2),
        fieldInRadians(state, window, Field::Fazni_pomak_3),
        fieldInRadians(state, window, Field::Prostorni_pomak_2),
        fieldInRadians(state, window, Field::Prostorni_pomak_3),
    };
    const double degree = state.pi / 180.0;

    // Angle 0 starts a pass. This must come before the erasing, which reads the tips it resets.
    if (state.angle == 0)
        firstFrameOfPass(state, window);
    eraseLastVectors(state, window);

    // Signed MMF of each phase; the time shifts are subtracted, so phases 2 and 3 lag phase 1.
    const double wt = degree * double(state.angle);
    // An amplitude times the scale is the vector's greatest length; the sine gives its present
    // length, and a negative one points the vector backwards along its axis.
    const double fa = (amplitude(window, 0) * scale) * std::sin(wt);
    const double fb = (amplitude(window, 1) * scale) * std::sin(wt - shifts.fi2);
    const double fc = (amplitude(window, 2) * scale) * std::sin(wt - shifts.fi3);

    // Along each winding axis: 0 points up, a growing shift turns the axis counter-clockwise.
    state.ya = state.ys - fa;
    // With an axis at 120 degrees the sine is 0.87 and the cosine -0.5, so a positive fb puts the
    // tip left of the centre and below it, along the blue mark at -60.
    state.xb = state.xs - fb * std::sin(shifts.alfa2);
    state.yb = state.ys - fb * std::cos(shifts.alfa2);
    state.xc = state.xs - fc * std::sin(shifts.alfa3);
    state.yc = state.ys - fc * std::cos(shifts.alfa3);
    line(window, state.xs, state.ys, state.xs, state.ya, state.green);
    line(window, state.xs, state.ys, state.xb, state.yb, state.blue);
    line(window, state.xs, state.ys, state.xc, state.yc, state.red);

    // The vector sum of the three phases. Each tip already contains the centre, so one centre is
    // taken off again. Phase 1 lies on the vertical and adds only -fa to y.
    state.xr = (state.xb + state.xc) - state.xs;
    state.yr = ((state.yb + state.yc) - state.ys) - fa;
    window.PSet(float(state.xr), float(state.yr));
    // No colour is passed here, unlike for the phase vectors.
    window.Line(float(state.xs), float(state.ys), float(state.xr), float(state.yr));
}
