// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocusAnalysis.h"
#include "base/ViewSwitches.h"

#include <complex>
#include <vector>

// The frames a drive's controller sees the field in, on the diagram's own MMF scale (units of
// amplitude, as the resultant is drawn): α-β fixed to the stator, α along phase 1's axis and β 90°
// ahead of it (Clarke), and d-q turned from it by the frame's angle θ (Park):
//   F_α + jF_β = Σ iₖ·e^{jαₖ}, the resultant as drawn;
//   F_d + jF_q = (F_α + jF_β)·e^{−jθ}.
// The drawn resultant is 3/2 of the amplitude-invariant Clarke vector (2/3)·Σ iₖ·e^{jαₖ}: the same
// shapes, on the diagram's scale. Angles in electrical degrees.
namespace ReferenceFrames {

// How the d-q frame turns: with the field's synchronous speed either way, with the rotor, or not at
// all, where d-q is α-β (Clarke alone).
using Speed = FrameSpeed;

// The frame's angle θ at the frame of electrical angle `angle` of the pass, from 0 on the α axis at
// the pass's first frame; with the rotor, `rotorTurned`, the electrical degrees the rotor has turned
// since then.
double frameAngle(Speed speed, double angle, double rotorTurned = 0);

// F_α + jF_β at the frame of `angle`.
std::complex<double> alphaBeta(const DiagramReadings &readings, double angle);
// F_d + jF_q in a frame at the angle θ.
std::complex<double> parkOf(std::complex<double> alphaBeta, double frameAngle);
// The zero sequence i₀ = (i₁ + i₂ + i₃)/3 at the frame of `angle`, in units of amplitude.
double zeroSequence(const DiagramReadings &readings, double angle);
// What i₀ adds to the resultant: i₀·Σ e^{jαₖ} at the frame, none with three axes 120° apart.
std::complex<double> zeroSequenceShare(const DiagramReadings &readings, double angle);

// The resultant in closed form, F_α + jF_β = F₊·e^{jθ} + F₋·e^{−jθ}: the part turning forward
// (counter-clockwise) and the part turning backward, the components view's two circles.
struct Sequences
{
    std::complex<double> forward, backward;
};
Sequences sequences(const DiagramReadings &readings);

// d-q over a period in a frame turning at the field's synchronous speed, or standing: its mean and
// how far it strays from it at twice the currents' frequency (in a standing frame, at their own).
// In the forward frame the mean is F₊ and the ripple F₋, in the backward one the other way round.
struct Ripple
{
    std::complex<double> mean;
    double ripple = 0;
};
Ripple ripple(const Sequences &sequences, Speed speed);
// The largest |i₀| over a period, and whether i₀ adds to the resultant with these axes.
struct ZeroSequence
{
    double peak = 0;
    bool addsToTheResultant = false;
};
ZeroSequence zeroSequenceOver(const DiagramReadings &readings);

// The pass as it has been drawn, frame by frame: the resultant in α-β, i₀, and the electrical
// degrees the rotor had turned since the first of them (0 without the rotor). d-q is worked out
// from them in the frame chosen now, so that a frame turned at another speed shows the pass so
// far in it at once.
struct TracePoint
{
    double angle = 0;
    std::complex<double> alphaBeta;
    double zeroSequence = 0;
    double rotorTurned = 0;
    std::complex<double> dq(Speed speed) const { return parkOf(alphaBeta, frameAngle(speed, angle, rotorTurned)); }
};
using Trace = std::vector<TracePoint>;

} // namespace ReferenceFrames
