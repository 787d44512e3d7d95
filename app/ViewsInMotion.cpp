// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewsInMotion.h"

#include "CommandStatus.h"
#include "layout/VornelikLayout.h"

// Holds the views' switches, the last frame's record and the rotor, and keeps them in step. The
// commands for a single view go through switchTo, which puts the rotor at rest only when it goes
// from off to on, so that other switches leave it running. Each frame drawn renews the record and
// moves a shown rotor on one step.
std::string ViewsInMotion::switchTo(ViewSwitches views)
{
    const ViewSwitches before = m_views;
    if (views.rotor && !before.rotor)
        m_rotor.restart();
    m_views = views;
    return CommandStatus::views(before, views);
}

std::string ViewsInMotion::setShown(VornelikLayout::ViewOf view, bool shown)
{
    ViewSwitches views = m_views;
    VornelikLayout::setShown(views, view, shown);
    return switchTo(views);
}

std::string ViewsInMotion::toggle(VornelikLayout::ViewOf view)
{
    return setShown(view, !VornelikLayout::isShown(m_views, view));
}

void ViewsInMotion::replayed(const FieldTexts &texts, int frames)
{
    // The restart comes before the check, so that a hidden rotor is at rest too.
    m_rotor.restart();
    if (!m_views.rotor)
        return;
    for (int frame = 0; frame < frames; ++frame)
        m_rotor.advance(texts, m_views.polePairs);
}

void ViewsInMotion::frameDrawn(const FieldTexts &texts, double angle, PointF tip)
{
    m_frame = Views::FrameRecord{texts, angle, tip};
    if (m_views.rotor)
        m_rotor.advance(texts, m_views.polePairs);
}

void ViewsInMotion::frameDrawn(double angle, PointF tip)
{
    if (!m_frame)
        return;
    // The recorded texts stay and serve the rotor's step as well.
    m_frame->angle = angle;
    m_frame->tip = tip;
    if (m_views.rotor)
        m_rotor.advance(m_frame->texts, m_views.polePairs);
}

std::string ViewsInMotion::push(double speed)
{
    if (!m_views.rotor)
        return {};
    m_rotor.push(speed);
    return CommandStatus::pushed(Rotor::reading(m_rotor.state(), m_rotor.drive(), m_views.polePairs));
}
