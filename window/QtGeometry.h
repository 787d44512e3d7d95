// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Geometry.h"

#include <QLine>
#include <QPointF>
#include <QRect>

// The one place where the core's points and rectangles become Qt's, and back.
inline QPoint toQPoint(Point p)
{
    return QPoint(p.x, p.y);
}

inline QPointF toQPointF(PointF p)
{
    return QPointF(p.x, p.y);
}

inline PointF fromQPointF(QPointF p)
{
    return {p.x(), p.y()};
}

inline QSize toQSize(Size s)
{
    return QSize(s.width, s.height);
}

inline QRect toQRect(const Rect &r)
{
    return r.isEmpty() ? QRect() : QRect(r.left, r.top, r.width, r.height);
}

inline Rect fromQRect(const QRect &r)
{
    return r.isEmpty() ? Rect{} : Rect{r.x(), r.y(), r.width(), r.height()};
}

inline QLine toQLine(const Segment &s)
{
    return QLine(toQPoint(s.from), toQPoint(s.to));
}
