// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocusAnalysis.h"
#include "base/ViewSwitches.h"

#include <vector>

// The machine in cross-section at one frame, from the fields as the diagram reads them: p pole
// pairs, the three phases' coil sides around the bore with their currents, the MMF across the air
// gap and the stator's poles. Angles are mechanical degrees in [0, 360), counter-clockwise from
// the phase 1 axis, which points up as in the diagram; phase k's axes stand at
// (αₖ + 360°·m)/p, m = 0 … p − 1, αₖ its winding axis in electrical degrees.
namespace CrossSection {

// Radial arrows across the gap, for each pole pair: one every 15 electrical degrees, or every 30
// from three pole pairs on, where the smaller poles would crowd them into a star.
constexpr int arrowsPerPolePair(int polePairs)
{
    return polePairs >= 3 ? 12 : 24;
}
// Where arrow i of a machine with p pole pairs stands, mechanical degrees: evenly round the gap.
constexpr double arrowAngle(int i, int polePairs)
{
    return 360.0 * i / (arrowsPerPolePair(polePairs) * polePairs);
}
// Below this share of the largest amplitude, a coil side's current shows no mark, and the gap's
// MMF no arrow, no pole and no axis: a current of 10⁻¹⁵ is no field.
inline constexpr double faintestShare = 0.03;

// One side of a coil, at (αₖ ± 90° + 360°·m)/p. With iₖ > 0 the side at αₖ + 90° carries the
// current out of the page (a dot) and the one at αₖ − 90° into it (a cross): the flux in the bore
// then runs along the axis, by the right-hand rule.
struct CoilSide
{
    int phase;          // 0, 1, 2
    double angle;
    bool outOfPage;     // a dot; else a cross
    double size;        // |iₖ| over the largest amplitude, 0 where it is too faint to mark
    // In a winding in slots with a double layer: 0 the layer nearer the gap, 1 the other; −1 for a
    // side that fills its slot.
    int layer = -1;
};

// The gap's MMF at one place, F(γ) = Σ iₖ·cos(p·γ − αₖ): the wave view's curve at the electrical
// angle p·γ. Positive where the flux crosses outward, leaving the rotor for the stator.
struct GapArrow
{
    double angle;
    double mmf;
    double length; // |F| over the machine's scale, 0 where it is too faint to show
};

// A pole of the stator at a crest of the gap's MMF: N where the flux leaves the stator's iron for
// the gap (F at its least), S where it enters it (F at its most, where the resultant points at
// p = 1).
struct StatorPole
{
    double angle;
    bool north;
};

struct Machine
{
    int polePairs = 1;
    // 6·p: for each phase and pole pair, the dot's place, then the cross's; in slots, each phase's
    // sides as its belts put them, for each pole pair
    std::vector<CoilSide> sides;
    std::vector<double> slotPlaces; // in slots, where each stands; none for the ideal winding
    std::vector<GapArrow> arrows;  // arrowsPerPolePair(p)·p, from 0° counter-clockwise
    std::vector<StatorPole> poles; // 2·p, S then N for each pole pair; none where there is no field
    double scale = 0;              // the |F| of a full arrow, the gap wave's scale
    bool field = false;            // whether the gap has a field to show, with its poles and axis
    double fieldAxis = 0;          // the crest the field's S pole stands at, m = 0
};

// With a winding in slots, the gap's MMF is its staircase, and the coil sides stand in its slots.
Machine machine(const DiagramReadings &readings, double angle, int polePairs, const WindingLayout &winding = {});

// The synchronous speed in revolutions a minute: n = 60·f/p.
constexpr double synchronousSpeed(double hertz, int polePairs)
{
    return 60 * hertz / polePairs;
}

} // namespace CrossSection
