// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentsView.h"

#include "analysis/FieldViews.h"
#include "analysis/LocusWords.h"
#include "base/ViewSwitches.h"
#include "layout/FrameGeometry.h"
#include "text/Catalogue.h"

#include <array>
#include <cmath>
#include <numbers>

using Catalogue::tr;
using namespace Words;

namespace Views {

namespace {

// The direct component's path, as chords.
constexpr int circleSegments = 60;

} // namespace

void addComponents(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle,
                   PointF tip)
{
    const PointF centre{double(FrameGeometry::diagramX), double(FrameGeometry::diagramY)};
    const ComponentVectors vectors = componentVectors(readings, locus, angle, tip);
    // Built on the first call and reused by later ones: points of a unit circle, 6° apart. The
    // loop runs to circleSegments inclusive, so the last point falls back on the first direction
    // and the chords close.
    static const auto circle = [] {
        std::array<PointF, circleSegments + 1> table{};
        for (int i = 0; i <= circleSegments; ++i) {
            const double turn = 2 * std::numbers::pi * i / circleSegments;
            table[std::size_t(i)] = {std::cos(turn), std::sin(turn)};
        }
        return table;
    }();
    if (vectors.directRadius > 0) {
        const auto at = [&](std::size_t i) {
            // The sine is subtracted because y grows downward: at i = 15, a quarter turn, the
            // point lies directRadius above the centre.
            return PointF{centre.x + vectors.directRadius * circle[i].x, centre.y - vectors.directRadius * circle[i].y};
        };
        for (std::size_t i = 1; i < circle.size(); ++i)
            strokes.still(at(i - 1), at(i), directPathColour);
    }
    // The two vectors are chained, the inverse starting where the direct one ends, so together
    // they lead from the centre to the resultant's tip.
    strokes.moving(componentsGroup, centre, vectors.directTip, directColour);
    if (vectors.inverseShown)
        strokes.moving(componentsGroup, vectors.directTip, tip, inverseColour);
}

std::string describeComponents(const Locus &locus)
{
    const bool counterClockwise = locus.rotation == Rotation::CounterClockwise;
    // Judged on the same shown() values as the pulsating case in describeCrossSection, so both
    // sentences agree on when the locus is a line.
    switch (shapeAsShown(shown(locus.major), shown(locus.minor))) {
    case LocusShape::None:
        return tr("Direktna i inverzna komponenta jednake su nuli.");
    case LocusShape::Circle:
        return tr("Inverzna komponenta jednaka je nuli: rezultanta je sama direktna komponenta.");
    case LocusShape::Line:
        return tr("Direktna i inverzna komponenta vrte se u suprotnim smjerovima i zbrajaju u pulsirajuću rezultantu.");
    case LocusShape::Ellipse:
        break;
    }
    // Each literal is a whole catalogue key: reworded here alone, it would no longer be found and
    // tr would return the Croatian in every language.
    return tr(counterClockwise ? "Direktna komponenta vrti se suprotno od kazaljke na satu, a inverzna u suprotnom smjeru."
                               : "Direktna komponenta vrti se u smjeru kazaljke na satu, a inverzna u suprotnom smjeru.");
}

} // namespace Views
