// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewLayer.h"

#include "layout/FrameGeometry.h"
#include "analysis/CrossSection.h"
#include "analysis/DrawingExtent.h"
#include "analysis/FieldViews.h"
#include "analysis/Winding.h"
#include "base/FieldRanges.h"
#include "base/Projector.h"
#include "layout/VornelikLayout.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"
#include "views/ComponentsView.h"
#include "views/CrossSectionView.h"
#include "views/FramesView.h"
#include "views/RotorView.h"
#include "views/WaveView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <utility>

namespace Views {

namespace {

// The gap between a view and the picture.
constexpr int gapToPicture = 240;

} // namespace

// Lays the boxes out from the picture's size alone, with no regard to the room there is; the
// overload taking a client area tries sizes and sides with it. A view that is switched off keeps
// its default, empty box, which the later steps test for. Sizes and the gaps between views are
// scaled, but the gap to the picture and the picture itself are not.
ViewBoxes viewBoxes(Size picture, ViewSwitches views, Side side, double scale)
{
    ViewBoxes boxes;
    boxes.scale = scale;
    const auto scaled = [scale](int twips) { return int(std::lround(twips * scale)); };
    const Size crossSection{scaled(crossSectionSize(views).width), scaled(crossSectionSize(views).height)};
    const Size frames{scaled(framesSize(views).width), scaled(framesSize(views).height)};
    // Scaled sizes are rounded to whole twips one by one, so a box computed here differs by up to
    // half a twip from the exact product.
    const int width = scaled(waveSize(views).width), height = scaled(waveSize(views).height);
    const int gap = scaled(gapToPicture);
    // The reference frames' panel after the others: under them right of the picture, or one above
    // the other on a narrow screen; beside them below it.
    const auto placeFrames = [&](int left, int top) {
        if (views.frames)
            boxes.frames = {left, top, frames.width, frames.height};
    };
    // The top of what comes below a box: its bottom plus the gap, or the given top where the box
    // is empty. Calls nest from the lowest box outwards, so the result falls back to the wave's
    // box when there is no cross-section, and to the starting top when there is neither.
    const auto under = [&](const Rect &box, int top) { return box.isEmpty() ? top : box.bottom() + gap; };
    if (side == Side::Right) {
        const int left = picture.width + gapToPicture;
        if (views.wave)
            boxes.wave = {left, 0, width, height};
        // With a wave 1000 twips high and a gap of 240 the cross-section starts at 1240; without
        // the wave it moves up to 0.
        if (views.crossSection)
            boxes.crossSection = {left, views.wave ? height + gap : 0, crossSection.width, crossSection.height};
        placeFrames(left, under(boxes.crossSection, under(boxes.wave, 0)));
        return boxes;
    }
    const int top = picture.height + gapToPicture;
    // The boxes start to the left of the graph by the wave's side margin, so at full scale what
    // lies that margin inside the box stands at the graph's own x.
    const int left = FrameGeometry::graphX - waveSideMargin;
    if (views.wave)
        boxes.wave = {left, top, width, height};
    if (views.crossSection && side == Side::Below)
        boxes.crossSection = {views.wave ? left + width + gap : left, top, crossSection.width, crossSection.height};
    else if (views.crossSection)
        boxes.crossSection = {left, views.wave ? top + height + gap : top, crossSection.width, crossSection.height};
    if (side == Side::Below) {
        // Side by side, the panel goes right of whatever the first two boxes cover together. With
        // neither shown the union is empty and the panel takes the first place itself.
        const Rect before = boxes.wave.united(boxes.crossSection);
        placeFrames(before.isEmpty() ? left : before.right() + gap, top);
    } else {
        placeFrames(left, under(boxes.crossSection, under(boxes.wave, top)));
    }
    return boxes;
}

// Size goes before side: both sides are tried at one scale before the next smaller one, so a
// larger layout below the picture wins over a smaller one to its right. With no panels on, the
// union is empty and the first try already fits.
ViewBoxes viewBoxes(Size picture, ViewSwitches views, Size client)
{
    // Checking the right and bottom edges is enough here, as the boxes are laid out rightwards and
    // downwards from the picture.
    const auto fits = [&](const ViewBoxes &boxes) {
        const Rect all = boxes.united();
        return all.right() <= client.width && all.bottom() <= client.height;
    };
    // Beside the picture, as large as there is room for, in steps of a hundredth.
    for (int percent = 100; percent >= int(std::lround(smallestViewScale * 100)); --percent) {
        for (const Side side : {Side::Right, Side::Below}) {
            if (const ViewBoxes boxes = viewBoxes(picture, views, side, percent / 100.0); fits(boxes))
                return boxes;
        }
    }
    // No room beside the picture: within the client area all the same, at its upper right corner,
    // where the drawing beneath shows through wherever it has drawn; one above the other where
    // the client area is tall enough, else side by side.
    ViewBoxes boxes = viewBoxes(Size{}, views, Side::Right, smallestViewScale);
    // The column is too tall, so the views go in a row. The height of minus the gap cancels the
    // gap that the layout adds, which puts the row's top at 0; the width passed is not read for
    // this side.
    if (boxes.united().bottom() > client.height)
        boxes = viewBoxes(Size{FrameGeometry::graphX - waveSideMargin, -gapToPicture}, views, Side::Below,
                          smallestViewScale);
    const Rect all = boxes.united();
    // Moves the group as a whole to the right edge and the top. Where it is wider than the client
    // area the maximum gives 0, so its left edge stays visible and the right one is cut off: a
    // group 5000 wide in 4000 starts at 0, not at -1000.
    const int dx = std::max(0, client.width - all.width) - all.left, dy = -all.top;
    for (Rect *box : {&boxes.wave, &boxes.crossSection, &boxes.frames}) {
        if (!box->isEmpty())
            *box = {box->left + dx, box->top + dy, box->width, box->height};
    }
    return boxes;
}

// A view with a panel gives its own box, and one drawn inside another's panel gives that panel's
// box. The components are drawn in the diagram and have none, so their result is empty.
Rect ViewBoxes::of(VornelikLayout::ViewOf view) const
{
    using VornelikLayout::ViewOf;
    switch (view) {
    case ViewOf::Wave:
        return wave;
    case ViewOf::CrossSection:
        return crossSection;
    case ViewOf::Frames:
        return frames;
    case ViewOf::Components:
        return {};
    case ViewOf::Rotor:
        break;
    }
    // Reached for a view that has no box of its own; its row in the switches must name the view it
    // lies within, since the value is read without a test.
    return of(*VornelikLayout::viewSwitch(view).within);
}

bool hasPanel(VornelikLayout::ViewOf view)
{
    using VornelikLayout::ViewOf;
    return view == ViewOf::Wave || view == ViewOf::CrossSection || view == ViewOf::Frames;
}

// True for a view with neither a panel of its own nor a place within another's, which leaves the
// diagram to draw on.
bool isOverDiagram(VornelikLayout::ViewOf view)
{
    return !hasPanel(view) && !VornelikLayout::viewSwitch(view).within;
}

// The reference frames count both here and in hasPanel: their axes go over the diagram while their
// curves go on the panel, and Layer::collect tells the two apart by whether it is given a box.
bool drawsInDiagram(VornelikLayout::ViewOf view)
{
    return isOverDiagram(view) || view == VornelikLayout::ViewOf::Frames;
}

// The switches for drawing one panel: the panel's view is on whether or not it was before, the
// views within it keep their state, and the others go off. For the cross-section with the rotor
// shown, that leaves the cross-section and the rotor. Settings that are not switches, such as the
// pole pairs, are carried over by the copy.
ViewSwitches onPanel(VornelikLayout::ViewOf view, ViewSwitches views)
{
    ViewSwitches shown = views;
    // States are read from the views passed in, not from the copy being changed, so the order of
    // the rows has no influence on the result.
    for (const VornelikLayout::ViewSwitchSpec &row : VornelikLayout::viewSwitches())
        VornelikLayout::switchOf(shown, row.view) = row.view == view || (row.within == view && VornelikLayout::isShown(views, row.view));
    return shown;
}

bool showsPanels(ViewSwitches views)
{
    const auto rows = VornelikLayout::viewSwitches();
    return std::any_of(rows.begin(), rows.end(), [views](const VornelikLayout::ViewSwitchSpec &row) {
        return hasPanel(row.view) && VornelikLayout::isShown(views, row.view);
    });
}

// Starts from default switches instead of a copy, so settings that concern the panels alone stay
// at their defaults. Layer compares the switches to decide whether still strokes may have changed,
// and a change of winding does not show up in this value.
ViewSwitches overDiagram(ViewSwitches views)
{
    ViewSwitches over;
    for (const VornelikLayout::ViewSwitchSpec &row : VornelikLayout::viewSwitches()) {
        if (drawsInDiagram(row.view) && VornelikLayout::isShown(views, row.view))
            VornelikLayout::switchOf(over, row.view) = true;
    }
    // The frames' axes turn at this speed, so it has to come along although it is no switch.
    over.frameSpeed = views.frameSpeed;
    return over;
}

// The way back from a scaled box to the units before scaling, position as well as size: at a scale
// of 0.8 a left of 4000 becomes 5000. Both ways round to whole twips, so a size may come back
// slightly different.
Rect ViewBoxes::drawnBox(Rect box) const
{
    if (scale == 1)
        return box;
    const auto drawn = [this](int twips) { return int(std::lround(twips / scale)); };
    return {drawn(box.left), drawn(box.top), drawn(box.width), drawn(box.height)};
}

// The picture's size grown to hold the boxes, the gap included, as the boxes begin beyond it.
// Neither dimension shrinks below the picture's own.
Size withViews(Size picture, ViewSwitches views, Side side)
{
    const Rect all = viewBoxes(picture, views, side).united();
    if (all.isEmpty())
        return picture;
    return {std::max(picture.width, all.right()), std::max(picture.height, all.bottom())};
}

// The extent of the drawing, widened where the reference frames' axes reach beyond it. The axes
// need numbers from the fields, so a field out of range leaves the plain drawing's extent.
Size pictureExtent(const FieldTexts &texts, ViewSwitches views)
{
    const Size drawn = drawingExtent(texts);
    // The return type is written out so that the lambda hands back a reference; deduced, it would
    // copy the string at every call.
    const auto textOf = [&texts](Field field) -> const std::string & { return texts[std::size_t(field)]; };
    if (!views.frames || firstFieldOutOfRange(textOf, NumberSeparators::ofUser()))
        return drawn;
    const DiagramReadings readings = diagramReadings(texts);
    const Rect axes = frameAxesBox(readings, analyseLocus(readings));
    if (axes.isEmpty())
        return drawn;
    return {std::max(drawn.width, axes.right()), std::max(drawn.height, axes.bottom())};
}

// The kind of caption is settled by the first test that matches: a harmonic's factors, the rotor's
// reading, the pole pairs' count, the synchronous speeds, and else the plain translation. A new
// kind has to be tested before the last return, or its placeholders stay unfilled.
std::string labelText(const VornelikLayout::ViewLabelSpec &label, ViewSwitches views, const Rotor::State &rotor,
                      const Rotor::Drive &drive)
{
    const std::string_view caption = label.caption;
    if (label.harmonic > 0) {
        // Three decimals, signed, as the language writes numbers. The ideal winding, whose
        // captions show only once a winding in slots is set, has the fundamental alone.
        const auto factor = [](double value) {
            // Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0, which could
            // otherwise be written with a minus sign. A value of 0.96593 becomes 0.966.
            return NumberText(std::round(value * 1000) / 1000 + 0.0, Catalogue::numberFormat());
        };
        const Winding::Factors factors = views.winding.isSet() ? Winding::factors(views.winding, label.harmonic)
            : label.harmonic == 1                              ? Winding::Factors{1, 1}
                                                               : Winding::Factors{0, 0};
        return Catalogue::tr(caption, {{"nu", std::to_string(label.harmonic)},
                                       {"kd", factor(factors.distribution)},
                                       {"kp", factor(factors.pitch)},
                                       {"kw", factor(factors.winding())}});
    }
    if (showsTheRotor(label)) {
        const Rotor::Reading shown = Rotor::reading(rotor, drive, views.polePairs);
        // Written as the language writes numbers, as the description says them.
        const NumberSeparators separators = Catalogue::numberFormat();
        return Catalogue::tr(caption, {{"n", NumberText(shown.revolutions, separators)},
                                       {"slip", NumberText(shown.slipPercent, separators)}});
    }
    if (caption.find("{count}") != std::string_view::npos) {
        // With a single pole pair the caption is left empty, so nothing is said of the count.
        if (views.polePairs == 1)
            return {};
        return Catalogue::trCounted(caption, std::to_string(views.polePairs));
    }
    if (caption.find("{speed}") != std::string_view::npos) {
        const auto speed = [&](double hertz) {
            return std::to_string(int(std::lround(CrossSection::synchronousSpeed(hertz, views.polePairs))));
        };
        // The same pole pairs at 50 Hz and at 60 Hz, each rounded to a whole number before it is
        // written.
        return Catalogue::tr(caption, {{"speed", speed(50)}, {"speed60", speed(60)}});
    }
    return Catalogue::tr(caption);
}

// A caption that belongs to a winding in slots needs both its view shown and such a winding set.
// The harmonics' captions rely on this where labelText meets the ideal winding.
bool showsCaption(const VornelikLayout::ViewLabelSpec &label, ViewSwitches views)
{
    return VornelikLayout::isShown(views, label.view) && (!label.withWinding || views.winding.isSet());
}

std::string polePairsChoice(int polePairs)
{
    return Catalogue::trCounted("{count} par polova", std::to_string(polePairs));
}

// Zero slots stand for the ideal winding, which has a caption of its own with no number in it.
std::string windingSlotsChoice(int q)
{
    if (q == 0)
        return Catalogue::tr(VornelikLayout::idealWindingChoice);
    return Catalogue::tr(VornelikLayout::windingSlotsChoice, {{"q", std::to_string(q)}});
}

std::string coilPitchChoice(int pitch, int fullPitch)
{
    return Catalogue::tr(VornelikLayout::coilPitchChoice, {{"y", std::to_string(pitch)}, {"full", std::to_string(fullPitch)}});
}

// Zero stands for all harmonics together, not for a harmonic of that order.
std::string harmonicAloneChoice(int harmonic)
{
    if (harmonic == 0)
        return Catalogue::tr(VornelikLayout::everyHarmonicChoice);
    return Catalogue::tr(VornelikLayout::harmonicAloneChoice, {{"nu", std::to_string(harmonic)}});
}

// The pattern joining the two captions is itself looked up in the catalogue, so a language may
// order or punctuate them differently; the parts are translated first and then put in.
std::string frameSpeedChoice(FrameSpeed speed)
{
    return Catalogue::tr("{frame}: {speed}", {{"frame", Catalogue::tr(VornelikLayout::frameSpeedCaption)},
                                              {"speed", Catalogue::tr(VornelikLayout::frameSpeed(speed).caption)}});
}

Rect waveBox(Size picture, Side side, double scale)
{
    return viewBoxes(picture, {.wave = true}, side, scale).wave;
}

// The wave's box when it is the one view shown. Other views take room too and can force a smaller
// scale, so with them on this may be larger than the wave's box from viewBoxes.
Rect waveBox(Size picture, Size client)
{
    return viewBoxes(picture, {.wave = true}, client).wave;
}

// The panel's device pixels cover the whole box: the left and top go down to a multiple of the
// thickness, the right and bottom up to the next pixel. At thickness 2 a left of 101.5 gives 100,
// and a right of 300.2 then gives a width of 201. The thickness must not be zero.
Rect wavePanel(Rect box, const Twips &twips, int thickness)
{
    const PointF from = twips.toDevice(box.left, box.top);
    const PointF to = twips.toDevice(box.right(), box.bottom());
    const int left = int(std::floor(from.x / thickness)) * thickness;
    const int top = int(std::floor(from.y / thickness)) * thickness;
    return {left, top, int(std::ceil(to.x)) - left, int(std::ceil(to.y)) - top};
}

Size withWave(Size picture, Side side)
{
    return withViews(picture, {.wave = true}, side);
}

namespace {

// The torque-speed curves are drawn as chords between this many speeds.
constexpr int torqueSamples = 121;

// The group is an index, so the list must already hold a rectangle for it; drawStrokes sizes its
// lists to the number of groups first.
void unite(std::vector<Rect> &changed, int group, Rect rect)
{
    changed[std::size_t(group)] = changed[std::size_t(group)].united(rect);
}

// Where pixels were put back: the rectangles change, and no longer hold anything drawn.
void takeOver(std::vector<Rect> &changed, std::vector<Rect> &restored)
{
    for (std::size_t group = 0; group < restored.size(); ++group) {
        changed[group] = changed[group].united(restored[group]);
        restored[group] = {};
    }
}

std::vector<Rect> nonEmpty(const std::vector<Rect> &rects)
{
    std::vector<Rect> result;
    result.reserve(rects.size());
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(result), [](Rect r) { return !r.isEmpty(); });
    return result;
}

// Compares in order and exactly, since a stroke drawn later covers an earlier one and the same
// fields give the same numbers again. Lists of different lengths are unequal, because both ends
// are passed.
bool sameStrokes(const std::vector<Stroke> &a, const std::vector<Stroke> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Stroke &x, const Stroke &y) {
        return x.from.x == y.from.x && x.from.y == y.from.y && x.to.x == y.to.x && x.to.y == y.to.y
            && x.pixel == y.pixel;
    });
}

} // namespace

// The fields read again where they have changed, and what they give: true where they have.
bool Layer::read(const FieldTexts &texts)
{
    if (texts != m_texts) {
        m_texts = texts;
        m_readings = diagramReadings(texts);
        m_locus = analyseLocus(m_readings);
        m_drive = Rotor::drive(m_readings);
        m_torqueCurves = Rotor::torqueCurves(m_drive, torqueSamples);
        const std::optional<double> periods = StrictNumber(texts[std::size_t(Field::Duljina)]);
        // The pass's length in frames, one a degree: 2.5 periods give 900, and 7 are held to 5 and
        // give 1800. The test for a finite number comes first because clamping leaves a NaN as it
        // is, and rounding one to an integer has no defined value. An unreadable text gives 0.
        m_passFrames = periods && std::isfinite(*periods) ? int(std::lround(std::clamp(*periods, 0.0, 5.0) * 360)) : 0;
        // The largest magnitude over the three curves, so that all of them can share one scale. It
        // starts again from 0, or a peak from earlier fields would remain.
        m_largestTorque = 0;
        for (const std::vector<double> *curve :
             {&m_torqueCurves.counterClockwise, &m_torqueCurves.clockwise, &m_torqueCurves.sum}) {
            for (double torque : *curve)
                m_largestTorque = std::max(m_largestTorque, std::abs(torque));
        }
        return true;
    }
    return false;
}

// Hands the strokes of the views switched on to the collector, and draws nothing itself. An empty
// box means the diagram's layer and any other box a panel, which decides the half of the reference
// frames that is collected. The order of the calls is the order of the strokes within each kind,
// and later ones go on top.
void Layer::collect(Strokes &strokes, ViewSwitches views, Rect waveBoxTwips, double angle, PointF resultantTip,
                    const Rotor::State &rotor, const ReferenceFrames::Trace *trace)
{
    // The reference frames draw their axes in the diagram, with no box, and their curves on their panel.
    if (views.frames && waveBoxTwips.isEmpty()) {
        // The last entry of the trace tells how far the rotor has turned by this frame; before a
        // pass has begun it counts as not turned.
        const double turned = trace && !trace->empty() ? trace->back().rotorTurned : 0;
        addFrameAxes(strokes, m_readings, m_locus, ReferenceFrames::frameAngle(views.frameSpeed, angle, turned),
                     resultantTip);
    }
    // A pass not begun has no trace; a reference to an empty one, as the trace is not copied.
    static const ReferenceFrames::Trace noTrace;
    if (views.frames && !waveBoxTwips.isEmpty())
        addFrameCurves(strokes, m_readings, m_locus, trace ? *trace : noTrace, views.frameSpeed,
                       m_passFrames, waveBoxTwips);
    if (views.components)
        addComponents(strokes, m_readings, m_locus, angle, resultantTip);
    if (views.wave)
        addWave(strokes, m_readings, m_locus, angle, waveBoxTwips, views.winding, views.harmonicAlone);
    if (views.crossSection && views.rotor)
        addRotor(strokes, rotor, waveBoxTwips);
    if (views.crossSection)
        addCrossSection(strokes, m_readings, angle, waveBoxTwips, views.polePairs, views.rotor, views.winding);
    if (views.crossSection && views.rotor)
        addTorqueCurves(strokes, m_drive, m_torqueCurves, m_largestTorque, rotor, waveBoxTwips);
}

// The same strokes as a frame would draw, as a plain list and without touching a pixel: collected
// at thickness 1 with no origin, into local lists, so that those of the frame on screen stay as
// they are. Still strokes come first, then the paths, then the moving lines, the order in which
// drawStrokes puts them down.
std::vector<Stroke> Layer::strokes(const Twips &twips, ViewSwitches views, Rect waveBoxTwips,
                                          const FieldTexts &texts, double angle, PointF resultantTip,
                                          const Rotor::State &rotor, const ReferenceFrames::Trace *trace)
{
    read(texts);
    std::vector<Stroke> stills;
    MovingStrokes movings;
    std::vector<Path> paths;
    std::vector<PointF> points;
    Strokes strokes(twips, 1, {}, m_pixelOf, true, stills, movings, paths, points);
    collect(strokes, views, waveBoxTwips, angle, resultantTip, rotor, trace);
    // A path of n points becomes n - 1 chords, each from the point before; a single point gives
    // none.
    for (const Path &path : paths) {
        for (std::size_t i = 1; i < path.count; ++i)
            stills.push_back({path.group, points[path.first + i - 1], points[path.first + i], path.pixel});
    }
    std::size_t first = 0;
    for (const MovingStrokes::Run &run : movings.runs) {
        for (; first < run.end; ++first) {
            const ColouredLine &line = movings.lines[first];
            stills.push_back({run.group, line.from, line.to, line.colour});
        }
    }
    return stills;
}

// The last frame's moving strokes come off, which brings back the still ones beneath; the still
// ones are drawn again only when they changed; this frame's moving strokes go over them.
std::vector<Rect> Layer::drawFrame(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                   Rect waveBoxTwips, const FieldTexts &texts, double angle, PointF resultantTip,
                                   Point origin, const Rotor::State &rotor, const ReferenceFrames::Trace *trace)
{
    // With nothing to go over, the moving strokes are written as they are, without looking at a
    // drawing beneath.
    return drawStrokes(layer, twips, thickness, views, waveBoxTwips, texts, angle, resultantTip, origin, rotor, trace,
                       nullptr);
}

// Three sets of strokes lie on the layer, the still ones lowest, then the trace, then the moving
// ones, each with its own record of the pixels it overwrote. They have to come off in the reverse
// order, or a record would bring back pixels of a stroke already removed. The result is the
// rectangles, one a group, where pixels were put back or set.
std::vector<Rect> Layer::drawStrokes(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                     Rect waveBoxTwips, const FieldTexts &texts, double angle, PointF resultantTip,
                                     Point origin, const Rotor::State &rotor, const ReferenceFrames::Trace *trace,
                                     const Over *over)
{
    std::vector<Rect> changed(groups);
    // The lists are empty after forget, so they are sized again at every frame before a group is
    // used as an index.
    m_stillsChanged.resize(groups);
    m_movingsChanged.resize(groups);
    m_movingsUndo.restore(layer);
    takeOver(changed, m_movingsChanged);
    // Both flags tell drawFrame what happened here: whether more than the moving strokes was put
    // back, and whether the still strokes were made anew.
    m_putBackMore = false;
    m_stillsRedrawn = false;

    // What the still strokes depend on besides the fields. The device position of 1440 twips
    // stands for the scale, so a change of resolution or zoom is noticed.
    const StillsMadeFrom madeFrom{views, waveBoxTwips, twips.toDevice(1440, 0).x, origin, thickness};
    bool stillsMayChange = madeFrom != m_stillsMadeFrom;
    // The combined assignment runs the reading even where the answer is already yes; a
    // short-circuiting operator would skip it and leave the cached readings at the old fields.
    stillsMayChange |= read(texts);
    m_stillsMadeFrom = madeFrom;
    m_traceChanged.resize(groups);
    // The trace's chords go on from where they reached while nothing else changed and the pass
    // has gone on from there; else they are drawn again from its start.
    const bool traceGoesOn = !stillsMayChange && trace && m_tracedAngle && trace->size() > m_tracedReached
        && (*trace)[m_tracedReached].angle == *m_tracedAngle;
    // The chords can go on only if the trace still holds the entry reached last and that entry has
    // the angle remembered, which a new pass or a shorter trace fails. Taking them off counts as
    // putting more back only where there were some.
    if (!traceGoesOn) {
        m_putBackMore |= !m_traceUndo.isEmpty();
        m_traceUndo.restore(layer);
        takeOver(changed, m_traceChanged);
        m_tracedAngle.reset();
    }
    Strokes strokes(twips, thickness, origin, m_pixelOf, stillsMayChange, m_spareStills, m_movings, m_paths,
                    m_pathPoints);
    // Either the chords beyond the point reached are collected, or all of them from the start, in
    // step with what is still on the layer.
    strokes.keepTrace(&m_tracedLines, traceGoesOn ? m_tracedReached : 0);
    collect(strokes, views, waveBoxTwips, angle, resultantTip, rotor, trace);

    // A possible change is not yet a change: the strokes just collected are compared with those
    // drawn, and equal ones stay on the layer untouched.
    if (stillsMayChange && (thickness != m_thickness || !sameStrokes(strokes.stills, m_stills))) {
        m_putBackMore = true;
        m_stillsRedrawn = true;
        // By now the moving strokes are off, and so is the trace, since a possible change of the
        // still strokes rules out its going on. That leaves the still strokes topmost, as their
        // record needs.
        m_stillsUndo.restore(layer);
        takeOver(changed, m_stillsChanged);
        for (const Stroke &stroke : strokes.stills) {
            const Rect set = rasterizeLine(layer, stroke.from, stroke.to, stroke.pixel, thickness, m_stillsUndo);
            unite(changed, stroke.group, set);
            unite(m_stillsChanged, stroke.group, set);
        }
        // Keeps the strokes just drawn for the next comparison and leaves the old list's memory
        // for the next collection.
        std::swap(m_stills, m_spareStills);
        m_thickness = thickness;
        m_stillPixels.clear();
        // The colour each still pixel ends with, read from the layer once all still strokes are
        // down and before the trace or a moving stroke covers it. drawFrame uses these to hide and
        // show still strokes under the drawing.
        for (const PixelUndo::Overwritten &pixel : m_stillsUndo.kept())
            m_stillPixels.emplace_back(pixel.offset, layer.pixels[pixel.offset]);
    }
    for (const Stroke &stroke : m_tracedLines) {
        const Rect set = rasterizeLine(layer, stroke.from, stroke.to, stroke.pixel, thickness, m_traceUndo);
        unite(changed, stroke.group, set);
        unite(m_traceChanged, stroke.group, set);
    }
    // The condition under which collect adds the curves. The angle is kept with the index so that
    // the next frame can tell whether the trace is still the same pass.
    if (views.frames && !waveBoxTwips.isEmpty() && trace && !trace->empty()) {
        m_tracedReached = strokes.tracedReached();
        m_tracedAngle = (*trace)[m_tracedReached].angle;
    }
    for (const Path &path : strokes.paths) {
        const std::span<const PointF> points = std::span<const PointF>(m_pathPoints).subspan(path.first, path.count);
        // Given a drawing, the moving strokes heed what it has drawn and go into the picture kept
        // as well; without one they are written to the layer alone. The record of overwritten
        // pixels is the same either way.
        const Rect set = over ? rasterizePolyline(layer, points, path.pixel, thickness, m_movingsUndo, *over)
                              : rasterizePolyline(layer, points, path.pixel, thickness, m_movingsUndo);
        unite(changed, path.group, set);
        unite(m_movingsChanged, path.group, set);
    }
    std::size_t first = 0;
    for (const MovingStrokes::Run &run : m_movings.runs) {
        const std::span<const ColouredLine> lines(m_movings.lines.data() + first, run.end - first);
        first = run.end;
        const Rect set = over ? rasterizeLines(layer, lines, thickness, m_movingsUndo, *over)
                              : rasterizeLines(layer, lines, thickness, m_movingsUndo);
        unite(changed, run.group, set);
        unite(m_movingsChanged, run.group, set);
    }
    return nonEmpty(changed);
}

// The diagram's layer, shown above a drawing. A layer pixel of 0 is transparent, so the drawing
// shows there, and strokes give way wherever the drawing differs from the background. Where a
// composed picture is kept too, it is brought up to date pixel by pixel if possible, as going
// through whole rectangles at every frame costs far more.
std::vector<Rect> Layer::drawFrame(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                   const FieldTexts &texts, double angle, PointF resultantTip, PixelBuffer drawing,
                                   std::uint32_t background, const ReferenceFrames::Trace *trace, Shown picture)
{
    const PixelBuffer shown = picture.pixels;
    const auto sameAsLayer = [&layer](const PixelBuffer &buffer) {
        return buffer.width == layer.width && buffer.height == layer.height && buffer.stride == layer.stride;
    };
    // One offset addresses the layer, the drawing and the picture alike, which holds only if
    // width, height and stride all agree.
    const bool keepsShown = !shown.isNull() && sameAsLayer(shown) && sameAsLayer(drawing);
    // Composes one pixel of the picture: the layer's where it has one, else the drawing's.
    const auto show = [&](std::ptrdiff_t offset) {
        const std::uint32_t pixel = layer.pixels[offset];
        shown.pixels[offset] = pixel != 0 ? pixel : drawing.pixels[offset];
    };
    const std::size_t pixelCount = std::size_t(layer.stride) * std::size_t(layer.height);
    // The table of still pixels can be relied on if it was built for this many pixels, had room
    // for all colours, and no trace lies between the still strokes and the moving ones.
    const bool knowsStills = keepsShown && m_stillAtKnown && m_stillColoursFit && m_stillAtFor == pixelCount
        && m_traceUndo.isEmpty();
    const auto stillShown = [&](std::ptrdiff_t offset) {
        const std::uint32_t still = stillAt(offset);
        return drawing.pixels[offset] == background ? still : 0;
    };
    // The last frame's moving strokes come off here, and off the picture with them, the last
    // written first, as the frame would put them back. Where the still strokes are known, each
    // pixel gets back what it held when the moving strokes were drawn over it, or nothing where
    // the drawing has drawn since; still strokes the drawing has uncovered since show just after.
    if (keepsShown && m_movingsUndo.fits(layer)) {
        const std::span<const PixelUndo::Overwritten> set = m_movingsUndo.kept();
        // Backwards, because a pixel overwritten twice has two entries, and the earlier one holds
        // what was there before any moving stroke.
        for (auto pixel = set.rbegin(); pixel != set.rend(); ++pixel) {
            const std::uint32_t drawn = drawing.pixels[pixel->offset];
            const std::uint32_t value = knowsStills && drawn != background ? 0 : pixel->value;
            layer.pixels[pixel->offset] = value;
            shown.pixels[pixel->offset] = value != 0 ? value : drawn;
        }
        // The pixels are already back, so drawStrokes must not restore them again. The rectangles
        // of the moving strokes are kept apart and are still reported from there.
        m_movingsUndo.forget();
    }
    // The still strokes as made, cleared where the drawing is: where nothing but the drawing's new
    // pixels can have changed what they show, only there. Before this frame's moving strokes are
    // drawn, so that what they overwrite, and give back at the next frame, is what shows now.
    if (knowsStills) {
        for (const std::ptrdiff_t offset : picture.drawnSince) {
            const std::uint32_t still = stillAt(offset);
            const std::uint32_t was = layer.pixels[offset];
            // Skips pixels without a still stroke, and those where the layer holds some other
            // colour, which belongs to a stroke above the still one.
            if (still == 0 || (was != 0 && was != still))
                continue;
            const std::uint32_t made = stillShown(offset);
            if (made != was) {
                layer.pixels[offset] = made;
                show(offset);
            }
        }
    }
    // Entries of the trace's record from here on are this frame's, which is how the new chords'
    // pixels are found afterwards.
    const std::size_t tracedBefore = m_traceUndo.kept().size();
    // The moving strokes go over the drawing as they are drawn: transparent where it has drawn,
    // and into the picture kept.
    const Over over{drawing.pixels, keepsShown ? shown.pixels : nullptr, background};
    // The empty box selects the views' strokes for the diagram. The layer has its corner at the
    // drawing's, so there is no origin to subtract, and no rotor is drawn here that would need a
    // state.
    std::vector<Rect> changed = drawStrokes(layer, twips, thickness, views, {}, texts, angle, resultantTip, {}, {},
                                            trace, sameAsLayer(drawing) ? &over : nullptr);
    // Without a drawing of the same shape there is nothing to compare pixel for pixel, so the
    // strokes stay unmasked.
    if (!sameAsLayer(drawing))
        return changed;
    // Where only the moving strokes moved, the picture changes only at the pixels they left, the
    // pixels they set, and the still pixels that the drawing now covers or uncovers.
    const bool pixelByPixel = keepsShown && !m_putBackMore;
    // Else the still strokes, drawn again or with more put back, are looked at whole.
    if (!pixelByPixel || !knowsStills) {
        for (const auto &[offset, pixel] : m_stillPixels) {
            const std::uint32_t was = layer.pixels[offset];
            // A pixel with another colour is covered by a trace or moving stroke and is left to
            // it.
            if (was != 0 && was != pixel)
                continue;
            const std::uint32_t made = drawing.pixels[offset] == background ? pixel : 0;
            if (made != was) {
                layer.pixels[offset] = made;
                // In the other case the changed rectangles are composed as a whole further down,
                // so showing the pixel here would be done twice.
                if (pixelByPixel)
                    show(offset);
            }
        }
    }
    // The table gives the still colour at an offset in one step, as a byte into a short list of
    // colours. It is built again when the still strokes were redrawn, when it was given up, or
    // when the layer's size has changed.
    if (keepsShown && (m_stillsRedrawn || !m_stillAtKnown || m_stillAtFor != pixelCount)) {
        const auto [first, last] = std::minmax_element(m_stillPixels.begin(), m_stillPixels.end());
        const bool any = first != m_stillPixels.end();
        // The table covers whole rows from the first still pixel to the last. With a stride of
        // 1000 and pixels from 2500 to 4100 it starts at 2000 and holds 3000 entries.
        m_stillAtFrom = any ? first->first / layer.stride * layer.stride : 0;
        m_stillAt.assign(any ? std::size_t((last->first / layer.stride + 1) * layer.stride - m_stillAtFrom) : 0, 0);
        // Entry 0 is the colour 0, so a byte left at its initial value means no still stroke.
        m_stillColours.assign(1, 0);
        m_stillColoursFit = true;
        for (const auto &[offset, pixel] : m_stillPixels) {
            auto colour = std::find(m_stillColours.begin(), m_stillColours.end(), pixel);
            if (colour == m_stillColours.end()) {
                // Too many to tell by a byte: the still strokes are looked at whole.
                m_stillColoursFit = m_stillColours.size() <= std::numeric_limits<std::uint8_t>::max();
                // The byte's values run to 255, so with the entry for none there is room for 255
                // colours. Stopping leaves the table unfinished, and the flag keeps it from being
                // used until the still strokes are redrawn.
                if (!m_stillColoursFit)
                    break;
                // The insertion may move the list's memory, so the iterator is taken from its
                // result before the index is computed.
                colour = m_stillColours.insert(colour, pixel);
            }
            m_stillAt[std::size_t(offset - m_stillAtFrom)] = std::uint8_t(colour - m_stillColours.begin());
        }
        m_stillAtFor = pixelCount;
        m_stillAtKnown = true;
    }
    if (pixelByPixel) {
        // The trace's new pixels are the ones not yet in the picture: the moving strokes were
        // written to it as they were drawn, and the still pixels were shown above.
        const std::span<const PixelUndo::Overwritten> traced = m_traceUndo.kept();
        for (std::size_t i = tracedBefore; i < traced.size(); ++i)
            show(traced[i].offset);
    } else if (keepsShown) {
        // The still strokes drawn again, or the trace put back: all that changed is composed anew.
        for (const Rect &rect : changed) {
            for (int row = rect.top; row < rect.bottom(); ++row) {
                const std::ptrdiff_t first = row * layer.stride + rect.left;
                for (std::ptrdiff_t offset = first; offset < first + rect.width; ++offset)
                    show(offset);
            }
        }
    }
    return changed;
}

// Takes the strokes off a layer that lives on, the moving ones first and the still ones last. What
// was remembered of them goes too, so the next frame counts its still strokes as changed and draws
// everything again.
std::vector<Rect> Layer::erase(PixelBuffer layer)
{
    std::vector<Rect> changed(groups);
    m_stillsChanged.resize(groups);
    m_movingsChanged.resize(groups);
    m_traceChanged.resize(groups);
    m_movingsUndo.restore(layer);
    m_traceUndo.restore(layer);
    m_stillsUndo.restore(layer);
    takeOver(changed, m_movingsChanged);
    takeOver(changed, m_traceChanged);
    takeOver(changed, m_stillsChanged);
    m_tracedAngle.reset();
    m_stills.clear();
    m_stillPixels.clear();
    m_stillsMadeFrom.reset();
    m_stillAtKnown = false;
    return nonEmpty(changed);
}

// What the strokes now on the layer cover, as one rectangle; it is empty after erase or forget.
Rect Layer::drawn() const
{
    Rect all;
    for (const std::vector<Rect> *rects : {&m_stillsChanged, &m_traceChanged, &m_movingsChanged}) {
        for (const Rect &rect : *rects)
            all = all.united(rect);
    }
    return all;
}

// For a layer whose pixels are gone or replaced: the records are dropped without writing anything
// back, where erase would restore them into the buffer.
void Layer::forget()
{
    m_stillsUndo.forget();
    m_movingsUndo.forget();
    m_traceUndo.forget();
    m_stillsChanged.clear();
    m_movingsChanged.clear();
    m_traceChanged.clear();
    m_tracedAngle.reset();
    m_stills.clear();
    m_stillPixels.clear();
    m_stillsMadeFrom.reset();
    m_stillAtKnown = false;
}

// Draws one view into a pixel buffer of its own, which is filled with the background when the
// panel appears or moves and afterwards changed by strokes alone. The rectangles returned are in
// the coordinates of the surface the panel lies on.
std::vector<Rect> Panel::drawFrame(const Twips &twips, int thickness, std::uint32_t background, Rect boxTwips,
                                   const FieldTexts &texts, double angle, PointF resultantTip, int polePairs,
                                   const Rotor::State *rotor, WindingLayout winding, int harmonicAlone,
                                   const ReferenceFrames::Trace *trace, FrameSpeed frameSpeed)
{
    std::vector<Rect> changed;
    changed.reserve(groups + 2);
    const Rect place = wavePanel(boxTwips, twips, thickness);
    if (place != m_rect || !isShown()) {
        // The old place is given up before the new one is stored, and is reported so that what lay
        // beneath can be shown again. Dropping also discards the strokes' records, whose offsets
        // belong to the old buffer.
        if (const Rect left = drop(); !left.isEmpty())
            changed.push_back(left);
        m_pixels.assign(std::size_t(place.width) * std::size_t(place.height), background);
        m_rect = place;
        changed.push_back(place);
    }
    const Point origin{m_rect.left, m_rect.top};
    // The panel's own switches with this frame's settings put in. A missing rotor state switches
    // the rotor off, so the default state passed below in its place is not drawn.
    ViewSwitches shown = m_shown;
    shown.polePairs = polePairs;
    shown.winding = winding;
    shown.harmonicAlone = harmonicAlone;
    shown.frameSpeed = frameSpeed;
    shown.rotor = rotor != nullptr;
    for (const Rect &rect : m_strokes.drawFrame(pixels(), twips, thickness, shown, boxTwips, texts, angle, resultantTip,
                                                origin, rotor ? *rotor : Rotor::State{}, trace))
        changed.push_back({rect.left + origin.x, rect.top + origin.y, rect.width, rect.height});
    return changed;
}

// Returns the place that was covered, read before forget clears it, or an empty rectangle where
// nothing was shown.
Rect Panel::drop()
{
    if (!isShown())
        return {};
    const Rect covered = m_rect;
    forget();
    return covered;
}

// The strokes are forgotten along with the pixels: their records hold offsets into the buffer,
// which a later frame would otherwise write back into a new one.
void Panel::forget()
{
    m_pixels.clear();
    m_rect = {};
    m_strokes.forget();
}

} // namespace Views
