// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

// When the drawing's description is told again, so that a screen reader is not flooded: a command
// or an edit tells it at once; frames that change what it says (where the poles stand, the rotor's
// speed) tell it at most once a second, and the last of them when its second has come, though
// no frame follows (paused after a few quick steps, say).
class DescriptionPace
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration interval = std::chrono::seconds(1);

    // It was told at `now`.
    void told(Clock::time_point now)
    {
        m_told = now;
        m_waiting = false;
    }
    // A frame was drawn that changes what it says: whether to tell it now; else it waits.
    bool frameDrawn(Clock::time_point now)
    {
        if (now - m_told >= interval)
            return true;
        m_waiting = true;
        return false;
    }
    // How long until what waits is due, zero where it is; none where nothing waits.
    std::optional<Clock::duration> waiting(Clock::time_point now) const
    {
        if (!m_waiting)
            return std::nullopt;
        return std::max(Clock::duration::zero(), interval - (now - m_told));
    }

private:
    Clock::time_point m_told;
    bool m_waiting = false;
};
