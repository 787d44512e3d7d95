// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Stores a pixel, or keeps what it held first, to be put back. Told first how many pixels a line
// may store at most, and when it is done.
struct PlainStore
{
    void reserve(std::size_t, PixelBuffer) {}
    void operator()(std::uint32_t *pixel, std::uint32_t colour) const { *pixel = colour; }
    void finish() {}
};

// Over a drawing, where one is given, stores nothing where the drawing has drawn, and the picture
// gets what shows. One class for both, tested at each pixel, which the processor foresees: two
// would double the rasterizer's code on the page.
class UndoableStore
{
public:
    UndoableStore(PixelUndo &undo, std::uint32_t *origin, const Over &over = {})
        : m_undo(&undo), m_origin(origin), m_over(over)
    {
    }

    // Room made at once, so that each pixel is kept without a check of the room left.
    void reserve(std::size_t most, PixelBuffer image)
    {
        m_first = m_undo->makeRoom(most, image);
        m_next = m_first;
    }
    void operator()(std::uint32_t *pixel, std::uint32_t colour)
    {
        const std::uint32_t offset = std::uint32_t(pixel - m_origin);
        *m_next++ = {offset, *pixel};
        if (!m_over.drawing) {
            *pixel = colour;
            return;
        }
        const std::uint32_t drawn = m_over.drawing[offset];
        const bool free = drawn == m_over.background;
        *pixel = free ? colour : 0;
        if (m_over.shown)
            m_over.shown[offset] = free ? colour : drawn;
    }
    void finish() { m_undo->keep(std::size_t(m_next - m_first)); }

private:
    PixelUndo *m_undo;
    std::uint32_t *m_origin;
    Over m_over;
    PixelUndo::Overwritten *m_first = nullptr;
    PixelUndo::Overwritten *m_next = nullptr;
};

// Stores a pixel of the drawing, and of the picture shown wherever the layer over it is transparent.
class BeneathStore
{
public:
    BeneathStore(Beneath beneath, const std::uint32_t *origin) : m_beneath(beneath), m_origin(origin) {}

    void reserve(std::size_t, PixelBuffer) {}
    void operator()(std::uint32_t *pixel, std::uint32_t colour) const
    {
        *pixel = colour;
        const std::ptrdiff_t offset = pixel - m_origin;
        if (m_beneath.layer[offset] == 0)
            m_beneath.shown[offset] = colour;
        if (m_beneath.drawn)
            m_beneath.drawn->push_back(offset);
    }
    void finish() {}

private:
    Beneath m_beneath;
    const std::uint32_t *m_origin;
};

// Writes into the buffer, a square cell for each point of the grid.
template <typename Store>
class PixelWriter
{
public:
    PixelWriter(PixelBuffer image, std::uint32_t colour, int cell, Store &store)
        : m_image(image), m_colour(colour), m_cell(cell), m_store(store)
    {
    }

    void operator()(int x, int y) const
    {
        if (m_cell == 1) {
            if (x >= 0 && y >= 0 && x < m_image.width && y < m_image.height)
                m_store(m_image.pixels + y * m_image.stride + x, m_colour);
            return;
        }
        const int left = std::max(x * m_cell, 0);
        const int right = std::min(x * m_cell + m_cell, m_image.width);
        for (int row = std::max(y * m_cell, 0); row < std::min(y * m_cell + m_cell, m_image.height); ++row) {
            std::uint32_t *pixels = m_image.pixels + row * m_image.stride;
            for (int column = left; column < right; ++column)
                m_store(pixels + column, m_colour);
        }
    }

private:
    PixelBuffer m_image;
    std::uint32_t m_colour;
    int m_cell;
    Store &m_store;
};

// The same walk for a thin line that lies wholly on the image, stepping the pixel's address. Along
// the major axis every step is taken; along the minor one, as the same error term says.
template <typename Store>
void walkThinLine(PixelBuffer image, Point a, Point b, std::uint32_t colour, Store &kept)
{
    // A copy of its own, which the pixels written cannot alias: it stays in registers.
    Store store = kept;
    const int dx = b.x > a.x ? b.x - a.x : a.x - b.x;
    const int dy = -(b.y > a.y ? b.y - a.y : a.y - b.y);
    const std::ptrdiff_t sx = a.x < b.x ? 1 : -1;
    const std::ptrdiff_t sy = a.y < b.y ? image.stride : -image.stride;
    std::uint32_t *pixel = image.pixels + a.y * image.stride + a.x;
    int error = dx + dy;
    if (dx >= -dy) {
        for (int n = dx; n > 0; --n) {
            store(pixel, colour);
            const bool stepY = 2 * error <= dx;
            error += dy + (stepY ? dx : 0);
            pixel += sx + (stepY ? sy : 0);
        }
    } else {
        for (int n = -dy; n > 0; --n) {
            store(pixel, colour);
            const bool stepX = 2 * error >= dy;
            error += dx + (stepX ? dy : 0);
            pixel += sy + (stepX ? sx : 0);
        }
    }
    kept = store;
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

namespace {

// The same for a point inside the clip box, whose coordinates are well within an int: the
// conversion truncates towards zero, a step back makes it the floor, without a call to floor.
int floorInBox(double c)
{
    const int truncated = int(c);
    return truncated - (double(truncated) > c);
}

Point nearestPixelInBox(PointF at)
{
    return {floorInBox(at.x + 0.5), floorInBox(at.y + 0.5)};
}

} // namespace

namespace {

template <typename Store>
Rect drawPoint(PixelBuffer image, PointF at, std::uint32_t colour, int thickness, Store store)
{
    const PointF cellAt = toCells(at, thickness);
    if (image.isNull() || !isFinite(cellAt) || !clipBox.contains(cellAt))
        return {};
    const Point p = nearestPixelInBox(cellAt);
    PixelWriter(image, colour, thickness, store)(p.x, p.y);
    return pixelsOf(Rect{p.x, p.y, 1, 1}, thickness, image);
}

} // namespace

Rect rasterizePoint(PixelBuffer image, PointF at, std::uint32_t colour, int thickness)
{
    return drawPoint(image, at, colour, thickness, PlainStore{});
}

Rect rasterizePoint(PixelBuffer drawing, PointF at, std::uint32_t colour, int thickness, Beneath beneath)
{
    return drawPoint(drawing, at, colour, thickness, BeneathStore{beneath, drawing.pixels});
}

namespace {

template <typename Store>
Rect drawLine(PixelBuffer image, PointF fromPixels, PointF toPixels, std::uint32_t colour, int thickness, Store &&store)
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
    const Point a = nearestPixelInBox(t0 > 0.0 ? along(t0) : from);
    const Point b = nearestPixelInBox(t1 < 1.0 ? along(t1) : to);

    if (a == b)
        return {};
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    store.reserve(std::size_t(std::max(right - left, bottom - top)) * std::size_t(thickness) * std::size_t(thickness),
                  image);
    if (thickness == 1 && left >= 0 && top >= 0 && right < image.width && bottom < image.height)
        walkThinLine(image, a, b, colour, store);
    else
        walkLine(a, b, PixelWriter(image, colour, thickness, store));
    store.finish();
    return pixelsOf(Rect{left, top, right - left + 1, bottom - top + 1}, thickness, image);
}

} // namespace

Rect rasterizeLine(PixelBuffer image, PointF from, PointF to, std::uint32_t colour, int thickness)
{
    return drawLine(image, from, to, colour, thickness, PlainStore{});
}

Rect rasterizeLine(PixelBuffer image, PointF from, PointF to, std::uint32_t colour, int thickness, PixelUndo &undo)
{
    return drawLine(image, from, to, colour, thickness, UndoableStore{undo, image.pixels});
}

Rect rasterizeLine(PixelBuffer drawing, PointF from, PointF to, std::uint32_t colour, int thickness, Beneath beneath)
{
    return drawLine(drawing, from, to, colour, thickness, BeneathStore{beneath, drawing.pixels});
}

namespace {

// A short polyline wholly on the image, as a wave's curve is, set up once: its points' pixels
// found and checked together, room made for all its pixels at once.
Rect polylineWith(PixelBuffer image, std::span<const PointF> points, std::uint32_t colour, int thickness,
                  const UndoableStore &stored)
{
    constexpr std::size_t mostPoints = 40;
    const auto oneByOne = [&] {
        Rect set;
        for (std::size_t i = 1; i < points.size(); ++i)
            set = set.united(drawLine(image, points[i - 1], points[i], colour, thickness, UndoableStore(stored)));
        return set;
    };
    if (thickness != 1 || points.size() > mostPoints || image.isNull())
        return oneByOne();
    Point pixels[mostPoints]; // each set before it is read
    int left = image.width, top = image.height, right = -1, bottom = -1;
    std::size_t steps = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isFinite(points[i]) || !clipBox.contains(points[i]))
            return oneByOne();
        pixels[i] = nearestPixelInBox(points[i]);
        left = std::min(left, pixels[i].x);
        top = std::min(top, pixels[i].y);
        right = std::max(right, pixels[i].x);
        bottom = std::max(bottom, pixels[i].y);
        if (i > 0)
            steps += std::size_t(std::max(std::abs(pixels[i].x - pixels[i - 1].x), std::abs(pixels[i].y - pixels[i - 1].y)));
    }
    if (left < 0 || top < 0 || right >= image.width || bottom >= image.height)
        return oneByOne();
    UndoableStore store = stored;
    store.reserve(steps, image);
    for (std::size_t i = 1; i < points.size(); ++i)
        walkThinLine(image, pixels[i - 1], pixels[i], colour, store);
    store.finish();
    return steps == 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// Thin lines wholly on the image take the walk without a check of each pixel, with room made for
// all their pixels at once; any other is drawn as rasterizeLine draws it.
Rect linesWith(PixelBuffer image, std::span<const ColouredLine> lines, int thickness, const UndoableStore &stored)
{
    Rect set;
    const auto alone = [&](const ColouredLine &line) {
        return drawLine(image, line.from, line.to, line.colour, thickness, UndoableStore(stored));
    };
    if (thickness != 1 || image.isNull()) {
        for (const ColouredLine &line : lines)
            set = set.united(alone(line));
        return set;
    }
    // The box holds no coordinate that is not finite.
    const auto inBox = [](const ColouredLine &line) {
        return clipBox.contains(line.from) && clipBox.contains(line.to);
    };
    std::size_t steps = 0;
    for (const ColouredLine &line : lines) {
        if (inBox(line))
            steps += std::size_t(std::abs(line.to.x - line.from.x) + std::abs(line.to.y - line.from.y)) + 2;
    }
    UndoableStore store = stored;
    store.reserve(steps, image);
    // A line off the image's edge, or far, is drawn apart, the room kept so far closed first.
    const auto apart = [&](const ColouredLine &line) {
        store.finish();
        set = set.united(alone(line));
        store.reserve(steps, image);
    };
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (const ColouredLine &line : lines) {
        if (!inBox(line)) {
            apart(line);
            continue;
        }
        const Point a = nearestPixelInBox(line.from), b = nearestPixelInBox(line.to);
        const int lineLeft = std::min(a.x, b.x), lineRight = std::max(a.x, b.x);
        const int lineTop = std::min(a.y, b.y), lineBottom = std::max(a.y, b.y);
        if (lineLeft < 0 || lineTop < 0 || lineRight >= image.width || lineBottom >= image.height) {
            apart(line);
            continue;
        }
        if (a == b)
            continue;
        walkThinLine(image, a, b, line.colour, store);
        left = std::min(left, lineLeft);
        top = std::min(top, lineTop);
        right = std::max(right, lineRight);
        bottom = std::max(bottom, lineBottom);
    }
    store.finish();
    return right < 0 ? set : set.united(Rect{left, top, right - left + 1, bottom - top + 1});
}

} // namespace

Rect rasterizePolyline(PixelBuffer image, std::span<const PointF> points, std::uint32_t colour, int thickness,
                       PixelUndo &undo)
{
    return polylineWith(image, points, colour, thickness, UndoableStore{undo, image.pixels});
}

Rect rasterizeLines(PixelBuffer image, std::span<const ColouredLine> lines, int thickness, PixelUndo &undo)
{
    return linesWith(image, lines, thickness, UndoableStore{undo, image.pixels});
}

Rect rasterizePolyline(PixelBuffer layer, std::span<const PointF> points, std::uint32_t colour, int thickness,
                       PixelUndo &undo, const Over &over)
{
    return polylineWith(layer, points, colour, thickness, UndoableStore{undo, layer.pixels, over});
}

Rect rasterizeLines(PixelBuffer layer, std::span<const ColouredLine> lines, int thickness, PixelUndo &undo,
                    const Over &over)
{
    return linesWith(layer, lines, thickness, UndoableStore{undo, layer.pixels, over});
}

PixelUndo::Overwritten *PixelUndo::makeRoom(std::size_t most, PixelBuffer image)
{
    if (m_size == 0) {
        m_width = image.width;
        m_height = image.height;
    }
    if (m_capacity - m_size < most) {
        const std::size_t capacity = std::max(2 * m_capacity, m_size + most);
        std::unique_ptr<Overwritten[]> grown(new Overwritten[capacity]);
        std::copy(m_entries.get(), m_entries.get() + m_size, grown.get());
        m_entries = std::move(grown);
        m_capacity = capacity;
    }
    return m_entries.get() + m_size;
}

void PixelUndo::restore(PixelBuffer image)
{
    if (fits(image)) {
        // Read through a pointer of its own, which the pixels written cannot alias.
        for (const Overwritten *entry = m_entries.get() + m_size; entry != m_entries.get();) {
            --entry;
            image.pixels[entry->offset] = entry->value;
        }
    }
    m_size = 0;
}
