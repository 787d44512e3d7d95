// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/LineRaster.h"
#include "base/Projector.h"
#include "base/Twips.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

// What every view draws with: its strokes, collected for a frame, and the colours they share.
namespace Views {

// A pixel for an opaque colour, in the front-end's pixel format.
using PixelOf = std::uint32_t (*)(Colour);

struct Stroke
{
    int group; // of the rectangles repainted apart
    PointF from, to; // device pixels
    std::uint32_t pixel;
};
// Strokes that move joined end to end, as a curve's chords: points [first, first + count) of a
// frame's path points.
struct Path
{
    int group;
    std::size_t first, count;
    std::uint32_t pixel;
};
// A frame's moving strokes, drawn as runs of lines of one group each.
struct MovingStrokes
{
    struct Run
    {
        int group;
        std::size_t end; // of its lines
    };
    std::vector<ColouredLine> lines;
    std::vector<Run> runs;
};

// What a frame's strokes change is repainted in a few rectangles apart: the components; the
// still parts; the wave's curves; the harmonics' stems under them. The curves move over most of their box at every frame, and one
// rectangle round them costs less to repaint than rectangles along them.
inline constexpr int componentsGroup = 0;
inline constexpr int stillGroup = 1;
inline constexpr int waveGroup = 2;
inline constexpr int crossSectionGroup = 3;
inline constexpr int torqueGroup = 4;
inline constexpr int harmonicsGroup = 5; // a winding's harmonics, under the wave's degrees
// The reference frames' curves on their panel, a plot each: α-β, d-q and i₀, whose captions stand
// between them and are not repainted with the curves.
inline constexpr int framesGroups[] = {6, 7, 8};
// The halves of their d and q axes in the diagram, each with what it carries: they turn across the
// whole diagram, and four rectangles round them, a quadrant each, hold half the pixels of one.
inline constexpr int frameAxisGroups[] = {9, 10, 11, 12};
inline constexpr int groups = 13;

inline constexpr double degree = std::numbers::pi / 180;
inline constexpr Colour black = 0;
inline constexpr Colour phaseColours[] = {0x00008000, 0x00FF0000, 0x000000FF}; // as the diagram's vectors

// The strokes of one frame's views, in device pixels, collected before any is drawn: those that
// stand still while the fields do not change, and those that move with every frame.
class Strokes
{
public:
    // Without the still strokes where they cannot have changed.
    Strokes(const Twips &twips, int thickness, Point origin, PixelOf pixelOf, bool withStills,
            std::vector<Stroke> &stills, MovingStrokes &movings, std::vector<Path> &paths, std::vector<PointF> &pathPoints)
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

    // A chord of a curve that grows with the pass and stays once drawn (the reference frames'):
    // where the layer keeps such chords apart, it is handed only those it has not drawn, from
    // the point `tracedFrom()` on; elsewhere each is a still stroke.
    void keepTrace(std::vector<Stroke> *traced, std::size_t from)
    {
        m_traced = traced;
        m_tracedFrom = from;
        if (m_traced)
            m_traced->clear();
    }
    std::size_t tracedFrom() const { return m_traced ? m_tracedFrom : 0; }
    void traced(int group, PointF fromTwips, PointF toTwips, Colour colour)
    {
        if (m_traced)
            add(*m_traced, group, fromTwips, toTwips, colour);
        else
            add(stills, group, fromTwips, toTwips, colour);
    }
    // The points of the trace drawn so far, once every chord up to them is handed over.
    void tracedTo(std::size_t reached) { m_tracedReached = reached; }
    std::size_t tracedReached() const { return m_tracedReached; }

    // A path's points, in twips, one by one; then the path they make.
    void pathPoint(PointF twips) { pathPoints.push_back(toBuffer(twips)); }
    void movingPath(int group, std::size_t first, Colour colour)
    {
        paths.push_back({group, first, pathPoints.size() - first, m_pixelOf(Projector::shown(colour))});
    }

    std::vector<Stroke> &stills;
    MovingStrokes &movings;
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
    PixelOf m_pixelOf;
    bool m_withStills;
    double m_twipsPerCell; // the rasterizer's cell: a pixel, or thickness pixels when zoomed
    std::vector<Stroke> *m_traced = nullptr;
    std::size_t m_tracedFrom = 0, m_tracedReached = 0;
    Colour m_lastColour = 0;
    std::optional<std::uint32_t> m_lastPixel;
};

} // namespace Views
