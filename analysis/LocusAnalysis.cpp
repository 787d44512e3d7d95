// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusAnalysis.h"

#include "numbers/NumberRules.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double degree = std::numbers::pi / 180;

// Tolerances of the shapes, relative to the major half-axis, and of nothing at all, relative to
// the amplitudes.
constexpr double roundness = 1e-9;
constexpr double flatness = 1e-9;
constexpr double nothing = 1e-9;

using Vector = PointF; // y upward on the screen

// A winding axis at the given angle: 0 points up, a growing angle turns it counter-clockwise.
Vector axisAt(double degrees)
{
    return {-std::sin(degrees * degree), std::cos(degrees * degree)};
}

} // namespace

DiagramReadings diagramReadings(const FieldTexts &texts)
{
    return diagramReadings(texts, NumberSeparators::ofUser());
}

DiagramReadings diagramReadings(const FieldTexts &texts, const NumberSeparators &separators)
{
    const auto read = [&](Field field) { return FieldNumber(texts[std::size_t(field)], separators); };
    return {{read(Field::Amplituda_0), read(Field::Amplituda_1), read(Field::Amplituda_2)},
            read(Field::Fazni_pomak_2),
            read(Field::Fazni_pomak_3),
            read(Field::Prostorni_pomak_2),
            read(Field::Prostorni_pomak_3)};
}

LocusCoefficients locusCoefficients(const DiagramReadings &readings)
{
    // Phase k contributes aₖ·sin(θ − φₖ)·uₖ = aₖ·(sin θ·cos φₖ − cos θ·sin φₖ)·uₖ.
    const double shifts[] = {0, readings.timeShift2, readings.timeShift3};
    const Vector axes[] = {axisAt(0), axisAt(readings.axis2), axisAt(readings.axis3)};
    Vector p, q;
    for (int k = 0; k < 3; ++k) {
        const double a = readings.amplitudes[std::size_t(k)];
        p.x += a * std::cos(shifts[k] * degree) * axes[k].x;
        p.y += a * std::cos(shifts[k] * degree) * axes[k].y;
        q.x -= a * std::sin(shifts[k] * degree) * axes[k].x;
        q.y -= a * std::sin(shifts[k] * degree) * axes[k].y;
    }
    return {p, q};
}

Locus analyseLocus(const DiagramReadings &readings)
{
    const auto [p, q] = locusCoefficients(readings);

    // The singular values of [P Q] in closed form, and the direction of the larger.
    const double sum = std::hypot(p.x + q.y, p.y - q.x);
    const double difference = std::hypot(p.x - q.y, p.y + q.x);
    Locus locus;
    locus.major = (sum + difference) / 2;
    locus.minor = std::abs(sum - difference) / 2;
    const double amplitudes = std::abs(readings.amplitudes[0]) + std::abs(readings.amplitudes[1])
        + std::abs(readings.amplitudes[2]);
    if (locus.major <= nothing * amplitudes)
        return {};

    const double fromRight = std::atan2(2 * (p.x * p.y + q.x * q.y), (p.x * p.x + q.x * q.x) - (p.y * p.y + q.y * q.y)) / 2;
    locus.majorAxis = std::fmod(fromRight / degree - 90 + 360, 180.0);
    // R × dR/dθ = −(P × Q) at every θ: its sign is the sense of turning.
    const double turning = -(p.x * q.y - p.y * q.x);
    locus.rotation = turning > 0 ? Rotation::CounterClockwise : Rotation::Clockwise;

    if (locus.minor <= locus.major * flatness) {
        locus.shape = LocusShape::Line;
        locus.minor = 0;
        locus.rotation = Rotation::None;
    } else if (locus.minor >= locus.major * (1 - roundness)) {
        locus.shape = LocusShape::Circle;
        locus.minor = locus.major;
        locus.majorAxis = 0; // a circle has no axis of its own
    } else {
        locus.shape = LocusShape::Ellipse;
    }
    locus.forward = (locus.major + locus.minor) / 2;
    locus.backward = (locus.major - locus.minor) / 2;
    return locus;
}
