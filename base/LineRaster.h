// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The pixels of an image of 32-bit pixels, rows `stride` pixels apart. The rasterizer writes the
// colour value it is given as it is, whatever the pixel format.
struct PixelBuffer
{
    std::uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    bool isNull() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

// One-pixel lines and points into a pixel buffer, in device pixels; a pixel's centre stands on
// its whole coordinate, so a point goes to the nearest pixel.
//
// A line sets its first pixel and every pixel towards its second, but not the second itself; a
// line whose points fall on one pixel sets nothing; the same line drawn again sets the same
// pixels. Both functions return the rectangle of the pixels they set.
//
// A thickness above 1 draws on a grid of square cells that many pixels wide, coordinates still
// in pixels: the same rules then hold for cells, and the picture is the thin one enlarged.
Rect rasterizeLine(PixelBuffer image, PointF from, PointF to, std::uint32_t colour, int thickness = 1);
Rect rasterizePoint(PixelBuffer image, PointF at, std::uint32_t colour, int thickness = 1);

// A drawing with a layer over it, both composed into the picture shown, three buffers of one
// size: a line or point drawn on the drawing shows in the picture wherever the layer is
// transparent (0), as the layer's own pixel shows elsewhere.
struct Beneath
{
    const std::uint32_t *layer;
    std::uint32_t *shown;
    std::vector<std::ptrdiff_t> *drawn = nullptr; // where given, told each pixel the drawing sets
};
Rect rasterizeLine(PixelBuffer drawing, PointF from, PointF to, std::uint32_t colour, int thickness, Beneath beneath);
Rect rasterizePoint(PixelBuffer drawing, PointF at, std::uint32_t colour, int thickness, Beneath beneath);

// What lines drawn on an image overwrote, to be put back: each pixel's place and former value.
class PixelUndo
{
public:
    // Puts every pixel back as it was, the last written first, and forgets them; on an image of
    // another size than the one drawn on (a buffer replaced) it only forgets.
    void restore(PixelBuffer image);
    void forget() { m_size = 0; }
    // Whether the pixels kept are of an image of this size, where restore puts them back.
    bool fits(PixelBuffer image) const
    {
        return image.width == m_width && image.height == m_height && !image.isNull();
    }
    bool isEmpty() const { return m_size == 0; }

    // Half the size of a pointer-wide offset, as a frame's moving strokes keep thousands: an
    // image holds far fewer than 2³² pixels.
    struct Overwritten
    {
        std::uint32_t offset; // from the image's first pixel
        std::uint32_t value;
    };

    // Room for `most` more pixels, from the first one not yet kept; then how many of them were.
    Overwritten *makeRoom(std::size_t most, PixelBuffer image);
    void keep(std::size_t count) { m_size += count; }
    // The pixels kept, in the order they were written.
    std::span<const Overwritten> kept() const { return {m_entries.get(), m_size}; }

private:
    // Not a vector: growing one would clear every entry first, and each is written once anyway.
    std::unique_ptr<Overwritten[]> m_entries;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    int m_width = 0;
    int m_height = 0;
};

// The same line, its overwritten pixels kept in `undo`.
Rect rasterizeLine(PixelBuffer image, PointF from, PointF to, std::uint32_t colour, int thickness, PixelUndo &undo);
// A line of a batch: its ends, in device pixels, and its colour.
struct ColouredLine
{
    PointF from, to;
    std::uint32_t colour;
};
// Lines one after another, each as rasterizeLine draws it, their overwritten pixels kept in
// `undo`; returns a rectangle round the pixels they set. Many short lines cost less so than one
// by one.
Rect rasterizeLines(PixelBuffer image, std::span<const ColouredLine> lines, int thickness, PixelUndo &undo);
// The lines from each point to the next, as those lines one by one; returns a rectangle round
// the pixels they set.
Rect rasterizePolyline(PixelBuffer image, std::span<const PointF> points, std::uint32_t colour, int thickness,
                       PixelUndo &undo);

// A layer over a drawing of its size, and the picture they are composed into, where there is one:
// the same lines on the layer, but wherever the drawing has drawn (its pixel is not `background`)
// the layer stays transparent, and the picture shows the drawing; elsewhere it shows the line.
struct Over
{
    const std::uint32_t *drawing;
    std::uint32_t *shown; // or none
    std::uint32_t background;
};
Rect rasterizeLines(PixelBuffer layer, std::span<const ColouredLine> lines, int thickness, PixelUndo &undo,
                    const Over &over);
Rect rasterizePolyline(PixelBuffer layer, std::span<const PointF> points, std::uint32_t colour, int thickness,
                       PixelUndo &undo, const Over &over);

// A point in pixels on the grid of cells of the given thickness: a cell's centre stands on its
// whole coordinate, as a pixel's does, so a thick dot is centred where a thin one would be.
inline PointF toCells(PointF pixels, int thickness)
{
    const double half = (thickness - 1) / 2.0;
    return {(pixels.x - half) / thickness, (pixels.y - half) / thickness};
}

// Visits the pixels of the integer line from a towards b, Bresenham over all octants, leaving
// out b itself.
template <typename Plot>
void walkLine(Point a, Point b, Plot plot)
{
    const int dx = b.x > a.x ? b.x - a.x : a.x - b.x;
    const int dy = -(b.y > a.y ? b.y - a.y : a.y - b.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    int x = a.x;
    int y = a.y;
    // The steps are taken by arithmetic, not branches: along a curve's chords they alternate with
    // no pattern a processor could predict, and the mispredictions cost more than the pixels.
    while (x != b.x || y != b.y) {
        plot(x, y);
        const int twice = 2 * error;
        const int stepX = twice >= dy;
        const int stepY = twice <= dx;
        error += stepX * dy + stepY * dx;
        x += stepX * sx;
        y += stepY * sy;
    }
}

// The nearest pixel of a coordinate; halves go up, so equal coordinates give equal pixels.
Point nearestPixel(PointF at);
