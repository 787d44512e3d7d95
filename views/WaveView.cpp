// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveView.h"

#include "analysis/FieldViews.h"
#include "base/ViewSwitches.h"

#include <array>
#include <cmath>

namespace Views {

namespace {

// A margin above and below the curves' highest crest.
constexpr int waveMargin = 150;
// The curves are drawn as chords this many degrees of the gap long.
constexpr int waveStep = 10;

} // namespace

void addWave(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle, Rect box)
{
    const GapWave wave = gapWave(readings, angle);
    const double left = box.left + waveSideMargin;
    const double width = 360 * gapDegreeTwips;
    const double middle = box.top + waveCaptionHeight + waveCurvesHeight / 2.0;
    const double half = waveCurvesHeight / 2.0 - waveMargin;
    const double largest = mmfScale(readings, locus);
    const double scale = largest > 0 ? half / largest : 0;
    const auto at = [&](double gap, double mmf) { return PointF{left + width * gap / 360, middle - scale * mmf}; };

    strokes.still(at(0, 0), at(360, 0), black);
    for (int gap = 0; gap <= 360; gap += 90) {
        const PointF tick = at(gap, 0);
        strokes.still({tick.x, tick.y - 40}, {tick.x, tick.y + 41}, black);
    }
    // Each phase's axis, marked in its colour; axes that stand on the same degree share the mark's
    // height, one part each, so that none hides another.
    for (std::size_t k = 0; k < 3; ++k) {
        const auto sameDegree = [&](std::size_t other) {
            return std::lround(wave.axes[other]) % 360 == std::lround(wave.axes[k]) % 360;
        };
        int sharing = 0, before = 0;
        for (std::size_t other = 0; other < 3; ++other) {
            sharing += sameDegree(other) ? 1 : 0;
            before += other < k && sameDegree(other) ? 1 : 0;
        }
        constexpr double markerHeight = 301;
        const PointF marker = at(wave.axes[k], 0);
        const double top = marker.y - 150 + markerHeight * before / sharing;
        strokes.still({marker.x, top}, {marker.x, top + markerHeight / sharing}, phaseColours[k]);
    }
    // iₖ·cos(x − αₖ) = iₖ·cos αₖ·cos x + iₖ·sin αₖ·sin x, at the same points of the gap each frame.
    static const auto samples = [] {
        std::array<PointF, 360 / waveStep + 1> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = {std::cos(double(i) * waveStep * degree), std::sin(double(i) * waveStep * degree)};
        return table;
    }();
    const auto curve = [&](Colour colour, double alongCos, double alongSin) {
        const std::size_t firstPoint = strokes.pathPoints.size();
        for (std::size_t i = 0; i < samples.size(); ++i)
            strokes.pathPoint(at(double(i) * waveStep, alongCos * samples[i].x + alongSin * samples[i].y));
        strokes.movingPath(waveGroup, firstPoint, colour);
    };
    for (std::size_t k = 0; k < 3; ++k) {
        curve(phaseColours[k], wave.currents[k] * std::cos(wave.axes[k] * degree),
              wave.currents[k] * std::sin(wave.axes[k] * degree));
    }
    curve(black, wave.height * std::cos(wave.crest * degree), wave.height * std::sin(wave.crest * degree));
    // The crest, where the resultant vector points.
    strokes.moving(waveGroup, at(wave.crest, 0), at(wave.crest, wave.height), black);
}

} // namespace Views
