// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewCaptions.h"

#include "layout/VornelikLayout.h"

using VornelikLayout::ViewLabelSpec;
using VornelikLayout::viewLabels;

// Both lists have one element for each row of the captions' table, in its order: the same index
// finds the row, its caption and its changes.
ViewCaptions::ViewCaptions() : m_captions(viewLabels().size()), m_changes(viewLabels().size()) {}

// Compares each caption with what was last kept of it and stores the new state. The list returned
// is the member itself, overwritten by the next call of this or of nameWhenDue, so it must be read
// before then.
const std::vector<ViewCaptions::Changes> &ViewCaptions::update(const ViewsInMotion &motion,
                                                                 const Views::ViewBoxes &boxes, Clock::time_point now)
{
    const ViewSwitches &views = motion.views();
    const Rotor::State &rotor = motion.rotor().state();
    const Rotor::Drive &drive = motion.rotor().drive();
    const Rotor::Reading rotorShown = Rotor::reading(rotor, drive, views.polePairs);
    // m_polePairs is empty before the first call and so differs from any number: the first call
    // makes every text, shown or not.
    const bool settingsChanged = m_polePairs != views.polePairs || m_winding != views.winding;
    // The readings are compared, not the states, so a step that leaves the reading as it was makes
    // no new text.
    const bool rotorChanged = views.rotor && rotorShown != m_rotorShown;
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        const ViewLabelSpec &entry = viewLabels()[i];
        Caption &caption = m_captions[i];
        Changes &changes = m_changes[i];
        changes = {};
        const bool shown = Views::showsCaption(entry, views);
        const Rect box = boxes.drawnBox(boxes.of(entry.view));
        const Rect place = Views::isOverDiagram(entry.view)
            ? entry.twips
            : Rect{box.left + entry.twips.left, box.top + entry.twips.top, entry.twips.width, entry.twips.height};
        // A hidden caption's move is not reported; its place is brought up to date when it shows
        // again.
        if (shown != caption.shown || (shown && place != caption.place)) {
            caption.shown = shown;
            caption.place = place;
            changes.shown = true;
        }
        const bool running = Views::showsTheRotor(entry);
        if (!settingsChanged && !(running && rotorChanged && shown))
            continue;
        std::string text = Views::labelText(entry, views, rotor, drive);
        if (text == caption.text)
            continue;
        caption.text = std::move(text);
        changes.text = true;
        // A running caption gets its first name at once, which starts its second; later texts wait
        // for name() below.
        if (!running || caption.spokenName.empty()) {
            caption.spokenName = caption.text;
            changes.spokenName = true;
            if (running)
                m_pace.told(now);
        }
    }
    m_polePairs = views.polePairs;
    m_winding = views.winding;
    if (views.rotor)
        m_rotorShown = rotorShown;
    name(now);
    return m_changes;
}

const std::vector<ViewCaptions::Changes> &ViewCaptions::nameWhenDue(Clock::time_point now)
{
    // Cleared first, so that only names given in this call are reported.
    for (Changes &changes : m_changes)
        changes = {};
    name(now);
    return m_changes;
}

// The running captions whose names lag their texts are named anew, where their second has come.
void ViewCaptions::name(Clock::time_point now)
{
    bool lagging = false;
    for (std::size_t i = 0; i < m_captions.size(); ++i)
        lagging = lagging || m_captions[i].spokenName != m_captions[i].text;
    // The pace is asked only when some name lags.
    if (!lagging || !m_pace.frameDrawn(now))
        return;
    m_pace.told(now);
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        Caption &caption = m_captions[i];
        if (caption.spokenName != caption.text) {
            caption.spokenName = caption.text;
            m_changes[i].spokenName = true;
        }
    }
}
