// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Geometry.h"

#include <cmath>

// Twips, 1440 to the inch, turned into pixels by the screen's logical dpi and the window's zoom.
class Twips
{
public:
    constexpr explicit Twips(double logicalDpi, double devicePixelRatio = 1.0, double zoom = 1.0)
        : m_logicalPixelsPerTwip(logicalDpi / 1440.0 * zoom), m_devicePixelRatio(devicePixelRatio)
    {
    }

    // Where a drawn coordinate lands on the device: the rasterizer takes the nearest pixel.
    PointF toDevice(double x, double y) const
    {
        const double scale = m_logicalPixelsPerTwip * m_devicePixelRatio;
        return {x * scale, y * scale};
    }

    // Places and sizes of controls, in the window's logical pixels.
    int toLogical(int twips) const { return int(std::lround(twips * m_logicalPixelsPerTwip)); }
    Point toLogical(Point twips) const { return {toLogical(twips.x), toLogical(twips.y)}; }
    Rect toLogical(Rect twips) const
    {
        return {toLogical(twips.left), toLogical(twips.top), toLogical(twips.width), toLogical(twips.height)};
    }

    double devicePixelRatio() const { return m_devicePixelRatio; }

    // The same, drawing everything `factor` times as large.
    constexpr Twips scaled(double factor) const
    {
        Twips twips = *this;
        twips.m_logicalPixelsPerTwip *= factor;
        return twips;
    }

private:
    double m_logicalPixelsPerTwip;
    double m_devicePixelRatio;
};
