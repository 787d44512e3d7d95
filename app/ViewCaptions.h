// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/DescriptionPace.h"
#include "app/ViewsInMotion.h"
#include "frame/ViewLayer.h"

#include <optional>
#include <string>
#include <vector>

// The views' captions as a front-end shows them, one for each row of the captions' table: whether
// it shows, where, and what it says. A text is made again only when what it tells may have changed
// (the pole pairs it names, the winding's factors, the rotor's speed and slip), and a front-end is told of a caption only
// when it changed, each change of an element's style or text costing it work.
class ViewCaptions
{
public:
    using Clock = DescriptionPace::Clock;

    struct Caption
    {
        bool shown = false;
        // In twips on the client area, as the views are drawn in their boxes at full size.
        Rect place;
        std::string text;
        // What a screen reader names it by: its text, but for a caption that changes with every
        // frame, the rotor's, which is named anew at most once a second, as the description is
        // told, and with the last of its texts when its second has come.
        std::string spokenName;
    };
    // What changed in one caption since it was last brought up to date.
    struct Changes
    {
        bool shown = false; // or its place
        bool text = false;
        bool spokenName = false;
        bool any() const { return shown || text || spokenName; }
    };

    ViewCaptions();

    // Brought up to the views as they stand in `boxes`, at `now`: what changed in each caption.
    const std::vector<Changes> &update(const ViewsInMotion &motion, const Views::ViewBoxes &boxes, Clock::time_point now);
    // A name waiting for its second, given where it is due at `now`: what changed.
    const std::vector<Changes> &nameWhenDue(Clock::time_point now);
    // How long until a name that waits is due; none where none waits.
    std::optional<Clock::duration> waiting(Clock::time_point now) const { return m_pace.waiting(now); }

    const std::vector<Caption> &captions() const { return m_captions; }

private:
    void name(Clock::time_point now);

    std::vector<Caption> m_captions;
    std::vector<Changes> m_changes;
    std::optional<int> m_polePairs; // the captions' texts were made for, and the winding
    WindingLayout m_winding;
    Rotor::Reading m_rotorShown;    // what the rotor's caption last said
    DescriptionPace m_pace;
};
