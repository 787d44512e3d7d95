// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

// Points, rectangles and segments, in twips or in pixels as the user of each says.
struct PointF
{
    double x = 0;
    double y = 0;
};

struct Point
{
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};

struct Size
{
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// Left and top included, right and bottom (left + width, top + height) not.
struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr Rect intersected(const Rect &other) const
    {
        const int l = std::max(left, other.left);
        const int t = std::max(top, other.top);
        const int r = std::min(right(), other.right());
        const int b = std::min(bottom(), other.bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }

    constexpr Rect united(const Rect &other) const
    {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        const int l = std::min(left, other.left);
        const int t = std::min(top, other.top);
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }

    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

struct Segment
{
    Point from;
    Point to;
};
