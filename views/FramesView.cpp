// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FramesView.h"

#include "analysis/FieldViews.h"
#include "analysis/LocusWords.h"
#include "base/Projector.h"
#include "layout/FrameGeometry.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"
#include "views/WaveView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

using Catalogue::tr;
using namespace Words;

namespace Views {

namespace {

// A share of the frame's scale below which a ripple is none: what the description rounds away.
constexpr double steady = 0.005;
// How far the axes reach from the diagram's centre, against the locus's major half-axis.
constexpr double axisReach = 1.08;
constexpr double markHalf = 70;
// Half a letter's height; with the projector's lines, twice as thick, twice as large, so that
// the letters stay as open as they are drawn.
double letterHalf()
{
    return 60.0 * Projector::thickness(1);
}

// As far as the locus reaches, a little beyond: the turning axes repaint what they sweep.
double axesReach(const DiagramReadings &readings, const Locus &locus)
{
    return axisReach * (locus.major > 0 ? locus.major : mmfScale(readings, locus)) * FrameGeometry::diagramScale;
}

// How far beyond its axis's end a letter is centred, and the farthest its strokes reach from that
// centre: x from -0.7 to 1.2 of its half-width, y from -1 to 2 of its half-height.
double letterBeyond(double h)
{
    return 2.5 * h;
}

double letterCorner(double h)
{
    return std::hypot(1.2 * 0.7 * h, 2 * h);
}

// Which way an axis at `degrees` from α points on the screen, y down: α up, growing counter-clockwise.
PointF direction(double degrees)
{
    return {-std::sin(degrees * degree), -std::cos(degrees * degree)};
}

PointF plus(PointF a, PointF b, double times = 1)
{
    return {a.x + b.x * times, a.y + b.y * times};
}

// The axes' names as strokes, upright, centred on a point: α, β, d and q, small letters drawn as a
// bowl and a stem, for they turn with the frame where a caption would have to follow them. Each a
// table of chords, in half a letter's width and height, drawn by one loop: a table costs the page
// less code than a call for each chord.
enum class Letter { Alpha, Beta, D, Q };
struct Glyph
{
    bool bowl; // round (0, ½), its right side at x = 0.8
    int count;
    std::array<std::array<double, 4>, 8> chords;
};
constexpr Glyph glyphs[] = {
    {true, 2, {{{0.8, 0.5, 1.2, 0}, {0.8, 0.5, 1.2, 1}}}},
    {false, 8,
     {{{-0.7, 1.6, -0.7, -0.6}, {-0.7, -0.6, -0.2, -1}, {-0.2, -1, 0.5, -0.7}, {0.5, -0.7, 0.4, -0.1},
       {0.4, -0.1, -0.7, 0}, {-0.7, 0, 0.7, 0.3}, {0.7, 0.3, 0.6, 0.9}, {0.6, 0.9, -0.7, 1}}}},
    {true, 1, {{{0.8, -1, 0.8, 1}}}},
    {true, 1, {{{0.8, 0, 0.8, 2}}}},
};

// The bowl's chords, worked out once: two letters turn with the frame at every frame.
constexpr int bowlSides = 8;
const std::array<std::array<double, 4>, bowlSides> bowl = [] {
    std::array<std::array<double, 4>, bowlSides> chords;
    for (int i = 0; i < bowlSides; ++i) {
        const double a = 2 * std::numbers::pi * i / bowlSides, b = a + 2 * std::numbers::pi / bowlSides;
        chords[std::size_t(i)] = {0.8 * std::cos(a), 0.5 - 0.5 * std::sin(a), 0.8 * std::cos(b), 0.5 - 0.5 * std::sin(b)};
    }
    return chords;
}();

void letter(Strokes &strokes, PointF at, double h, Letter which, Colour colour, int movingGroup = -1)
{
    const Glyph &glyph = glyphs[int(which)];
    const double w = 0.7 * h;
    const int count = glyph.count + (glyph.bowl ? bowlSides : 0);
    for (int i = 0; i < count; ++i) {
        const std::array<double, 4> &chord =
            i < glyph.count ? glyph.chords[std::size_t(i)] : bowl[std::size_t(i - glyph.count)];
        const PointF from{at.x + chord[0] * w, at.y + chord[1] * h}, to{at.x + chord[2] * w, at.y + chord[3] * h};
        if (movingGroup >= 0)
            strokes.moving(movingGroup, from, to, colour);
        else
            strokes.still(from, to, colour);
    }
}

double passShare(double angle, int passFrames)
{
    return std::clamp(angle / std::max(1, passFrames), 0.0, 1.0);
}

} // namespace

Size framesSize(ViewSwitches)
{
    return {2 * waveSideMargin + 360 * gapDegreeTwips, framesHeight};
}

Rect frameAxesBox(const DiagramReadings &readings, const Locus &locus)
{
    const double reach = axesReach(readings, locus);
    if (!(reach > 0))
        return {};
    const double h = letterHalf();
    const int around = int(std::ceil(reach + letterBeyond(h) + letterCorner(h)));
    return {FrameGeometry::diagramX - around, FrameGeometry::diagramY - around, 2 * around, 2 * around};
}

void addFrameAxes(Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double frameAngle,
                  PointF tip)
{
    const PointF centre{double(FrameGeometry::diagramX), double(FrameGeometry::diagramY)};
    const double reach = axesReach(readings, locus);
    if (reach <= 0)
        return;
    // α and β, still: through the centre, each named at its positive end, beside it: beyond the
    // ends stand d and q, which lie along α and β at every quarter of a period.
    for (const double at : {0.0, 90.0}) {
        const PointF along = direction(at);
        strokes.still(plus(centre, along, -reach), plus(centre, along, reach), alphaBetaAxisColour);
    }
    const double h = letterHalf();
    letter(strokes, plus(plus(centre, direction(0), reach + h / 2), {2 * h, 0}), h, Letter::Alpha, alphaBetaAxisColour);
    letter(strokes, plus(plus(centre, direction(90), reach + h / 2), {0, 1.5 * h}), h, Letter::Beta, alphaBetaAxisColour);
    // d and q, turning with the frame, each with the resultant's projection on it.
    const PointF resultant{(tip.x - centre.x) / FrameGeometry::diagramScale, (tip.y - centre.y) / FrameGeometry::diagramScale};
    const struct
    {
        double at;
        Colour colour;
        Letter name;
        int positive, negative; // the groups of its halves
    } axes[] = {{frameAngle, firstAxisColour, Letter::D, frameAxisGroups[0], frameAxisGroups[1]},
                {frameAngle + 90, secondAxisColour, Letter::Q, frameAxisGroups[2], frameAxisGroups[3]}};
    for (const auto &axis : axes) {
        const PointF along = direction(axis.at), across{-along.y, along.x};
        strokes.moving(axis.positive, centre, plus(centre, along, reach), axis.colour);
        strokes.moving(axis.negative, centre, plus(centre, along, -reach), axis.colour);
        letter(strokes, plus(centre, along, reach + letterBeyond(h)), h, axis.name, axis.colour, axis.positive);
        const double projection = (resultant.x * along.x + resultant.y * along.y) * FrameGeometry::diagramScale;
        const PointF foot = plus(centre, along, projection);
        strokes.moving(projection >= 0 ? axis.positive : axis.negative, plus(foot, across, -markHalf),
                       plus(foot, across, markHalf), axis.colour);
    }
}

void addFrameCurves(Strokes &strokes, const DiagramReadings &readings, const Locus &locus,
                    const ReferenceFrames::Trace &trace, FrameSpeed speed, int passFrames, Rect box)
{
    const double left = box.left + waveSideMargin, width = 360.0 * gapDegreeTwips;
    const double alphaBetaZero = box.top + framesCaptionHeight + framesMmfHeight / 2.0;
    const double dqZero = alphaBetaZero + framesMmfHeight + framesCaptionHeight;
    const double zeroSequenceZero = dqZero + framesMmfHeight / 2.0 + framesCaptionHeight + framesZeroHeight / 2.0;
    // Each plot in a faint frame of its own, its zero line across it.
    const double halves[] = {framesMmfHeight / 2.0, framesMmfHeight / 2.0, framesZeroHeight / 2.0};
    const double zeros[] = {alphaBetaZero, dqZero, zeroSequenceZero};
    for (std::size_t i = 0; i < std::size(zeros); ++i) {
        const double top = zeros[i] - halves[i], bottom = zeros[i] + halves[i];
        strokes.still({left, top}, {left + width, top}, plotFrameColour);
        strokes.still({left, bottom}, {left + width, bottom}, plotFrameColour);
        strokes.still({left, top}, {left, bottom}, plotFrameColour);
        strokes.still({left + width, top}, {left + width, bottom}, plotFrameColour);
        strokes.still({left, zeros[i]}, {left + width, zeros[i]}, black);
    }
    const double mmf = mmfScale(readings, locus);
    // The largest resultant the fields can give reaches most of a half's height, as the wave's does.
    const double perMmf = mmf > 0 ? 0.8 * framesMmfHeight / 2.0 / mmf : 0;
    // The current graph's scale: up for a positive current.
    constexpr double perAmpere = framesZeroHeight / 20.0;
    if (trace.empty())
        return;
    // A point a frame, but no more than a point a pixel of a long pass's axis. The chords between
    // every stride's point stay as they are drawn; the last, to this frame's point, moves.
    const std::size_t stride = std::max<std::size_t>(1, std::size_t(passFrames / 360));
    const std::size_t last = trace.size() - 1, settled = last / stride * stride;
    // Called by no pointer: the page's waits instrument every function that calls one, and its callers.
    enum class Of { Alpha, Beta, D, Q, Zero };
    struct Curve
    {
        Of of;
        double zero, scale, half; // its zero line, twips a unit, and how far it may reach either side
        Colour colour;
        int group; // its plot's
    };
    const Curve curves[] = {
        {Of::Alpha, alphaBetaZero, perMmf, framesMmfHeight / 2.0, firstAxisColour, framesGroups[0]},
        {Of::Beta, alphaBetaZero, perMmf, framesMmfHeight / 2.0, secondAxisColour, framesGroups[0]},
        {Of::D, dqZero, perMmf, framesMmfHeight / 2.0, firstAxisColour, framesGroups[1]},
        {Of::Q, dqZero, perMmf, framesMmfHeight / 2.0, secondAxisColour, framesGroups[1]},
        {Of::Zero, zeroSequenceZero, perAmpere, framesZeroHeight / 2.0, black, framesGroups[2]},
    };
    const auto valueOf = [speed](Of of, const ReferenceFrames::TracePoint &point) {
        switch (of) {
        case Of::Alpha:
            return point.alphaBeta.real();
        case Of::Beta:
            return point.alphaBeta.imag();
        case Of::D:
            return point.dq(speed).real();
        case Of::Q:
            return point.dq(speed).imag();
        case Of::Zero:
            break;
        }
        return point.zeroSequence;
    };
    const std::size_t from = std::min(strokes.tracedFrom(), settled) / stride * stride;
    const auto at = [&](const Curve &curve, std::size_t i) {
        const ReferenceFrames::TracePoint &point = trace[i];
        const double value = std::clamp(valueOf(curve.of, point) * curve.scale, -curve.half, curve.half);
        return PointF{left + width * passShare(point.angle, passFrames), curve.zero - value};
    };
    // Chord by chord, the curves in turn: where two cross, the later one stands over the earlier
    // alike whether they were drawn at once or frame by frame.
    for (std::size_t i = from + stride; i <= settled; i += stride) {
        for (const Curve &curve : curves)
            strokes.traced(curve.group, at(curve, i - stride), at(curve, i), curve.colour);
    }
    if (settled < last) {
        for (const Curve &curve : curves)
            strokes.moving(curve.group, at(curve, settled), at(curve, last), curve.colour);
    }
    strokes.tracedTo(settled);
}

std::string describeFrames(const DiagramReadings &readings, FrameSpeed speed, bool rotorRuns,
                           const NumberSeparators &separators)
{
    const ReferenceFrames::Sequences sequences = ReferenceFrames::sequences(readings);
    const double scale = std::abs(sequences.forward) + std::abs(sequences.backward);
    std::string sentence;
    if (scale <= 0) {
        sentence = tr("U okvirima α-β i d-q nema protjecanja.");
    } else if (speed == FrameSpeed::Rotor && rotorRuns) {
        sentence = tr("Okvir d-q vrti se s rotorom: d i q sporo se mijenjaju frekvencijom klizanja.");
    } else if (speed == FrameSpeed::Zero || speed == FrameSpeed::Rotor) {
        sentence = tr("Okvir d-q miruje: d i q jednaki su α i β i mijenjaju se frekvencijom struja.");
    } else {
        const ReferenceFrames::Ripple ripple = ReferenceFrames::ripple(sequences, speed);
        if (ripple.ripple <= steady * scale)
            sentence = tr("U okviru d-q protjecanje je stalno: F_d = {d}, F_q = {q}.",
                          {{"d", number(ripple.mean.real(), separators)}, {"q", number(ripple.mean.imag(), separators)}});
        else
            sentence = tr("U okviru d-q protjecanje titra dvostrukom frekvencijom oko srednje vrijednosti {mean} za {ripple}.",
                          {{"mean", number(std::abs(ripple.mean), separators)},
                           {"ripple", number(ripple.ripple, separators)}});
    }
    const ReferenceFrames::ZeroSequence zero = ReferenceFrames::zeroSequenceOver(readings);
    if (zero.peak <= steady * std::max(1.0, scale))
        return sentence + " " + tr("Nulta komponenta i₀ jednaka je nuli.");
    const std::string peak = number(zero.peak, separators);
    if (zero.addsToTheResultant)
        return sentence + " " + tr("Nulta komponenta i₀ doseže {peak} i s ovim osima namota pridonosi rezultanti.",
                                   {{"peak", peak}});
    return sentence + " " + tr("Nulta komponenta i₀ doseže {peak}, ali u simetričnom namotu ne stvara protjecanje.",
                               {{"peak", peak}});
}

} // namespace Views
