// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChangedArea.h"

#include <algorithm>

namespace {

long areaOf(const Rect &rect)
{
    return long(rect.width) * long(rect.height);
}

} // namespace

const std::vector<Rect> &ChangedArea::take(std::span<const Rect> keepOut)
{
    std::vector<Rect> &rects = m_taken;
    rects.swap(m_rects);
    m_rects.clear();
    // Only what lies among the rectangles can be reached by a join.
    Rect all;
    for (const Rect &rect : rects)
        all = all.united(rect);
    std::vector<Rect> &within = m_within;
    within.clear();
    for (const Rect &out : keepOut) {
        if (!out.intersected(all).isEmpty())
            within.push_back(out);
    }
    const auto reachesNewly = [&within](const Rect &box, const Rect &a, const Rect &b) {
        return std::any_of(within.begin(), within.end(), [&](const Rect &out) {
            return !box.intersected(out).isEmpty() && a.intersected(out).isEmpty() && b.intersected(out).isEmpty();
        });
    };
    // Two rectangles are joined into their bounding box where the box holds no more than their
    // own pixels, less what they share, and a rectangle's cost; until no pair is worth it. A pair
    // neither of which has grown since the last pass was weighed then, and is weighed no more.
    std::vector<int> &grownIn = m_grownIn; // the pass that last made each rectangle, 0 for none
    grownIn.assign(rects.size(), 0);
    int pass = 1;
    for (bool joined = true; joined; ++pass) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (pass > 1 && std::max(grownIn[i], grownIn[j]) < pass - 1)
                    continue;
                const Rect box = rects[i].united(rects[j]);
                const long separate = areaOf(rects[i]) + areaOf(rects[j]) - areaOf(rects[i].intersected(rects[j]));
                if (areaOf(box) > separate + rectangleCost || reachesNewly(box, rects[i], rects[j]))
                    continue;
                rects[i] = box;
                grownIn[i] = pass;
                rects[j] = rects.back();
                rects.pop_back();
                grownIn[j] = grownIn.back();
                grownIn.pop_back();
                joined = true;
                --j;
            }
        }
    }
    return rects;
}
