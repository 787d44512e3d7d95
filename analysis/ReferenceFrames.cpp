// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceFrames.h"

#include <cmath>
#include <numbers>

namespace ReferenceFrames {

namespace {

// Works with the three phases' currents as complex numbers, the real axis along phase 1's winding
// axis. No function keeps state; each works from its arguments alone. frameAngle gives the θ that
// parkOf turns alphaBeta's result back by, one frame at a time. sequences splits the same
// resultant into its two turning parts, from which ripple finds a whole period's mean and sway
// without stepping through it.
constexpr double degree = std::numbers::pi / 180;
// Below this share of the amplitudes, a sum counts as nothing: rounding, not physics.
constexpr double nothing = 1e-9;

std::complex<double> turned(double degrees)
{
    return std::polar(1.0, degrees * degree);
}

struct Phases
{
    std::array<double, 3> amplitudes, shifts, axes;
};

Phases phasesOf(const DiagramReadings &readings)
{
    // Phase 1 is the reference, so its shift and axis are 0.
    return {readings.amplitudes, {0, readings.timeShift2, readings.timeShift3}, {0, readings.axis2, readings.axis3}};
}

double amplitudeSum(const DiagramReadings &readings)
{
    // Absolute values, so that amplitudes of opposite sign don't cancel: 1, −1 and 0 give 2.
    return std::abs(readings.amplitudes[0]) + std::abs(readings.amplitudes[1]) + std::abs(readings.amplitudes[2]);
}

} // namespace

double frameAngle(Speed speed, double angle, double rotorTurned)
{
    switch (speed) {
    case Speed::Forward:
        return angle;
    case Speed::Backward:
        return -angle;
    case Speed::Rotor:
        return rotorTurned;
    case Speed::Zero:
        break;
    }
    return 0;
}

std::complex<double> alphaBeta(const DiagramReadings &readings, double angle)
{
    const Phases phases = phasesOf(readings);
    std::complex<double> sum;
    // Amplitudes of 1 with shifts and axes at 0°, 120° and 240° give, at 90°, currents of 1, −0.5
    // and −0.5 and a sum of 1.5 on the real axis.
    for (std::size_t k = 0; k < 3; ++k)
        sum += phases.amplitudes[k] * std::sin((angle - phases.shifts[k]) * degree) * turned(phases.axes[k]);
    return sum;
}

std::complex<double> parkOf(std::complex<double> alphaBeta, double frameAngle)
{
    // The minus sign takes the frame's own angle off: a vector at 90° stands at 60° in a frame at
    // 30°.
    return alphaBeta * turned(-frameAngle);
}

double zeroSequence(const DiagramReadings &readings, double angle)
{
    const Phases phases = phasesOf(readings);
    double sum = 0;
    for (std::size_t k = 0; k < 3; ++k)
        sum += phases.amplitudes[k] * std::sin((angle - phases.shifts[k]) * degree);
    return sum / 3;
}

std::complex<double> zeroSequenceShare(const DiagramReadings &readings, double angle)
{
    const Phases phases = phasesOf(readings);
    const std::complex<double> axes = turned(phases.axes[0]) + turned(phases.axes[1]) + turned(phases.axes[2]);
    return zeroSequence(readings, angle) * axes;
}

// aₖ·sin(θ − φₖ)·e^{jαₖ} = aₖ·e^{jαₖ}·(e^{j(θ−φₖ)} − e^{−j(θ−φₖ)}) / 2j.
Sequences sequences(const DiagramReadings &readings)
{
    const Phases phases = phasesOf(readings);
    const std::complex<double> twoJ{0, 2};
    Sequences result;
    for (std::size_t k = 0; k < 3; ++k) {
        // That same set puts all three terms here at 0°, making −1.5j, while the backward terms
        // cancel.
        result.forward += phases.amplitudes[k] * turned(phases.axes[k] - phases.shifts[k]) / twoJ;
        result.backward -= phases.amplitudes[k] * turned(phases.axes[k] + phases.shifts[k]) / twoJ;
    }
    return result;
}

Ripple ripple(const Sequences &sequences, Speed speed)
{
    switch (speed) {
    case Speed::Forward:
        return {sequences.forward, std::abs(sequences.backward)};
    case Speed::Backward:
        return {sequences.backward, std::abs(sequences.forward)};
    // The rotor's frame shares the standing result: turning the axes changes no vector's length,
    // so the largest reach from the centre stays the same.
    case Speed::Rotor:
    case Speed::Zero:
        break;
    }
    // A standing frame sees the resultant itself, about the centre: its largest reach from it.
    return {{}, std::abs(sequences.forward) + std::abs(sequences.backward)};
}

// i₀(θ) = Σ aₖ·sin(θ − φₖ)/3 is a sinusoid of the amplitude |Σ aₖ·e^{−jφₖ}|/3.
ZeroSequence zeroSequenceOver(const DiagramReadings &readings)
{
    const Phases phases = phasesOf(readings);
    std::complex<double> sum, axes;
    for (std::size_t k = 0; k < 3; ++k) {
        sum += phases.amplitudes[k] * turned(-phases.shifts[k]);
        axes += turned(phases.axes[k]);
    }
    ZeroSequence result;
    const double scale = amplitudeSum(readings);
    // With `<=`, amplitudes that are all 0 also give a peak of exactly 0, which the next line's
    // test relies on.
    result.peak = std::abs(sum) / 3 <= nothing * scale ? 0 : std::abs(sum) / 3;
    result.addsToTheResultant = result.peak > 0 && std::abs(axes) > nothing;
    return result;
}

} // namespace ReferenceFrames
