// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rotor.h"

#include "FieldViews.h"
#include "base/FieldTexts.h"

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

void step(State &state, const Drive &drive, int polePairs)
{
    state.speed += (torque(drive, state.speed) - load * state.speed) / inertia;
    state.angle += state.speed / polePairs;
}

} // namespace Rotor
