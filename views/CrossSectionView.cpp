// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CrossSectionView.h"

#include "analysis/CrossSection.h"
#include "analysis/FieldViews.h"
#include "analysis/LocusWords.h"
#include "base/ViewSwitches.h"
#include "layout/VornelikLayout.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

using Catalogue::tr;
using namespace Words;

namespace Views {

// A point at a mechanical angle, counter-clockwise from up, at a radius from a centre; y down.
PointF atAngle(PointF centre, double degrees, double radius)
{
    return {centre.x - radius * std::sin(degrees * degree), centre.y - radius * std::cos(degrees * degree)};
}

Size crossSectionSize(ViewSwitches views)
{
    const int rotor = views.rotor ? rotorCaptionHeight + torqueTitleHeight + torqueCurvesHeight + torqueSpeedsHeight : 0;
    return {crossSectionSide, crossSectionSide + crossSectionCaptionHeight + rotor};
}

namespace {

// The letters of the stator's poles as strokes, upright, centred on a point: N, and S as a
// squared one.
void letter(Strokes &strokes, PointF at, bool north)
{
    constexpr double w = 80, h = 120;
    const auto from = [&](double x, double y) { return PointF{at.x + x, at.y + y}; };
    if (north) {
        strokes.moving(crossSectionGroup, from(-w, h), from(-w, -h), black);
        strokes.moving(crossSectionGroup, from(-w, -h), from(w, h), black);
        strokes.moving(crossSectionGroup, from(w, h), from(w, -h), black);
        return;
    }
    const PointF corners[] = {from(w, -h), from(-w, -h), from(-w, 0), from(w, 0), from(w, h), from(-w, h)};
    for (std::size_t i = 1; i < std::size(corners); ++i)
        strokes.moving(crossSectionGroup, corners[i - 1], corners[i], black);
}

} // namespace

// The machine in its box: the stator's ring of iron with round slots, each holding a coil side
// of its phase's colour with a dot or a cross as wide as its current; the rotor's iron inside
// the gap; arrows as long as the gap's MMF, on the gap wave's scale, outward where the flux
// leaves the rotor; the line of the field's axis through the rotor; the stator's poles named at
// the crests. The arrows reach from the gap into the rotor, or with the cage in the bore, stand
// inside its bars, clear of them.
void addCrossSection(Strokes &strokes, const DiagramReadings &readings, double angle, Rect box,
                     int polePairs, bool withCage, const WindingLayout &winding)
{
    constexpr double outer = 2000, bore = 1450, rotor = 1330, slotAt = 1620;
    constexpr double longestArrow = 480, head = 70, letterAt = 2280;
    const CrossSection::Machine machine = CrossSection::machine(readings, angle, polePairs, winding);
    // A winding's slots as large as their number leaves room for; a double layer's two sides one
    // above the other in each, the one nearer the gap first.
    const double fit = machine.slotPlaces.empty()
        ? 1
        : std::min(1.0, 0.42 * 2 * std::numbers::pi * slotAt / double(machine.slotPlaces.size()) / 150);
    const bool layered = std::any_of(machine.sides.begin(), machine.sides.end(),
                                     [](const CrossSection::CoilSide &side) { return side.layer >= 0; });
    const double slot = 150 * fit, conductor = (layered ? 0.5 : 1) * 115 * fit, largestMark = (layered ? 0.5 : 1) * 80 * fit;
    const auto sideAt = [&](const CrossSection::CoilSide &side, PointF centre) {
        const double radius = side.layer < 0 ? slotAt : slotAt + (side.layer == 0 ? -1 : 1) * 0.5 * slot;
        return atAngle(centre, side.angle, radius);
    };
    // The arrows' outer end: the gap's middle, or just inside the cage's bars.
    const double arrowsOut = withCage ? 1020 : rotor + 60;
    const PointF centre{box.left + crossSectionSide / 2.0, box.top + crossSectionSide / 2.0};

    if (strokes.withStills()) {
        strokes.ring(centre, bore, outer, ironColour);
        strokes.disc(centre, rotor, ironColour, false);
        for (const CrossSection::CoilSide &side : machine.sides)
            strokes.disc(atAngle(centre, side.angle, slotAt), slot, VornelikLayout::backgroundColour, false);
        for (const double at : machine.slotPlaces)
            strokes.disc(atAngle(centre, at, slotAt), slot, VornelikLayout::backgroundColour, false);
        for (const CrossSection::CoilSide &side : machine.sides) {
            const PointF at = sideAt(side, centre);
            for (int i = 0; i < 24; ++i)
                strokes.still(atAngle(at, 15.0 * i, conductor), atAngle(at, 15.0 * (i + 1), conductor),
                              phaseColours[side.phase]);
        }
    }
    // Where each side stands, kept while the sides stand where they stood: the sines and cosines
    // of a winding's 192 sides would be most of the machine's frame.
    struct Places
    {
        std::vector<std::pair<double, int>> sides; // each side's angle and layer
        PointF centre;
        double slot = 0;
        std::vector<PointF> at;
    };
    static Places kept;
    const bool moved = kept.sides.size() != machine.sides.size() || kept.centre.x != centre.x
        || kept.centre.y != centre.y || kept.slot != slot
        || !std::equal(machine.sides.begin(), machine.sides.end(), kept.sides.begin(),
                       [](const CrossSection::CoilSide &side, const std::pair<double, int> &was) {
                           return side.angle == was.first && side.layer == was.second;
                       });
    if (moved) {
        kept = {{}, centre, slot, {}};
        for (const CrossSection::CoilSide &side : machine.sides) {
            kept.sides.emplace_back(side.angle, side.layer);
            kept.at.push_back(sideAt(side, centre));
        }
    }
    for (std::size_t i = 0; i < machine.sides.size(); ++i) {
        const CrossSection::CoilSide &side = machine.sides[i];
        const PointF at = kept.at[i];
        if (side.size == 0)
            continue;
        // A dot's or a cross's half-width, in proportion to the current.
        const double half = largestMark * side.size;
        if (side.outOfPage) {
            strokes.disc(at, half, phaseColours[side.phase], true, crossSectionGroup);
            continue;
        }
        strokes.moving(crossSectionGroup, {at.x - half, at.y - half}, {at.x + half, at.y + half},
                       phaseColours[side.phase]);
        strokes.moving(crossSectionGroup, {at.x - half, at.y + half}, {at.x + half, at.y - half},
                       phaseColours[side.phase]);
    }
    // Each arrow's way out along its radius, for each count of pole pairs: worked out once.
    static const auto radials = [] {
        std::array<std::vector<PointF>, mostPolePairs + 1> table;
        for (int p = fewestPolePairs; p <= mostPolePairs; ++p) {
            for (int i = 0; i < CrossSection::arrowsPerPolePair(p) * p; ++i) {
                const double at = CrossSection::arrowAngle(i, p) * degree;
                table[std::size_t(p)].push_back({-std::sin(at), -std::cos(at)});
            }
        }
        return table;
    }();
    for (std::size_t i = 0; i < machine.arrows.size(); ++i) {
        const CrossSection::GapArrow &arrow = machine.arrows[i];
        if (arrow.length == 0)
            continue;
        const double length = longestArrow * arrow.length;
        // The head where the flux goes; a short arrow's head in proportion to it.
        const double arrowHead = std::min(head, 0.6 * length);
        const bool outward = arrow.mmf > 0;
        const double tailRadius = outward ? arrowsOut - length : arrowsOut;
        const double tipRadius = outward ? arrowsOut : arrowsOut - length;
        const PointF radial = radials[std::size_t(machine.polePairs)][i];
        const auto at = [&](double radius, double aside) {
            return PointF{centre.x + radius * radial.x - aside * radial.y,
                          centre.y + radius * radial.y + aside * radial.x};
        };
        const PointF tip = at(tipRadius, 0);
        strokes.moving(crossSectionGroup, at(tailRadius, 0), tip, arrowColour);
        const double back = tipRadius + (outward ? -arrowHead : arrowHead);
        strokes.moving(crossSectionGroup, tip, at(back, 0.6 * arrowHead), arrowColour);
        strokes.moving(crossSectionGroup, tip, at(back, -0.6 * arrowHead), arrowColour);
    }
    if (!machine.field)
        return;
    // Its moving strokes are repainted in one rectangle round them: eight round the eighths of
    // the machine copy fewer pixels, but cost Qt as much again in rectangles.
    strokes.moving(crossSectionGroup, atAngle(centre, machine.fieldAxis, rotor),
                   atAngle(centre, machine.fieldAxis + 180, rotor), black);
    for (const CrossSection::StatorPole &pole : machine.poles)
        letter(strokes, atAngle(centre, pole.angle, letterAt), pole.north);
}

// Where the stator's north pole stands at this frame (the first, with more pole pairs, the rest
// evenly round the bore), and how fast the field turns; a pulsating field does not turn, and
// only the machine's synchronous speed is said.
std::string describeCrossSection(const DiagramReadings &readings, const Locus &locus, double frameAngle,
                                 int polePairs, const NumberSeparators &separators)
{
    const CrossSection::Machine machine = CrossSection::machine(readings, frameAngle, polePairs);
    const std::string count = std::to_string(machine.polePairs);
    const auto north = std::find_if(machine.poles.begin(), machine.poles.end(),
                                     [](const CrossSection::StatorPole &pole) { return pole.north; });
    if (north == machine.poles.end())
        return Catalogue::trCounted("Presjek stroja s {count} parom polova: u ovom trenutku u zračnom rasporu nema "
                                    "polja.",
                                    count);
    // A whole degree, 0 to 359: a screen reader need not say more, nor "360".
    const int degrees = int(std::lround(north->angle)) % 360;
    const double speed = CrossSection::synchronousSpeed(50, machine.polePairs);
    const bool pulsating = shapeAsShown(shown(locus.major), shown(locus.minor)) == LocusShape::Line;
    return Catalogue::trCounted(pulsating ? "Presjek stroja s {count} parom polova: sjeverni pol statora sada stoji pod "
                                            "kutom {angle} prema osi faze A; polje pulsira i ne okreće se, a sinkrona "
                                            "brzina stroja je {speed} min⁻¹ pri 50 Hz."
                                          : "Presjek stroja s {count} parom polova: sjeverni pol statora sada stoji pod "
                                            "kutom {angle} prema osi faze A, a polje se okreće sinkronom brzinom "
                                            "{speed} min⁻¹ pri 50 Hz.",
                                count,
                                {{"angle", NumberText(degrees, separators) + "°"},
                                 {"speed", NumberText(speed, separators)}});
}

} // namespace Views
