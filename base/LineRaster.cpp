// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Lines are clipped against one fixed box of cells, larger than any image, never against the
// image itself: which pixels a line sets must not depend on the image's size, or a vector drawn
// while the window was small would leave pixels behind when it is erased after the window grew.
// The box keeps far and non-finite coordinates away from the integer walk.
struct ClipBox
{
    double left, top, right, bottom;

    bool contains(PointF p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    PointF clamped(PointF p) const { return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)}; }
};
constexpr double clipLimit = 32768.0;
constexpr ClipBox clipBox{-2.0, -2.0, clipLimit + 2.0, clipLimit + 2.0};

bool isFinite(PointF p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Liang-Barsky: narrows [t0, t1] to the part of the segment inside the box; false when none is.
bool clipToBox(PointF from, PointF to, const ClipBox &box, double &t0, double &t1)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const std::pair<double, double> edges[] = {
        {-dx, from.x - box.left},
        {dx, box.right - from.x},
        {-dy, from.y - box.top},
        {dy, box.bottom - from.y},
    };
    t0 = 0.0;
    t1 = 1.0;
    for (const auto &[p, q] : edges) {
        if (p == 0.0) {
            if (q < 0.0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Writes straight into the buffer, a square cell for each point of the grid.
class PixelWriter
{
public:
    PixelWriter(PixelBuffer image, std::uint32_t colour, int cell) : m_image(image), m_colour(colour), m_cell(cell) {}

    void operator()(int x, int y) const
    {
        if (m_cell == 1) {
            if (x >= 0 && y >= 0 && x < m_image.width && y < m_image.height)
                m_image.pixels[y * m_image.stride + x] = m_colour;
            return;
        }
        const int left = std::max(x * m_cell, 0);
        const int right = std::min(x * m_cell + m_cell, m_image.width);
        for (int row = std::max(y * m_cell, 0); row < std::min(y * m_cell + m_cell, m_image.height); ++row) {
            std::uint32_t *pixels = m_image.pixels + row * m_image.stride;
            std::fill(pixels + left, pixels + std::max(left, right), m_colour);
        }
    }

private:
    PixelBuffer m_image;
    std::uint32_t m_colour;
    int m_cell;
};

// The same walk for a thin line that lies wholly on the image, stepping the pixel's address; the
// steps of the major axis are certain, the minor's taken by the same error term.
void walkThinLine(PixelBuffer image, Point a, Point b, std::uint32_t colour)
{
    const int dx = b.x > a.x ? b.x - a.x : a.x - b.x;
    const int dy = -(b.y > a.y ? b.y - a.y : a.y - b.y);
    const std::ptrdiff_t sx = a.x < b.x ? 1 : -1;
    const std::ptrdiff_t sy = a.y < b.y ? image.stride : -image.stride;
    std::uint32_t *pixel = image.pixels + a.y * image.stride + a.x;
    int error = dx + dy;
    for (int n = std::max(dx, -dy); n > 0; --n) {
        *pixel = colour;
        const int twice = 2 * error;
        const bool stepX = twice >= dy;
        const bool stepY = twice <= dx;
        error += (stepX ? dy : 0) + (stepY ? dx : 0);
        pixel += (stepX ? sx : 0) + (stepY ? sy : 0);
    }
}

// The pixels of a rectangle of cells that lie on the image.
Rect pixelsOf(const Rect &cells, int cell, const PixelBuffer &image)
{
    return Rect{cells.left * cell, cells.top * cell, cells.width * cell, cells.height * cell}.intersected(
        Rect{0, 0, image.width, image.height});
}

} // namespace

Point nearestPixel(PointF at)
{
    return {int(std::floor(at.x + 0.5)), int(std::floor(at.y + 0.5))};
}

Rect rasterizePoint(PixelBuffer image, PointF at, std::uint32_t colour, int thickness)
{
    const PointF cellAt = toCells(at, thickness);
    if (image.isNull() || !isFinite(cellAt) || !clipBox.contains(cellAt))
        return {};
    const Point p = nearestPixel(cellAt);
    PixelWriter(image, colour, thickness)(p.x, p.y);
    return pixelsOf(Rect{p.x, p.y, 1, 1}, thickness, image);
}

Rect rasterizeLine(PixelBuffer image, PointF fromPixels, PointF toPixels, std::uint32_t colour, int thickness)
{
    // One-pixel cells are the pixels themselves; the division would give the same numbers.
    const PointF from = thickness == 1 ? fromPixels : toCells(fromPixels, thickness);
    const PointF to = thickness == 1 ? toPixels : toCells(toPixels, thickness);
    if (!isFinite(from) || !isFinite(to) || image.isNull())
        return {};
    double t0 = 0.0;
    double t1 = 1.0;
    // A segment within the box is its own clipped part: the clipping would give 0 and 1 exactly.
    if (!(clipBox.contains(from) && clipBox.contains(to)) && !clipToBox(from, to, clipBox, t0, t1))
        return {};
    // An unclipped end keeps its own coordinate exactly, so its pixel is the point's pixel. A
    // clipped end is held inside the box: with ends very far apart, rounding may stray from it.
    const PointF delta{to.x - from.x, to.y - from.y};
    const auto along = [&](double t) { return clipBox.clamped({from.x + t * delta.x, from.y + t * delta.y}); };
    const Point a = nearestPixel(t0 > 0.0 ? along(t0) : from);
    const Point b = nearestPixel(t1 < 1.0 ? along(t1) : to);

    if (a == b)
        return {};
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    if (thickness == 1 && left >= 0 && top >= 0 && std::max(a.x, b.x) < image.width && std::max(a.y, b.y) < image.height)
        walkThinLine(image, a, b, colour);
    else
        walkLine(a, b, PixelWriter(image, colour, thickness));
    return pixelsOf(Rect{left, top, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - top + 1}, thickness, image);
}
