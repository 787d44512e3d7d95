// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewLayer.h"

#include "FrameGeometry.h"
#include "analysis/FieldViews.h"
#include "base/VornelikLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace Views {

namespace {

// The wave view at zoom 1: one degree of the gap 15 twips (a pixel) wide, a margin around the
// curves, and the caption's strip above them.
constexpr int waveMargin = 150;
constexpr int waveWidth = 360 * 15 + 2 * waveMargin;
constexpr int waveHeight = waveCaptionHeight + 3000;
constexpr int gapToPicture = 240;
// The curves are drawn as chords this many degrees of the gap long; the path circle likewise.
constexpr int waveStep = 5;
constexpr int circleSegments = 72;

constexpr Colour black = 0;
constexpr Colour phaseColours[] = {0x00008000, 0x00FF0000, 0x000000FF}; // as the diagram's vectors

enum View { componentsView = 0, waveView = 1 };

} // namespace

Rect waveBox(Size picture, Side side)
{
    if (side == Side::Right)
        return {picture.width + gapToPicture, 0, waveWidth, waveHeight};
    return {FrameGeometry::graphX - waveMargin, picture.height + gapToPicture, waveWidth, waveHeight};
}

Rect waveBox(Size picture, Size client)
{
    const Rect right = waveBox(picture, Side::Right);
    const Rect below = waveBox(picture, Side::Below);
    if (right.right() <= client.width || below.bottom() > client.height)
        return right;
    return below;
}

Size withWave(Size picture, Side side)
{
    const Rect box = waveBox(picture, side);
    return {std::max(picture.width, box.right()), std::max(picture.height, box.bottom())};
}

namespace {

// The strokes of one frame's views, in device pixels, collected before any is drawn.
class Strokes
{
public:
    Strokes(const Twips &twips, Layer::PixelOf pixelOf) : m_twips(twips), m_pixelOf(pixelOf) {}

    void add(int view, PointF fromTwips, PointF toTwips, Colour colour)
    {
        // As the diagram hands its coordinates to the drawing: in single precision.
        const PointF from = m_twips.toDevice(float(fromTwips.x), float(fromTwips.y));
        const PointF to = m_twips.toDevice(float(toTwips.x), float(toTwips.y));
        list.push_back({view, from, to, m_pixelOf(colour)});
    }

    struct Entry
    {
        int view;
        PointF from, to;
        std::uint32_t pixel;
    };
    std::vector<Entry> list;

private:
    const Twips &m_twips;
    Layer::PixelOf m_pixelOf;
};

void addComponents(Strokes &strokes, const DiagramReadings &readings, double angle, PointF tip)
{
    const PointF centre{double(FrameGeometry::diagramX), double(FrameGeometry::diagramY)};
    const ComponentVectors vectors = componentVectors(readings, angle, tip);
    if (vectors.directRadius > 0) {
        PointF previous{centre.x + vectors.directRadius, centre.y};
        for (int i = 1; i <= circleSegments; ++i) {
            const double turn = 2 * std::numbers::pi * i / circleSegments;
            const PointF next{centre.x + vectors.directRadius * std::cos(turn),
                              centre.y - vectors.directRadius * std::sin(turn)};
            strokes.add(componentsView, previous, next, directPathColour);
            previous = next;
        }
    }
    strokes.add(componentsView, centre, vectors.directTip, directColour);
    if (vectors.inverseShown)
        strokes.add(componentsView, vectors.directTip, tip, inverseColour);
}

void addWave(Strokes &strokes, const DiagramReadings &readings, double angle, Rect box)
{
    const GapWave wave = gapWave(readings, angle);
    const Locus locus = analyseLocus(readings);
    const double left = box.left + waveMargin;
    const double width = box.width - 2 * waveMargin;
    const double top = box.top + waveCaptionHeight;
    const double middle = top + (box.bottom() - top) / 2.0;
    const double half = (box.bottom() - top) / 2.0 - waveMargin;
    // One scale for the whole view: the largest of the resultant's crests and the phases' own.
    const double largest = std::max({locus.major, std::abs(readings.amplitudes[0]), std::abs(readings.amplitudes[1]),
                                     std::abs(readings.amplitudes[2])});
    const double scale = largest > 0 ? half / largest : 0;
    const auto at = [&](double gap, double mmf) { return PointF{left + width * gap / 360, middle - scale * mmf}; };

    strokes.add(waveView, {left, middle}, {left + width, middle}, black);
    for (int gap = 0; gap <= 360; gap += 90) {
        const PointF tick = at(gap, 0);
        strokes.add(waveView, {tick.x, tick.y - 40}, {tick.x, tick.y + 41}, black);
    }
    for (int k = 0; k < 3; ++k) {
        const PointF marker = at(wave.axes[std::size_t(k)], 0);
        strokes.add(waveView, {marker.x, marker.y - 150}, {marker.x, marker.y + 151}, phaseColours[k]);
        PointF previous = at(0, wave.phase(k, 0));
        for (int gap = waveStep; gap <= 360; gap += waveStep) {
            const PointF next = at(gap, wave.phase(k, gap));
            strokes.add(waveView, previous, next, phaseColours[k]);
            previous = next;
        }
    }
    PointF previous = at(0, wave.resultant(0));
    for (int gap = waveStep; gap <= 360; gap += waveStep) {
        const PointF next = at(gap, wave.resultant(gap));
        strokes.add(waveView, previous, next, black);
        previous = next;
    }
    // The crest, where the resultant vector points.
    strokes.add(waveView, at(wave.crest, 0), at(wave.crest, wave.height), black);
}

void unite(std::vector<Rect> &changed, int view, Rect rect)
{
    changed[std::size_t(view)] = changed[std::size_t(view)].united(rect);
}

std::vector<Rect> nonEmpty(const std::vector<Rect> &rects)
{
    std::vector<Rect> result;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(result), [](Rect r) { return !r.isEmpty(); });
    return result;
}

} // namespace

std::vector<Rect> Layer::drawFrame(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                   Rect waveBoxTwips, const FieldTexts &texts, double angle, PointF resultantTip)
{
    std::vector<Rect> changed = eraseStrokes(layer);
    m_thickness = thickness;

    const DiagramReadings readings = diagramReadings(texts);
    Strokes strokes(twips, m_pixelOf);
    if (views.components)
        addComponents(strokes, readings, angle, resultantTip);
    if (views.wave)
        addWave(strokes, readings, angle, waveBoxTwips);
    for (const Strokes::Entry &stroke : strokes.list) {
        unite(changed, stroke.view, rasterizeLine(layer, stroke.from, stroke.to, stroke.pixel, thickness));
        m_strokes.push_back({stroke.view, stroke.from, stroke.to, stroke.pixel});
    }
    return nonEmpty(changed);
}

std::vector<Rect> Layer::erase(PixelBuffer layer)
{
    return nonEmpty(eraseStrokes(layer));
}

// The same strokes drawn transparent set the same pixels, and only those.
std::vector<Rect> Layer::eraseStrokes(PixelBuffer layer)
{
    std::vector<Rect> changed(2);
    for (const Stroke &stroke : m_strokes)
        unite(changed, stroke.view, rasterizeLine(layer, stroke.from, stroke.to, 0, m_thickness));
    m_strokes.clear();
    return changed;
}

} // namespace Views
