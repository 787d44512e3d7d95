// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rotor.h"

#include "FieldViews.h"
#include "base/FieldTexts.h"

#include <algorithm>
#include <cmath>

namespace Rotor {

double kloss(double slip)
{
    if (slip == 0)
        return 0;
    return 2 * breakdownTorque / (slip / breakdownSlip + breakdownSlip / slip);
}

namespace {

// The two radii, by the sense each turns in: the direct component turns with the locus. A
// pulsating field's halves are equal, exactly: a rounding's difference would start a single
// phase's rotor, in a few minutes of frames.
Drive radii(const DiagramReadings &readings)
{
    const Locus locus = analyseLocus(readings);
    const RotatingComponents components = rotatingComponents(readings, locus, 0);
    if (locus.shape == LocusShape::Line) {
        const double half = (components.directRadius + components.inverseRadius) / 2;
        return {half, half};
    }
    if (locus.rotation == Rotation::Clockwise)
        return {components.inverseRadius, components.directRadius};
    return {components.directRadius, components.inverseRadius};
}

} // namespace

Drive drive(const DiagramReadings &readings)
{
    static const double reference = radii(diagramReadings(fieldStartTexts())).counterClockwise;
    const Drive found = radii(readings);
    const auto share = [](double radius) { return (radius / reference) * (radius / reference); };
    return {share(found.counterClockwise), share(found.clockwise)};
}

double torque(const Drive &drive, double speed)
{
    return drive.counterClockwise * kloss(1 - speed) - drive.clockwise * kloss(1 + speed);
}

TorqueCurves torqueCurves(const Drive &drive, int count)
{
    TorqueCurves curves;
    for (int i = 0; i < count; ++i) {
        const double speed = count > 1 ? -1 + 2.0 * i / (count - 1) : 0;
        const Drive forward{drive.counterClockwise, 0}, backward{0, drive.clockwise};
        curves.speeds.push_back(speed);
        curves.counterClockwise.push_back(torque(forward, speed));
        curves.clockwise.push_back(torque(backward, speed));
        curves.sum.push_back(torque(drive, speed));
    }
    return curves;
}

double revolutionsPerMinute(double speed, double hertz, int polePairs)
{
    return speed * 60 * hertz / polePairs;
}

double slip(double speed, bool counterClockwiseField)
{
    return 1 - (counterClockwiseField ? speed : -speed);
}

Reading reading(const State &state, const Drive &drive, int polePairs)
{
    const double revolutions = std::round(revolutionsPerMinute(state.speed, 50, polePairs));
    return {revolutions == 0 ? 0 : revolutions, std::round(slip(state.speed, drive) * 1000) / 10};
}

double slip(double speed, const Drive &drive)
{
    if (drive.counterClockwise != drive.clockwise)
        return slip(speed, drive.counterClockwise > drive.clockwise);
    return slip(speed, speed >= 0);
}

namespace {

double acceleration(double speed, const Drive &drive)
{
    return (torque(drive, speed) - load * speed) / inertia;
}

} // namespace

void step(State &state, const Drive &drive, int polePairs)
{
    state.speed += acceleration(state.speed, drive);
    state.angle += state.speed / polePairs;
}

Running running(const State &state, const Drive &drive, int polePairs)
{
    // Changing, by a fifth of a per cent of the synchronous speed in a revolution of the field or
    // by a per cent of its own: a rotor left to slow down by its load alone is still slowing, until
    // it shows no revolutions.
    const double change = 360 * acceleration(state.speed, drive);
    const bool shownStill = std::lround(revolutionsPerMinute(state.speed, 50, polePairs)) == 0;
    if (shownStill && std::abs(change) <= 0.002)
        return Running::AtRest;
    if (std::abs(change) > std::min(0.002, 0.01 * std::abs(state.speed)))
        return state.speed == 0 || (change > 0) == (state.speed > 0) ? Running::RunningUp : Running::SlowingDown;
    return Running::Steady;
}

void Motion::advance(const FieldTexts &texts, int polePairs)
{
    if (!m_read || texts != m_texts) {
        m_read = true;
        m_texts = texts;
        m_drive = Rotor::drive(diagramReadings(texts));
    }
    step(m_state, m_drive, polePairs);
}

} // namespace Rotor
