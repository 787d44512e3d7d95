// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveView.h"

#include "analysis/FieldViews.h"
#include "analysis/LocusWords.h"
#include "analysis/Winding.h"
#include "base/ViewSwitches.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

using Catalogue::tr;
using namespace Words;

namespace Views {

Size waveSize(ViewSwitches views)
{
    const int height = waveCaptionHeight + waveCurvesHeight + waveDegreesHeight;
    return {360 * gapDegreeTwips + 2 * waveSideMargin, height + (views.winding.isSet() ? harmonicStripHeight : 0)};
}

namespace {

// A margin above and below the curves' highest crest.
constexpr int waveMargin = 150;
// The curves are drawn as chords this many degrees of the gap long.
constexpr int waveStep = 10;

// The sum's fundamental beside its staircase: grey, apart from the phases and the sum's black.
constexpr Colour fundamentalColour = 0x00909090;

// Each phase's staircase, iₖ times its unit wave, and their sum, stepping wherever any of them
// does: as paths that go straight up or down at every step.
template <typename At>
void addStaircases(Strokes &strokes, const GapWave &wave, const WindingLayout &winding, const At &at)
{
    const std::array<Winding::PhaseWave, 3> &phases = Winding::phaseWaves(winding, wave.axes);
    const auto staircase = [&](Colour colour, const std::vector<double> &places, const auto &height) {
        const std::size_t firstPoint = strokes.pathPoints.size();
        double level = height(places.empty() ? 0 : (places.back() - 360) / 2 + places.front() / 2);
        strokes.pathPoint(at(0, level));
        for (std::size_t i = 0; i < places.size(); ++i) {
            const double next = i + 1 < places.size() ? places[i + 1] : 360 + places.front();
            strokes.pathPoint(at(places[i], level));
            level = height((places[i] + next) / 2);
            strokes.pathPoint(at(places[i], level));
        }
        strokes.pathPoint(at(360, level));
        strokes.movingPath(waveGroup, firstPoint, colour);
    };
    std::vector<double> every;
    for (std::size_t k = 0; k < 3; ++k) {
        std::vector<double> places;
        for (const auto &step : phases[k].steps())
            places.push_back(step.first);
        every.insert(every.end(), places.begin(), places.end());
        staircase(phaseColours[k], places, [&](double x) { return wave.currents[k] * phases[k].at(x); });
    }
    std::sort(every.begin(), every.end());
    every.erase(std::unique(every.begin(), every.end(), [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                every.end());
    staircase(black, every, [&](double x) {
        double sum = 0;
        for (std::size_t k = 0; k < 3; ++k)
            sum += wave.currents[k] * phases[k].at(x);
        return sum;
    });
}

// The sum's space harmonics at the frame of `angle`, 1 to 25, as they move; the currents a quarter
// period before tell each its forward and backward parts.
using SumHarmonics = std::array<Winding::MovingHarmonic, Winding::highestHarmonic + 1>;
SumHarmonics sumHarmonics(const DiagramReadings &readings, const WindingLayout &winding, double angle)
{
    const GapWave now = gapWave(readings, angle), before = gapWave(readings, angle - 90);
    const std::array<Winding::PhaseWave, 3> &phases = Winding::phaseWaves(winding, now.axes);
    SumHarmonics harmonics{};
    for (int nu = 1; nu <= Winding::highestHarmonic; ++nu)
        harmonics[std::size_t(nu)] = Winding::movingHarmonic(phases, nu, now.currents, before.currents, angle);
    return harmonics;
}

// The strip of the sum's space harmonics: a stem for each as high as its share of the
// fundamental, the tallest the fundamental's own, and over it the sense it turns in, an arrowhead
// backward or forward, or both where it pulsates.
void addHarmonicStrip(Strokes &strokes, const DiagramReadings &readings, double angle, Rect box,
                      const WindingLayout &winding)
{
    constexpr double tallest = 900, mark = 45;
    const SumHarmonics harmonics = sumHarmonics(readings, winding, angle);
    const double top = box.top + waveCaptionHeight + waveCurvesHeight + waveDegreesHeight + harmonicTitleHeight;
    const double baseline = top + harmonicStemsHeight - 30;
    strokes.still({double(box.left + waveSideMargin), baseline},
                  {double(box.left + waveSideMargin + 360 * gapDegreeTwips), baseline}, black);
    const double fundamental = std::abs(harmonics[1].now);
    if (fundamental < 1e-9)
        return;
    for (int nu = 1; nu <= Winding::highestHarmonic; ++nu) {
        const Winding::MovingHarmonic &harmonic = harmonics[std::size_t(nu)];
        const double height = tallest * std::min(1.0, std::abs(harmonic.now) / fundamental);
        if (height < 1)
            continue;
        const double x = box.left + waveSideMargin + (nu - 0.5) * harmonicStemPitch;
        const double tip = baseline - height;
        strokes.moving(harmonicsGroup, {x, baseline}, {x, tip}, black);
        strokes.moving(harmonicsGroup, {x - 40, tip}, {x + 41, tip}, black);
        const double y = tip - 70;
        const Winding::MovingHarmonic::Sense sense = harmonic.sense();
        if (sense == Winding::MovingHarmonic::Sense::Backward || sense == Winding::MovingHarmonic::Sense::Pulsating) {
            strokes.moving(harmonicsGroup, {x - mark, y}, {x, y - mark}, black);
            strokes.moving(harmonicsGroup, {x - mark, y}, {x, y + mark}, black);
        }
        if (sense == Winding::MovingHarmonic::Sense::Forward || sense == Winding::MovingHarmonic::Sense::Pulsating) {
            strokes.moving(harmonicsGroup, {x + mark, y}, {x, y - mark}, black);
            strokes.moving(harmonicsGroup, {x + mark, y}, {x, y + mark}, black);
        }
    }
}

// One space harmonic of the sum, Re(C(θ)·e^{jνx}), on a scale of its own that its largest height
// over the pass fills: it moves as it does at the full scale, only larger.
template <typename At>
void addHarmonicAlone(Strokes &strokes, const DiagramReadings &readings, double angle, const WindingLayout &winding,
                      int nu, const At &at)
{
    const Winding::MovingHarmonic harmonic = sumHarmonics(readings, winding, angle)[std::size_t(nu)];
    const double largest = std::abs(harmonic.forward) + std::abs(harmonic.backward);
    if (largest < 1e-9)
        return;
    const std::size_t firstPoint = strokes.pathPoints.size();
    constexpr int points = 360;
    for (int i = 0; i <= points; ++i) {
        const double x = 360.0 * i / points;
        strokes.pathPoint(at(x, (harmonic.now * std::polar(1.0, nu * x * degree)).real() / largest));
    }
    strokes.movingPath(harmonicsGroup, firstPoint, black);
}

} // namespace

void addWave(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle, Rect box,
             const WindingLayout &winding, int harmonicAlone)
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
    if (winding.isSet() && harmonicAlone > 0) {
        addHarmonicStrip(strokes, readings, angle, box, winding);
        addHarmonicAlone(strokes, readings, angle, winding, harmonicAlone, [&](double gap, double mmf) {
            return PointF{left + width * gap / 360, middle - half * mmf};
        });
    } else if (winding.isSet()) {
        addHarmonicStrip(strokes, readings, angle, box, winding);
        addStaircases(strokes, wave, winding, at);
        curve(fundamentalColour, wave.height * std::cos(wave.crest * degree), wave.height * std::sin(wave.crest * degree));
    } else {
        for (std::size_t k = 0; k < 3; ++k) {
            curve(phaseColours[k], wave.currents[k] * std::cos(wave.axes[k] * degree),
                  wave.currents[k] * std::sin(wave.axes[k] * degree));
        }
        curve(black, wave.height * std::cos(wave.crest * degree), wave.height * std::sin(wave.crest * degree));
    }
    // The crest, where the resultant vector points.
    strokes.moving(waveGroup, at(wave.crest, 0), at(wave.crest, wave.height), black);
}

std::string describeWave(const Locus &locus, const NumberSeparators &separators)
{
    const bool counterClockwise = locus.rotation == Rotation::CounterClockwise;
    std::string wave;
    switch (shapeAsShown(shown(locus.major), shown(locus.minor))) {
    case LocusShape::None:
        wave = tr("Val protjecanja u zračnom rasporu jednak je nuli.");
        break;
    case LocusShape::Circle:
        wave = tr(counterClockwise ? "Val protjecanja u zračnom rasporu putuje suprotno od kazaljke na satu stalne "
                                     "visine {height}, tjemenom uvijek u smjeru rezultante."
                                   : "Val protjecanja u zračnom rasporu putuje u smjeru kazaljke na satu stalne visine "
                                     "{height}, tjemenom uvijek u smjeru rezultante.",
                  {{"height", number(locus.major, separators)}});
        break;
    case LocusShape::Line:
        // Its height alternates between two crests, on its axis and opposite it.
        wave = tr("Val protjecanja u zračnom rasporu stoji: tjemena su mu pod kutovima {angle} i {opposite} prema osi "
                  "faze A, a visina pulsira do {height}.",
                  {{"angle", angle(locus.majorAxis, separators)},
                   {"opposite", crestOpposite(locus.majorAxis, separators)},
                   {"height", number(locus.major, separators)}});
        break;
    case LocusShape::Ellipse:
        wave = tr(counterClockwise ? "Val protjecanja u zračnom rasporu putuje suprotno od kazaljke na satu i pulsira: "
                                     "visina mu se mijenja od {minor} do {major}, najveća pod kutom {angle} prema osi "
                                     "faze A."
                                   : "Val protjecanja u zračnom rasporu putuje u smjeru kazaljke na satu i pulsira: "
                                     "visina mu se mijenja od {minor} do {major}, najveća pod kutom {angle} prema osi "
                                     "faze A.",
                  {{"minor", number(locus.minor, separators)},
                   {"major", number(locus.major, separators)},
                   {"angle", angle(locus.majorAxis, separators)}});
        break;
    }
    return wave;
}

// The winding in slots: its q, its pitch and its fundamental's factor, and of the sum's space
// harmonics above the fundamental the largest at this frame, its share and how it moves.
std::string describeWinding(const DiagramReadings &readings, const WindingLayout &winding, double frameAngle,
                            const NumberSeparators &separators)
{
    const SumHarmonics harmonics = sumHarmonics(readings, winding, frameAngle);
    const std::string said =
        tr("Namot u utorima: q = {q}, korak svitka {y}/{full}, faktor namota osnovnog harmonika {kw}.",
           {{"q", std::to_string(winding.q)}, {"y", std::to_string(winding.pitch)},
            {"full", std::to_string(winding.fullPitch())},
            {"kw", NumberText(std::round(Winding::factors(winding, 1).winding() * 1000) / 1000, separators)}});
    const double fundamental = std::abs(harmonics[1].now);
    int largest = 0;
    Winding::MovingHarmonic strongest;
    for (int nu = 2; nu <= Winding::highestHarmonic; ++nu) {
        const Winding::MovingHarmonic &harmonic = harmonics[std::size_t(nu)];
        if (largest == 0 || std::abs(harmonic.now) > std::abs(strongest.now)) {
            largest = nu;
            strongest = harmonic;
        }
    }
    // Below a thousandth of the fundamental, a harmonic is nothing to tell.
    if (fundamental < 1e-9 || std::abs(strongest.now) < 1e-3 * fundamental)
        return said;
    const std::initializer_list<Catalogue::Argument> arguments{
        {"nu", std::to_string(largest)},
        {"share", NumberText(std::round(std::abs(strongest.now) / fundamental * 1000) / 10, separators)}};
    switch (strongest.sense()) {
    case Winding::MovingHarmonic::Sense::Forward:
        return said + " " + tr("Najjači viši harmonik, {nu}., iznosi {share} % osnovnog i okreće se naprijed "
                               "brzinom 1/{nu}.", arguments);
    case Winding::MovingHarmonic::Sense::Backward:
        return said + " " + tr("Najjači viši harmonik, {nu}., iznosi {share} % osnovnog i okreće se unatrag "
                               "brzinom 1/{nu}.", arguments);
    default:
        return said + " " + tr("Najjači viši harmonik, {nu}., iznosi {share} % osnovnog i pulsira.", arguments);
    }
}

} // namespace Views
