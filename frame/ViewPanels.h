// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame/ViewLayer.h"

#include <vector>

namespace Views {

// The views with a panel of their own beside the picture, the wave and the cross-section (with the
// rotor in its bore): each drawn in its box while its view is on, and taken away when it is off.
// A front-end shows each panel's pixels where it stands, and need not know which view it holds.
class Panels
{
public:
    explicit Panels(Layer::PixelOf pixelOf);
    Panels(const Panels &) = delete;
    Panels &operator=(const Panels &) = delete;

    // One frame of every panel that `views` show, in its box of `boxes`, drawn as at full size in a
    // box `boxes.scale` times as large; each panel whose view is off, taken away. The rotor, where
    // it is given, turns in the bore of the view it is shown within. Returns the rectangles of the
    // client area that changed.
    std::vector<Rect> drawFrame(const Twips &twips, int thickness, std::uint32_t background, const ViewBoxes &boxes,
                                ViewSwitches views, const FrameRecord &frame, const Rotor::State *rotor,
                                const ReferenceFrames::Trace *trace = nullptr);
    // Takes every panel away. Returns what they covered, which shows the drawing again.
    std::vector<Rect> drop();
    // The picture was cleared or rescaled as a whole: no panel is left to take away.
    void forget();

    // Each panel, shown or not.
    const std::vector<Panel *> &all() { return m_all; }
    const std::vector<const Panel *> &all() const { return m_allConst; }
    // The panel a view is drawn on; none for a view over the diagram.
    const Panel *of(VornelikLayout::ViewOf view) const;

private:
    struct Placed
    {
        VornelikLayout::ViewOf view;
        Panel panel;
    };
    std::vector<Placed> m_panels;
    // The same, as the front-ends go over them at every frame: made once.
    std::vector<Panel *> m_all;
    std::vector<const Panel *> m_allConst;
};

} // namespace Views
