// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RotorView.h"

#include "CrossSectionView.h"
#include "analysis/FieldViews.h"
#include "base/ViewSwitches.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using Catalogue::tr;

namespace Views {

// The cage rotor in the bore, turned to its angle: its bars round the rim, each a short radial
// slot two strokes wide, and one mark, a spoke nearer the shaft, in its own colour over its
// iron. Few strokes: they move at every frame.
void addRotor(Strokes &strokes, const Rotor::State &rotor, Rect box)
{
    constexpr int bars = 18;
    constexpr double barFrom = 1110, barTo = 1260, barHalfWidth = 12, markFrom = 600, markTo = 960;
    const PointF centre{box.left + crossSectionSide / 2.0, box.top + crossSectionSide / 2.0};
    const double turned = std::fmod(rotor.angle, 360.0);
    for (int i = 0; i < bars; ++i) {
        const double angle = turned + 360.0 * i / bars;
        for (const double aside : {-barHalfWidth, barHalfWidth}) {
            const PointF shift{aside * std::cos(angle * degree), -aside * std::sin(angle * degree)};
            const PointF from = atAngle(centre, angle, barFrom), to = atAngle(centre, angle, barTo);
            strokes.moving(crossSectionGroup, {from.x + shift.x, from.y + shift.y}, {to.x + shift.x, to.y + shift.y},
                           rotorColour);
        }
    }
    // The mark: a spoke three strokes wide.
    for (const double aside : {-2 * barHalfWidth, 0.0, 2 * barHalfWidth}) {
        const PointF shift{aside * std::cos(turned * degree), -aside * std::sin(turned * degree)};
        const PointF from = atAngle(centre, turned, markFrom), to = atAngle(centre, turned, markTo);
        strokes.moving(crossSectionGroup, {from.x + shift.x, from.y + shift.y}, {to.x + shift.x, to.y + shift.y},
                       rotorColour);
    }
}

// Under the machine, the torque-speed curves over n from −nₛ to +nₛ: each rotating component's
// torque and their sum, scaled together to the panel's height, with the dot of the rotor's
// present speed on the sum. The direct component (the one that turns with the locus) in the
// components view's colour, the inverse one likewise.
void addTorqueCurves(Strokes &strokes, const Rotor::Drive &drive, const Rotor::TorqueCurves &curves,
                     double largest, const Rotor::State &rotor, Rect box)
{
    const double top = box.top + crossSectionSide + crossSectionCaptionHeight + rotorCaptionHeight
        + torqueTitleHeight;
    const double left = box.left + torqueSideMargin, middle = top + torqueCurvesHeight / 2.0;
    const double half = torqueCurvesHeight / 2.0 - 60;
    const double scale = largest > 0 ? half / largest : 0;
    const auto at = [&](double speed, double torque) {
        return PointF{left + (speed + 1) / 2 * torqueCurvesWidth, middle - torque * scale};
    };
    if (strokes.withStills()) {
        strokes.still(at(-1, 0), at(1, 0), black);
        strokes.still({at(0, 0).x, top}, {at(0, 0).x, top + torqueCurvesHeight}, black);
        for (double end : {-1.0, 1.0})
            strokes.still({at(end, 0).x, middle - 45}, {at(end, 0).x, middle + 45}, black);
        const bool counterClockwiseLeads = drive.counterClockwise >= drive.clockwise;
        const std::vector<double> &direct = counterClockwiseLeads ? curves.counterClockwise : curves.clockwise;
        const std::vector<double> &inverse = counterClockwiseLeads ? curves.clockwise : curves.counterClockwise;
        for (const auto &[curve, colour] : {std::pair{&inverse, inverseColour}, std::pair{&direct, directColour},
                                            std::pair{&curves.sum, black}}) {
            for (std::size_t i = 1; i < curves.speeds.size(); ++i)
                strokes.still(at(curves.speeds[i - 1], (*curve)[i - 1]), at(curves.speeds[i], (*curve)[i]), colour);
        }
    }
    const double speed = std::clamp(rotor.speed, -1.0, 1.0);
    strokes.disc(at(speed, Rotor::torque(drive, speed)), 60, rotorColour, true, torqueGroup);
}

// How the rotor runs at this frame: at rest, or its speed and slip and whether it is changing.
std::string describeRotor(const DiagramReadings &readings, const Rotor::State &rotor, int polePairs,
                          const NumberSeparators &separators)
{
    const Rotor::Drive drive = Rotor::drive(readings);
    const Rotor::Running running = Rotor::running(rotor, drive, polePairs);
    if (running == Rotor::Running::AtRest)
        return tr("Rotor miruje.");
    const Rotor::Reading shown = Rotor::reading(rotor, drive, polePairs);
    const std::string speed = NumberText(shown.revolutions, separators);
    const std::string slip = NumberText(shown.slipPercent, separators);
    if (running == Rotor::Running::RunningUp)
        return tr("Rotor se zalijeće: n = {n} min⁻¹ pri 50 Hz, klizanje {slip} %.", {{"n", speed}, {"slip", slip}});
    if (running == Rotor::Running::SlowingDown)
        return tr("Rotor usporava: n = {n} min⁻¹ pri 50 Hz, klizanje {slip} %.", {{"n", speed}, {"slip", slip}});
    return tr("Rotor se vrti: n = {n} min⁻¹ pri 50 Hz, klizanje {slip} %.", {{"n", speed}, {"slip", slip}});
}

} // namespace Views
