// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Geometry.h"

#include <span>
#include <vector>

// The rectangles a frame changed, gathered for one repaint. Each rectangle handed to a repaint
// costs a fixed amount besides its pixels (a region to merge, a blit to start), and a frame's
// strokes give many small overlapping ones; neighbours are joined where the pixels added cost
// less than a rectangle more.
class ChangedArea
{
public:
    // What one more rectangle costs, in pixels: about what copying 8192 pixels takes on a desktop
    // (the clip set up, a blit started for each image it shows).
    static constexpr long rectangleCost = 8192;

    void add(Rect rect)
    {
        if (!rect.isEmpty())
            m_rects.push_back(rect);
    }
    bool isEmpty() const { return m_rects.empty(); }
    void clear() { m_rects.clear(); }

    // The rectangles to repaint: together they cover every rectangle added. Emptied; what it
    // returns holds until the next call. No join reaches into a rectangle of `keepOut` that neither
    // rectangle joined reaches: what stands over the picture there (a caption) would be painted
    // again with it.
    const std::vector<Rect> &take(std::span<const Rect> keepOut = {});

private:
    // Each kept with its room from frame to frame, for a frame adds some twenty rectangles.
    std::vector<Rect> m_rects, m_taken, m_within;
    std::vector<int> m_grownIn;
};
