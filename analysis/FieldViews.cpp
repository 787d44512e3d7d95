// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldViews.h"

#include "layout/FrameGeometry.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

// Turns the diagram's readings at one frame angle into what the views draw. componentVectors takes
// the split from rotatingComponents, scales it to twips and flips y; gapWave samples the three
// currents and sums their waves into one cosine, which GapWave evaluates at a gap angle. The
// overloads without a locus analyse it on each call. The others need the locus of the same
// readings, because its sense of turning decides which component is direct.
constexpr double degree = std::numbers::pi / 180;

using Complex = std::complex<double>;

Complex complexOf(PointF vector)
{
    return {vector.x, vector.y};
}

PointF pointOf(Complex z)
{
    return {z.real(), z.imag()};
}

double degreesIn360(double degrees)
{
    const double folded = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its first operand: 450 gives 90 at once, but −90 stays −90 and needs
    // a turn added to become 270.
    return folded < 0 ? folded + 360.0 : folded;
}

} // namespace

RotatingComponents rotatingComponents(const DiagramReadings &readings, double angle)
{
    return rotatingComponents(readings, analyseLocus(readings), angle);
}

RotatingComponents rotatingComponents(const DiagramReadings &readings, const Locus &locus, double angle)
{
    // In the plane as complex numbers (y upward), sin θ and cos θ split into e^{iθ} and e^{−iθ}:
    // R(θ) = e^{iθ}·(Q − iP)/2 + e^{−iθ}·(Q + iP)/2.
    const LocusCoefficients pq = locusCoefficients(readings);
    const Complex p = complexOf(pq.p);
    const Complex q = complexOf(pq.q);
    const Complex i{0, 1};
    const Complex turn = std::polar(1.0, angle * degree);
    // Phase 1 alone at amplitude 1 has P = i and Q = 0: the parts are e^{iθ}/2 and −e^{−iθ}/2, and
    // their sum i·sin θ stays on the upright axis.
    const Complex counterClockwise = turn * (q - i * p) / 2.0;
    const Complex clockwise = std::conj(turn) * (q + i * p) / 2.0;
    const bool reversed = locus.rotation == Rotation::Clockwise;
    const Complex direct = reversed ? clockwise : counterClockwise;
    const Complex inverse = reversed ? counterClockwise : clockwise;
    // The turning factors have length 1, so the radii are the same at every angle.
    return {pointOf(direct), pointOf(inverse), std::abs(direct), std::abs(inverse)};
}

ComponentVectors componentVectors(const DiagramReadings &readings, double angle, PointF resultantTip)
{
    return componentVectors(readings, analyseLocus(readings), angle, resultantTip);
}

ComponentVectors componentVectors(const DiagramReadings &readings, const Locus &locus, double angle,
                                  PointF resultantTip)
{
    const RotatingComponents components = rotatingComponents(readings, locus, angle);
    constexpr double scale = FrameGeometry::diagramScale;
    // The direct tip stands where the inverse component, drawn back from the resultant's tip,
    // begins; a symmetric set has none, and the direct one reaches the tip itself.
    const bool inverseShown = locus.shape != LocusShape::Circle && locus.shape != LocusShape::None;
    // Twips grow downward and the component's y upward, so stepping back subtracts in x but adds
    // in y.
    const PointF directTip = inverseShown
        ? PointF{resultantTip.x - scale * components.inverse.x, resultantTip.y + scale * components.inverse.y}
        : resultantTip;
    return {directTip, scale * components.directRadius, inverseShown};
}

double GapWave::phase(int k, double x) const
{
    return currents[std::size_t(k)] * std::cos((x - axes[std::size_t(k)]) * degree);
}

double GapWave::resultant(double x) const
{
    return height * std::cos((x - crest) * degree);
}

GapWave gapWave(const DiagramReadings &readings, double angle)
{
    GapWave wave;
    const double shifts[] = {0, readings.timeShift2, readings.timeShift3};
    const double axes[] = {0, readings.axis2, readings.axis3};
    double along = 0;  // the resultant along the phase 1 axis
    double across = 0; // and 90° counter-clockwise from it
    for (std::size_t k = 0; k < 3; ++k) {
        wave.currents[k] = readings.amplitudes[k] * std::sin((angle - shifts[k]) * degree);
        wave.axes[k] = degreesIn360(axes[k]);
        // A balanced set of amplitude 1 at 90° has currents 1, −½, −½ on axes 0°, 120°, 240°:
        // along = 1 + ¼ + ¼ = 1.5 and across = 0, so the height is 1.5 and the crest 0°.
        along += wave.currents[k] * std::cos(axes[k] * degree);
        across += wave.currents[k] * std::sin(axes[k] * degree);
    }
    wave.height = std::hypot(along, across);
    wave.crest = degreesIn360(std::atan2(across, along) / degree);
    return wave;
}

double mmfScale(const DiagramReadings &readings, const Locus &locus)
{
    const double largestAmplitude = std::max({std::abs(readings.amplitudes[0]), std::abs(readings.amplitudes[1]),
                                              std::abs(readings.amplitudes[2])});
    // Three equal phases on one axis with no time shift give a major half-axis of 3 amplitudes,
    // above the 1.5. The result is 0 when all amplitudes are 0, so check for a field before
    // dividing by it.
    return std::max(locus.major, 1.5 * largestAmplitude);
}
