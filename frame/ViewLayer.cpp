// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewLayer.h"

#include "layout/FrameGeometry.h"
#include "analysis/CrossSection.h"
#include "analysis/FieldViews.h"
#include "base/Projector.h"
#include "layout/VornelikLayout.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace Views {

namespace {

// The wave view at zoom 1: a margin above and below the curves' highest crest.
constexpr int waveMargin = 150;
constexpr int waveWidth = 360 * gapDegreeTwips + 2 * waveSideMargin;
constexpr int waveHeight = waveCaptionHeight + waveCurvesHeight + waveDegreesHeight;
constexpr int gapToPicture = 240;
// The curves are drawn as chords this many degrees of the gap long; the path circle likewise.
constexpr int waveStep = 10;
constexpr int circleSegments = 60;

constexpr double degree = std::numbers::pi / 180;
constexpr Colour black = 0;
constexpr Colour phaseColours[] = {0x00008000, 0x00FF0000, 0x000000FF}; // as the diagram's vectors

} // namespace

ViewBoxes viewBoxes(Size picture, ViewSwitches views, Side side, double scale)
{
    ViewBoxes boxes;
    boxes.scale = scale;
    const auto scaled = [scale](int twips) { return int(std::lround(twips * scale)); };
    const Size crossSection{scaled(crossSectionSize(views).width), scaled(crossSectionSize(views).height)};
    const int width = scaled(waveWidth), height = scaled(waveHeight), gap = scaled(gapToPicture);
    if (side == Side::Right) {
        const int left = picture.width + gapToPicture;
        if (views.wave)
            boxes.wave = {left, 0, width, height};
        if (views.crossSection)
            boxes.crossSection = {left, views.wave ? height + gap : 0, crossSection.width, crossSection.height};
        return boxes;
    }
    const int top = picture.height + gapToPicture;
    const int left = FrameGeometry::graphX - waveSideMargin;
    if (views.wave)
        boxes.wave = {left, top, width, height};
    if (views.crossSection && side == Side::Below)
        boxes.crossSection = {views.wave ? left + width + gap : left, top, crossSection.width, crossSection.height};
    else if (views.crossSection)
        boxes.crossSection = {left, views.wave ? top + height + gap : top, crossSection.width, crossSection.height};
    return boxes;
}

ViewBoxes viewBoxes(Size picture, ViewSwitches views, Size client)
{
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
    if (boxes.united().bottom() > client.height)
        boxes = viewBoxes(Size{FrameGeometry::graphX - waveSideMargin, -gapToPicture}, views, Side::Below,
                          smallestViewScale);
    const Rect all = boxes.united();
    const int dx = std::max(0, client.width - all.width) - all.left, dy = -all.top;
    for (Rect *box : {&boxes.wave, &boxes.crossSection}) {
        if (!box->isEmpty())
            *box = {box->left + dx, box->top + dy, box->width, box->height};
    }
    return boxes;
}

Rect ViewBoxes::drawnBox(Rect box) const
{
    if (scale == 1)
        return box;
    const auto drawn = [this](int twips) { return int(std::lround(twips / scale)); };
    return {drawn(box.left), drawn(box.top), drawn(box.width), drawn(box.height)};
}

Size withViews(Size picture, ViewSwitches views, Side side)
{
    const Rect all = viewBoxes(picture, views, side).united();
    if (all.isEmpty())
        return picture;
    return {std::max(picture.width, all.right()), std::max(picture.height, all.bottom())};
}

Size crossSectionSize(ViewSwitches views)
{
    const int rotor = views.rotor ? rotorCaptionHeight + torqueTitleHeight + torqueCurvesHeight + torqueSpeedsHeight : 0;
    return {crossSectionSide, crossSectionSide + crossSectionCaptionHeight + rotor};
}

std::string labelText(const VornelikLayout::ViewLabelSpec &label, ViewSwitches views, const Rotor::State &rotor,
                      const Rotor::Drive &drive)
{
    const std::string_view caption = label.caption;
    if (showsTheRotor(label)) {
        const Rotor::Reading shown = Rotor::reading(rotor, drive, views.polePairs);
        // Written as the language writes numbers, as the description says them.
        const NumberSeparators separators = Catalogue::numberFormat();
        return Catalogue::tr(caption, {{"n", NumberText(shown.revolutions, separators)},
                                       {"slip", NumberText(shown.slipPercent, separators)}});
    }
    if (caption.find("{count}") != std::string_view::npos) {
        if (views.polePairs == 1)
            return {};
        return Catalogue::trCounted(caption, std::to_string(views.polePairs));
    }
    if (caption.find("{speed}") != std::string_view::npos) {
        const auto speed = [&](double hertz) {
            return std::to_string(int(std::lround(CrossSection::synchronousSpeed(hertz, views.polePairs))));
        };
        return Catalogue::tr(caption, {{"speed", speed(50)}, {"speed60", speed(60)}});
    }
    return Catalogue::tr(caption);
}

std::string polePairsChoice(int polePairs)
{
    return Catalogue::trCounted("{count} par polova", std::to_string(polePairs));
}

Rect waveBox(Size picture, Side side, double scale)
{
    return viewBoxes(picture, {.wave = true}, side, scale).wave;
}

Rect waveBox(Size picture, Size client)
{
    return viewBoxes(picture, {.wave = true}, client).wave;
}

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

// What a frame's strokes change is repainted in a few rectangles apart: the components; the
// still parts; the wave's curves. The curves move over most of their box at every frame, and one
// rectangle round them costs less to repaint than rectangles along them.
constexpr int componentsGroup = 0;
constexpr int stillGroup = 1;
constexpr int waveGroup = 2;
constexpr int crossSectionGroup = 3;
constexpr int torqueGroup = 4;
constexpr int groups = 5;
// The torque-speed curves are drawn as chords between this many speeds.
constexpr int torqueSamples = 121;

} // namespace

// The strokes of one frame's views, in device pixels, collected before any is drawn: those that
// stand still while the fields do not change, and those that move with every frame.
class Layer::Strokes
{
public:
    // Without the still strokes where they cannot have changed.
    Strokes(const Twips &twips, int thickness, Point origin, Layer::PixelOf pixelOf, bool withStills,
            std::vector<Stroke> &stills, Moving &movings, std::vector<Path> &paths, std::vector<PointF> &pathPoints)
        : stills(stills), movings(movings), paths(paths), pathPoints(pathPoints), m_twips(twips), m_origin(origin),
          m_pixelOf(pixelOf), m_withStills(withStills),
          m_twipsPerCell(thickness / (twips.toDevice(1440, 0).x - twips.toDevice(0, 0).x) * 1440)
    {
        stills.clear();
        movings.lines.clear();
        movings.runs.clear();
        paths.clear();
        pathPoints.clear();
    }

    // Whether this frame draws the still strokes again: else they need not be worked out.
    bool withStills() const { return m_withStills; }
    void still(PointF fromTwips, PointF toTwips, Colour colour)
    {
        if (m_withStills)
            add(stills, stillGroup, fromTwips, toTwips, colour);
    }
    void moving(int group, PointF fromTwips, PointF toTwips, Colour colour)
    {
        movings.lines.push_back({toBuffer(fromTwips), toBuffer(toTwips), pixelOf(colour)});
        if (movings.runs.empty() || movings.runs.back().group != group)
            movings.runs.push_back({group, 0});
        movings.runs.back().end = movings.lines.size();
    }

    // A disc filled row by row of the pixel grid, standing still or moving with the frame.
    void disc(PointF centre, double radius, Colour colour, bool moving, int group = 0)
    {
        const double step = m_twipsPerCell;
        for (double dy = -radius + step / 2; dy < radius; dy += step) {
            const double half = std::sqrt(radius * radius - dy * dy);
            const PointF from{centre.x - half, centre.y + dy}, to{centre.x + half, centre.y + dy};
            if (moving)
                this->moving(group, from, to, colour);
            else
                still(from, to, colour);
        }
    }
    // A ring between two circles round a centre, filled row by row: still.
    void ring(PointF centre, double inner, double outer, Colour colour)
    {
        const double step = m_twipsPerCell;
        for (double dy = -outer + step / 2; dy < outer; dy += step) {
            const double across = std::sqrt(outer * outer - dy * dy);
            if (std::abs(dy) >= inner) {
                still({centre.x - across, centre.y + dy}, {centre.x + across, centre.y + dy}, colour);
                continue;
            }
            const double hole = std::sqrt(inner * inner - dy * dy);
            still({centre.x - across, centre.y + dy}, {centre.x - hole, centre.y + dy}, colour);
            still({centre.x + hole, centre.y + dy}, {centre.x + across, centre.y + dy}, colour);
        }
    }

    // A path's points, in twips, one by one; then the path they make.
    void pathPoint(PointF twips) { pathPoints.push_back(toBuffer(twips)); }
    void movingPath(int group, std::size_t first, Colour colour)
    {
        paths.push_back({group, first, pathPoints.size() - first, m_pixelOf(Projector::shown(colour))});
    }

    std::vector<Stroke> &stills;
    Moving &movings;
    std::vector<Path> &paths;
    std::vector<PointF> &pathPoints;

private:
    PointF toBuffer(PointF twips) const
    {
        // As the diagram hands its coordinates to the drawing: in single precision.
        const PointF device = m_twips.toDevice(float(twips.x), float(twips.y));
        return {device.x - m_origin.x, device.y - m_origin.y};
    }

    void add(std::vector<Stroke> &list, int group, PointF fromTwips, PointF toTwips, Colour colour)
    {
        list.push_back({group, toBuffer(fromTwips), toBuffer(toTwips), pixelOf(colour)});
    }

    // Most strokes of a view share their colour with the one before.
    std::uint32_t pixelOf(Colour colour)
    {
        if (colour != m_lastColour || !m_lastPixel) {
            m_lastColour = colour;
            m_lastPixel = m_pixelOf(Projector::shown(colour));
        }
        return *m_lastPixel;
    }

    const Twips &m_twips;
    Point m_origin;
    Layer::PixelOf m_pixelOf;
    bool m_withStills;
    double m_twipsPerCell; // the rasterizer's cell: a pixel, or thickness pixels when zoomed
    Colour m_lastColour = 0;
    std::optional<std::uint32_t> m_lastPixel;
};

namespace {

void addComponents(Layer::Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle,
                   PointF tip)
{
    const PointF centre{double(FrameGeometry::diagramX), double(FrameGeometry::diagramY)};
    const ComponentVectors vectors = componentVectors(readings, locus, angle, tip);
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
            return PointF{centre.x + vectors.directRadius * circle[i].x, centre.y - vectors.directRadius * circle[i].y};
        };
        for (std::size_t i = 1; i < circle.size(); ++i)
            strokes.still(at(i - 1), at(i), directPathColour);
    }
    strokes.moving(componentsGroup, centre, vectors.directTip, directColour);
    if (vectors.inverseShown)
        strokes.moving(componentsGroup, vectors.directTip, tip, inverseColour);
}

void addWave(Layer::Strokes &strokes, const DiagramReadings &readings, const Locus &locus, double angle, Rect box)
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

// A point at a mechanical angle, counter-clockwise from up, at a radius from a centre; y down.
PointF atAngle(PointF centre, double degrees, double radius)
{
    return {centre.x - radius * std::sin(degrees * degree), centre.y - radius * std::cos(degrees * degree)};
}

// The letters of the stator's poles as strokes, upright, centred on a point: N, and S as a
// squared one.
void letter(Layer::Strokes &strokes, PointF at, bool north)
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

// The machine in its box: the stator's ring of iron with round slots, each holding a coil side
// of its phase's colour with a dot or a cross as wide as its current; the rotor's iron inside
// the gap; arrows as long as the gap's MMF, on the gap wave's scale, outward where the flux
// leaves the rotor; the line of the field's axis through the rotor; the stator's poles named at
// the crests. The arrows reach from the gap into the rotor, or with the cage in the bore, stand
// inside its bars, clear of them.
void addCrossSection(Layer::Strokes &strokes, const DiagramReadings &readings, double angle, Rect box,
                     int polePairs, bool withCage)
{
    constexpr double outer = 2000, bore = 1450, rotor = 1330, slotAt = 1620, slot = 150, conductor = 115;
    constexpr double longestArrow = 480, head = 70, letterAt = 2280, largestMark = 80;
    // The arrows' outer end: the gap's middle, or just inside the cage's bars.
    const double arrowsOut = withCage ? 1020 : rotor + 60;
    const PointF centre{box.left + crossSectionSide / 2.0, box.top + crossSectionSide / 2.0};
    const CrossSection::Machine machine = CrossSection::machine(readings, angle, polePairs);

    if (strokes.withStills()) {
        strokes.ring(centre, bore, outer, ironColour);
        strokes.disc(centre, rotor, ironColour, false);
        for (const CrossSection::CoilSide &side : machine.sides)
            strokes.disc(atAngle(centre, side.angle, slotAt), slot, VornelikLayout::backgroundColour, false);
        for (const CrossSection::CoilSide &side : machine.sides) {
            const PointF at = atAngle(centre, side.angle, slotAt);
            for (int i = 0; i < 24; ++i)
                strokes.still(atAngle(at, 15.0 * i, conductor), atAngle(at, 15.0 * (i + 1), conductor),
                              phaseColours[side.phase]);
        }
    }
    for (const CrossSection::CoilSide &side : machine.sides) {
        const PointF at = atAngle(centre, side.angle, slotAt);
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

// The cage rotor in the bore, turned to its angle: its bars round the rim, each a short radial
// slot two strokes wide, and one mark, a spoke nearer the shaft, in its own colour over its
// iron. Few strokes: they move at every frame.
void addRotor(Layer::Strokes &strokes, const Rotor::State &rotor, Rect box)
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
void addTorqueCurves(Layer::Strokes &strokes, const Rotor::Drive &drive, const Rotor::TorqueCurves &curves,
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
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(result), [](Rect r) { return !r.isEmpty(); });
    return result;
}

bool sameStrokes(const std::vector<Layer::Stroke> &a, const std::vector<Layer::Stroke> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Layer::Stroke &x, const Layer::Stroke &y) {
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

void Layer::collect(Strokes &strokes, ViewSwitches views, Rect waveBoxTwips, double angle, PointF resultantTip,
                    const Rotor::State &rotor)
{
    if (views.components)
        addComponents(strokes, m_readings, m_locus, angle, resultantTip);
    if (views.wave)
        addWave(strokes, m_readings, m_locus, angle, waveBoxTwips);
    if (views.crossSection && views.rotor)
        addRotor(strokes, rotor, waveBoxTwips);
    if (views.crossSection)
        addCrossSection(strokes, m_readings, angle, waveBoxTwips, views.polePairs, views.rotor);
    if (views.crossSection && views.rotor)
        addTorqueCurves(strokes, m_drive, m_torqueCurves, m_largestTorque, rotor, waveBoxTwips);
}

std::vector<Layer::Stroke> Layer::strokes(const Twips &twips, ViewSwitches views, Rect waveBoxTwips,
                                          const FieldTexts &texts, double angle, PointF resultantTip,
                                          const Rotor::State &rotor)
{
    read(texts);
    std::vector<Stroke> stills;
    Moving movings;
    std::vector<Path> paths;
    std::vector<PointF> points;
    Strokes strokes(twips, 1, {}, m_pixelOf, true, stills, movings, paths, points);
    collect(strokes, views, waveBoxTwips, angle, resultantTip, rotor);
    for (const Path &path : paths) {
        for (std::size_t i = 1; i < path.count; ++i)
            stills.push_back({path.group, points[path.first + i - 1], points[path.first + i], path.pixel});
    }
    std::size_t first = 0;
    for (const Moving::Run &run : movings.runs) {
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
                                   Point origin, const Rotor::State &rotor)
{
    std::vector<Rect> changed(groups);
    m_stillsChanged.resize(groups);
    m_movingsChanged.resize(groups);
    m_movingsUndo.restore(layer);
    takeOver(changed, m_movingsChanged);

    const StillsMadeFrom madeFrom{views, waveBoxTwips, twips.toDevice(1440, 0).x, origin, thickness};
    bool stillsMayChange = madeFrom != m_stillsMadeFrom;
    stillsMayChange |= read(texts);
    m_stillsMadeFrom = madeFrom;
    Strokes strokes(twips, thickness, origin, m_pixelOf, stillsMayChange, m_spareStills, m_movings, m_paths,
                    m_pathPoints);
    collect(strokes, views, waveBoxTwips, angle, resultantTip, rotor);

    if (stillsMayChange && (thickness != m_thickness || !sameStrokes(strokes.stills, m_stills))) {
        m_stillsUndo.restore(layer);
        takeOver(changed, m_stillsChanged);
        for (const Stroke &stroke : strokes.stills) {
            const Rect set = rasterizeLine(layer, stroke.from, stroke.to, stroke.pixel, thickness, m_stillsUndo);
            unite(changed, stroke.group, set);
            unite(m_stillsChanged, stroke.group, set);
        }
        std::swap(m_stills, m_spareStills);
        m_thickness = thickness;
        m_stillPixels.clear();
        for (const PixelUndo::Overwritten &pixel : m_stillsUndo.kept())
            m_stillPixels.emplace_back(pixel.offset, layer.pixels[pixel.offset]);
    }
    for (const Path &path : strokes.paths) {
        const Rect set = rasterizePolyline(layer, std::span<const PointF>(m_pathPoints).subspan(path.first, path.count),
                                           path.pixel, thickness, m_movingsUndo);
        unite(changed, path.group, set);
        unite(m_movingsChanged, path.group, set);
    }
    std::size_t first = 0;
    for (const Moving::Run &run : m_movings.runs) {
        const std::span<const ColouredLine> lines(m_movings.lines.data() + first, run.end - first);
        const Rect set = rasterizeLines(layer, lines, thickness, m_movingsUndo);
        unite(changed, run.group, set);
        unite(m_movingsChanged, run.group, set);
        first = run.end;
    }
    return nonEmpty(changed);
}

std::vector<Rect> Layer::drawFrame(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                   const FieldTexts &texts, double angle, PointF resultantTip, PixelBuffer drawing,
                                   std::uint32_t background)
{
    std::vector<Rect> changed = drawFrame(layer, twips, thickness, views, {}, texts, angle, resultantTip);
    if (drawing.width != layer.width || drawing.height != layer.height || drawing.stride != layer.stride)
        return changed;
    // The still strokes as made, then the moving ones over them, cleared where the drawing is.
    for (const auto &[offset, pixel] : m_stillPixels) {
        if (layer.pixels[offset] == 0 || layer.pixels[offset] == pixel)
            layer.pixels[offset] = drawing.pixels[offset] == background ? pixel : 0;
    }
    for (const PixelUndo::Overwritten &pixel : m_movingsUndo.kept()) {
        if (drawing.pixels[pixel.offset] != background)
            layer.pixels[pixel.offset] = 0;
    }
    return changed;
}

std::vector<Rect> Layer::erase(PixelBuffer layer)
{
    std::vector<Rect> changed(groups);
    m_stillsChanged.resize(groups);
    m_movingsChanged.resize(groups);
    m_movingsUndo.restore(layer);
    m_stillsUndo.restore(layer);
    takeOver(changed, m_movingsChanged);
    takeOver(changed, m_stillsChanged);
    m_stills.clear();
    m_stillPixels.clear();
    m_stillsMadeFrom.reset();
    return nonEmpty(changed);
}

Rect Layer::drawn() const
{
    Rect all;
    for (const std::vector<Rect> *rects : {&m_stillsChanged, &m_movingsChanged}) {
        for (const Rect &rect : *rects)
            all = all.united(rect);
    }
    return all;
}

void Layer::forget()
{
    m_stillsUndo.forget();
    m_movingsUndo.forget();
    m_stillsChanged.clear();
    m_movingsChanged.clear();
    m_stills.clear();
    m_stillPixels.clear();
    m_stillsMadeFrom.reset();
}

std::vector<Rect> Panel::drawFrame(const Twips &twips, int thickness, std::uint32_t background, Rect boxTwips,
                                   const FieldTexts &texts, double angle, PointF resultantTip, int polePairs,
                                   const Rotor::State *rotor)
{
    std::vector<Rect> changed;
    const Rect place = wavePanel(boxTwips, twips, thickness);
    if (place != m_rect || !isShown()) {
        if (const Rect left = drop(); !left.isEmpty())
            changed.push_back(left);
        m_pixels.assign(std::size_t(place.width) * std::size_t(place.height), background);
        m_rect = place;
        changed.push_back(place);
    }
    const Point origin{m_rect.left, m_rect.top};
    ViewSwitches shown = m_shown;
    shown.polePairs = polePairs;
    shown.rotor = rotor != nullptr;
    for (const Rect &rect : m_strokes.drawFrame(pixels(), twips, thickness, shown, boxTwips, texts, angle, resultantTip,
                                                origin, rotor ? *rotor : Rotor::State{}))
        changed.push_back({rect.left + origin.x, rect.top + origin.y, rect.width, rect.height});
    return changed;
}

Rect Panel::drop()
{
    if (!isShown())
        return {};
    const Rect covered = m_rect;
    forget();
    return covered;
}

void Panel::forget()
{
    m_pixels.clear();
    m_rect = {};
    m_strokes.forget();
}

} // namespace Views
