// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

// How many times the window's contents are enlarged, for a projector.
inline constexpr double smallestZoom = 1.0;
inline constexpr double largestZoom = 4.0;
// The zoom that fits the screen is a whole number of tenths.
inline constexpr double zoomStepsPerUnit = 10.0;

struct ZoomRequest
{
    bool fit = false;   // the largest zoom at which the whole layout fits on the screen
    double factor = 1.0;
    bool asked = false; // asked for at all, not the window's own
};

// Lines and dots are this many device pixels thick, so a zoomed picture is today's enlarged.
inline int lineThickness(double zoom)
{
    return std::max(1, int(std::lround(zoom)));
}

// The largest zoom, a whole number of steps within the accepted range, at which content of the
// given size at zoom 1 fits in the available size once a part that does not grow is taken off
// (a window frame's title bar, say). A page on a phone may go below the smallest zoom asked for.
inline double fittingZoom(double availableWidth, double availableHeight, double widthAtOne, double heightAtOne,
                          double fixedHeight, double lowest = smallestZoom)
{
    const double exact = std::min(availableWidth / widthAtOne, (availableHeight - fixedHeight) / heightAtOne);
    // A hair of tolerance so that an exact fit is not lost to rounding.
    const double steps = std::floor(exact * zoomStepsPerUnit + 1e-9);
    return std::clamp(steps / zoomStepsPerUnit, lowest, largestZoom);
}
