// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtGeometry.h"
#include "base/LineRaster.h"

#include <QImage>

// The rasterizer on an RGB32 image: the image hands it its pixels, detached once, and the
// rectangle it returns is Qt's.
inline PixelBuffer pixelsOf(QImage &image)
{
    if (image.isNull())
        return {};
    return {reinterpret_cast<std::uint32_t *>(image.bits()), image.width(), image.height(),
            std::ptrdiff_t(image.bytesPerLine() / int(sizeof(std::uint32_t)))};
}

inline QRect rasterizeLine(QImage &image, QPointF from, QPointF to, QRgb colour, int thickness = 1)
{
    return toQRect(rasterizeLine(pixelsOf(image), fromQPointF(from), fromQPointF(to), colour, thickness));
}

inline QRect rasterizePoint(QImage &image, QPointF at, QRgb colour, int thickness = 1)
{
    return toQRect(rasterizePoint(pixelsOf(image), fromQPointF(at), colour, thickness));
}

inline QPoint nearestPixel(QPointF at)
{
    return toQPoint(nearestPixel(fromQPointF(at)));
}

inline QPointF toCells(QPointF pixels, int thickness)
{
    return toQPointF(toCells(fromQPointF(pixels), thickness));
}
