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
constexpr double clipLimit = 32768.0;
const QRectF clipBox(-2.0, -2.0, clipLimit + 4.0, clipLimit + 4.0);

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Liang-Barsky: narrows [t0, t1] to the part of the segment inside the box; false when none is.
bool clipToBox(QPointF from, QPointF to, const QRectF &box, double &t0, double &t1)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const std::pair<double, double> edges[] = {
        {-dx, from.x() - box.left()},
        {dx, box.right() - from.x()},
        {-dy, from.y() - box.top()},
        {dy, box.bottom() - from.y()},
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

// Writes straight into the image's pixels, a square cell for each point of the grid; the image
// is detached once, not at every pixel.
class PixelWriter
{
public:
    PixelWriter(QImage &image, QRgb colour, int cell)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()), m_height(image.height()),
          m_colour(colour), m_cell(cell)
    {
    }

    void operator()(int x, int y) const
    {
        if (m_cell == 1) {
            if (x >= 0 && y >= 0 && x < m_width && y < m_height)
                reinterpret_cast<QRgb *>(m_bits + y * m_stride)[x] = m_colour;
            return;
        }
        const int left = std::max(x * m_cell, 0);
        const int right = std::min(x * m_cell + m_cell, m_width);
        for (int row = std::max(y * m_cell, 0); row < std::min(y * m_cell + m_cell, m_height); ++row) {
            QRgb *pixels = reinterpret_cast<QRgb *>(m_bits + row * m_stride);
            std::fill(pixels + left, pixels + std::max(left, right), m_colour);
        }
    }

private:
    uchar *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    QRgb m_colour;
    int m_cell;
};

// The pixels of a rectangle of cells that lie on the image.
QRect pixelsOf(const QRect &cells, int cell, const QImage &image)
{
    return QRect(cells.topLeft() * cell, cells.size() * cell) & image.rect();
}

} // namespace

QPoint nearestPixel(QPointF at)
{
    return QPoint(int(std::floor(at.x() + 0.5)), int(std::floor(at.y() + 0.5)));
}

QRect rasterizePoint(QImage &image, QPointF at, QRgb colour, int thickness)
{
    const QPointF cellAt = toCells(at, thickness);
    if (!isFinite(cellAt) || !clipBox.contains(cellAt))
        return {};
    const QPoint p = nearestPixel(cellAt);
    PixelWriter(image, colour, thickness)(p.x(), p.y());
    return pixelsOf(QRect(p, QSize(1, 1)), thickness, image);
}

QRect rasterizeLine(QImage &image, QPointF fromPixels, QPointF toPixels, QRgb colour, int thickness)
{
    const QPointF from = toCells(fromPixels, thickness);
    const QPointF to = toCells(toPixels, thickness);
    if (!isFinite(from) || !isFinite(to) || image.isNull())
        return {};
    double t0 = 0.0;
    double t1 = 1.0;
    if (!clipToBox(from, to, clipBox, t0, t1))
        return {};
    // An unclipped end keeps its own coordinate exactly, so its pixel is the point's pixel. A
    // clipped end is held inside the box: with ends very far apart, rounding may stray from it.
    const QPointF delta = to - from;
    const auto clipped = [](QPointF p) {
        return QPointF(std::clamp(p.x(), clipBox.left(), clipBox.right()), std::clamp(p.y(), clipBox.top(), clipBox.bottom()));
    };
    const QPoint a = nearestPixel(t0 > 0.0 ? clipped(from + t0 * delta) : from);
    const QPoint b = nearestPixel(t1 < 1.0 ? clipped(from + t1 * delta) : to);

    if (a == b)
        return {};
    walkLine(a, b, PixelWriter(image, colour, thickness));
    return pixelsOf(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                    thickness, image);
}
