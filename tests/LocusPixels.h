// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ModuleState.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>

// What a pass of a circular locus leaves inside the axis marks (2000 twips from the centre):
// black dots on the circle, and the last frame's vectors. Any other pixel is a stray one, left by
// a line that its erasing line missed.
struct LocusPixels
{
    QString stray; // where the first stray pixel is, empty when there is none
    int onCircle = 0;
};

inline LocusPixels locusPixels(const QImage &drawing, const ModuleState &state, double pixelsPerTwip,
                               double radiusTwips, double tolerance)
{
    constexpr QRgb background = 0xFFFFE0C0;
    constexpr QRgb black = 0xFF000000;
    const auto pixelAt = [pixelsPerTwip](double x, double y) { return QPointF(x * pixelsPerTwip, y * pixelsPerTwip); };
    const auto distanceToSegment = [](QPointF p, QPointF a, QPointF b) {
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
        return std::hypot(p.x() - (a.x() + t * ab.x()), p.y() - (a.y() + t * ab.y()));
    };
    const QPointF centre = pixelAt(state.xs, state.ys);
    const double radius = radiusTwips * pixelsPerTwip;
    const double inside = 1990 * pixelsPerTwip;
    const QPointF tips[] = {pixelAt(state.xs, state.ya), pixelAt(state.xb, state.yb), pixelAt(state.xc, state.yc),
                            pixelAt(state.xr, state.yr)};
    LocusPixels result;
    for (int y = int(centre.y() - inside); y <= int(centre.y() + inside); ++y) {
        for (int x = int(centre.x() - inside); x <= int(centre.x() + inside); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            const double r = std::hypot(p.x() - centre.x(), p.y() - centre.y());
            const QRgb colour = drawing.pixel(x, y);
            if (colour == background || r > inside)
                continue;
            const bool onCircle = colour == black && std::abs(r - radius) < tolerance;
            bool onVector = false;
            for (const QPointF &tip : tips)
                onVector = onVector || distanceToSegment(p, centre, tip) < tolerance;
            if (!onCircle && !onVector && result.stray.isEmpty())
                result.stray = QStringLiteral("stray pixel at (%1, %2)").arg(x).arg(y);
            result.onCircle += onCircle;
        }
    }
    return result;
}
