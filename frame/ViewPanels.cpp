// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewPanels.h"

namespace Views {

using VornelikLayout::ViewOf;

// Keeps one panel for each view that has one and draws them all frame by frame. The constructor
// builds each panel with its own view as the only one switched on; later frames pass their box,
// texts and rotor in. A view that is off, or whose box is empty, goes through the panel's drop
// instead of its drawing, and both paths add the rectangles they changed to one list for the
// caller to show again.
Panels::Panels(Layer::PixelOf pixelOf)
{
    for (const VornelikLayout::ViewSwitchSpec &row : VornelikLayout::viewSwitches()) {
        if (!hasPanel(row.view))
            continue;
        ViewSwitches alone;
        VornelikLayout::switchOf(alone, row.view) = true;
        m_panels.push_back({row.view, Panel(pixelOf, alone)});
    }
    // Pointers are taken only once m_panels has its full length: a push_back that reallocates
    // would move the panels and leave earlier pointers dangling.
    for (Placed &placed : m_panels) {
        m_all.push_back(&placed.panel);
        m_allConst.push_back(&placed.panel);
    }
}

std::vector<Rect> Panels::drawFrame(const Twips &twips, int thickness, std::uint32_t background,
                                    const ViewBoxes &boxes, ViewSwitches views, const FrameRecord &frame,
                                    const Rotor::State *rotor, const ReferenceFrames::Trace *trace)
{
    std::vector<Rect> changed;
    changed.reserve(m_panels.size() * (groups + 2));
    for (auto &[view, panel] : m_panels) {
        const Rect box = VornelikLayout::isShown(views, view) ? boxes.of(view) : Rect{};
        if (box.isEmpty()) {
            if (const Rect covered = panel.drop(); !covered.isEmpty())
                changed.push_back(covered);
            continue;
        }
        // Only the panel of the view that the Rotor row names as its host, the cross-section, gets
        // the rotor; the others get null.
        const Rotor::State *within = VornelikLayout::viewSwitch(ViewOf::Rotor).within == view ? rotor : nullptr;
        for (const Rect &rect : panel.drawFrame(boxes.drawnTwips(twips), thickness, background, boxes.drawnBox(box),
                                                frame.texts, frame.angle, frame.tip, views.polePairs, within,
                                                views.winding, views.harmonicAlone, trace, views.frameSpeed))
            changed.push_back(rect);
    }
    return changed;
}

std::vector<Rect> Panels::drop()
{
    std::vector<Rect> covered;
    for (auto &placed : m_panels) {
        if (const Rect rect = placed.panel.drop(); !rect.isEmpty())
            covered.push_back(rect);
    }
    return covered;
}

void Panels::forget()
{
    for (auto &placed : m_panels)
        placed.panel.forget();
}

const Panel *Panels::of(ViewOf view) const
{
    for (const auto &placed : m_panels) {
        if (placed.view == view)
            return &placed.panel;
    }
    return nullptr;
}

} // namespace Views
