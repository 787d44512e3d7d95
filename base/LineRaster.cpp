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
    const PointF from = toCells(fromPixels, thickness);
    const PointF to = toCells(toPixels, thickness);
    if (!isFinite(from) || !isFinite(to) || image.isNull())
        return {};
    double t0 = 0.0;
    double t1 = 1.0;
    if (!clipToBox(from, to, clipBox, t0, t1))
        return {};
    // An unclipped end keeps its own coordinate exactly, so its pixel is the point's pixel. A
    // clipped end is held inside the box: with ends very far apart, rounding may stray from it.
    const PointF delta{to.x - from.x, to.y - from.y};
    const auto along = [&](double t) { return clipBox.clamped({from.x + t * delta.x, from.y + t * delta.y}); };
    const Point a = nearestPixel(t0 > 0.0 ? along(t0) : from);
    const Point b = nearestPixel(t1 < 1.0 ? along(t1) : to);

    if (a == b)
        return {};
    walkLine(a, b, PixelWriter(image, colour, thickness));
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return pixelsOf(Rect{left, top, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - top + 1}, thickness, image);
}

std::vector<Rect> lineCover(PointF from, PointF to, int thickness, const Rect &bounds)
{
    // Pieces of this many pixels along the line; each is widened by two cells and a pixel each way,
    // more than a set pixel strays from the exact segment. A line within a small rectangle is
    // repainted whole: a few more pixels cost less than more pieces.
    constexpr double pieceLength = 64;
    constexpr long long smallArea = 256 * 256;
    const double length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    if (bounds.isEmpty())
        return {};
    if (!std::isfinite(length) || length <= 2 * pieceLength || (long long)bounds.width * bounds.height <= smallArea)
        return {bounds};
    const int pieces = int(std::min(std::ceil(length / pieceLength), 4096.0));
    const double margin = 2.0 * thickness + 1;
    std::vector<Rect> cover;
    cover.reserve(std::size_t(pieces));
    for (int i = 0; i < pieces; ++i) {
        const double t0 = double(i) / pieces;
        const double t1 = double(i + 1) / pieces;
        // Held near the bounds, so that a far end clipped away stays a whole number of pixels.
        const auto nearX = [&](double x) {
            return std::clamp(x, bounds.left - margin - 1, bounds.right() + margin + 1);
        };
        const auto nearY = [&](double y) {
            return std::clamp(y, bounds.top - margin - 1, bounds.bottom() + margin + 1);
        };
        const double x0 = nearX(from.x + (to.x - from.x) * t0), x1 = nearX(from.x + (to.x - from.x) * t1);
        const double y0 = nearY(from.y + (to.y - from.y) * t0), y1 = nearY(from.y + (to.y - from.y) * t1);
        const int left = int(std::floor(std::min(x0, x1) - margin));
        const int top = int(std::floor(std::min(y0, y1) - margin));
        const Rect piece{left, top, int(std::ceil(std::max(x0, x1) + margin)) - left + 1,
                         int(std::ceil(std::max(y0, y1) + margin)) - top + 1};
        const Rect within = piece.intersected(bounds);
        if (!within.isEmpty())
            cover.push_back(within);
    }
    return cover;
}
