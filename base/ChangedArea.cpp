// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChangedArea.h"

#include <utility>

namespace {

long areaOf(const Rect &rect)
{
    return long(rect.width) * long(rect.height);
}

} // namespace

std::vector<Rect> ChangedArea::take()
{
    std::vector<Rect> rects = std::move(m_rects);
    m_rects.clear();
    // Two rectangles are joined into their bounding box where the box holds no more than their
    // own pixels, less what they share, and a rectangle's cost; until no pair is worth it.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect box = rects[i].united(rects[j]);
                const long separate = areaOf(rects[i]) + areaOf(rects[j]) - areaOf(rects[i].intersected(rects[j]));
                if (areaOf(box) > separate + rectangleCost)
                    continue;
                rects[i] = box;
                rects[j] = rects.back();
                rects.pop_back();
                joined = true;
                --j;
            }
        }
    }
    return rects;
}
