// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewsInMotion.h"

#include "CommandStatus.h"
#include "layout/VornelikLayout.h"

std::string ViewsInMotion::switchTo(ViewSwitches views)
{
    const ViewSwitches before = m_views;
    if (views.rotor && !before.rotor)
        m_rotor.restart();
    // The frame turns with the rotor only while there is one.
    if (!VornelikLayout::offersFrameSpeed(views, views.frameSpeed))
        views.frameSpeed = FrameSpeed::Forward;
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
    m_rotor.restart();
    m_trace.clear();
    for (int frame = 0; frame < frames; ++frame) {
        traced(texts, frame);
        if (m_views.rotor)
            m_rotor.advance(texts, m_views.polePairs);
    }
}

void ViewsInMotion::frameDrawn(const FieldTexts &texts, double angle, PointF tip)
{
    m_frame = Views::FrameRecord{texts, angle, tip};
    traced(texts, angle);
    if (m_views.rotor)
        m_rotor.advance(texts, m_views.polePairs);
}

void ViewsInMotion::frameDrawn(double angle, PointF tip)
{
    if (!m_frame)
        return;
    m_frame->angle = angle;
    m_frame->tip = tip;
    traced(m_frame->texts, angle);
    if (m_views.rotor)
        m_rotor.advance(m_frame->texts, m_views.polePairs);
}

void ViewsInMotion::traced(const FieldTexts &texts, double angle)
{
    // A pass begins again, or is drawn again from its start; a frame drawn again takes its own place.
    if (!m_trace.empty() && angle == m_trace.back().angle)
        m_trace.pop_back();
    if (m_trace.empty() || angle < m_trace.back().angle) {
        m_trace.clear();
        m_rotorAtTraceStart = m_rotor.state().angle;
    }
    if (!m_tracedReadings || texts != m_tracedTexts) {
        m_tracedTexts = texts;
        m_tracedReadings = diagramReadings(texts);
    }
    const double turned = m_views.rotor ? m_views.polePairs * (m_rotor.state().angle - m_rotorAtTraceStart) : 0;
    m_trace.push_back({angle, ReferenceFrames::alphaBeta(*m_tracedReadings, angle),
                       ReferenceFrames::zeroSequence(*m_tracedReadings, angle), turned});
}

std::string ViewsInMotion::push(double speed)
{
    if (!m_views.rotor)
        return {};
    m_rotor.push(speed);
    return CommandStatus::pushed(Rotor::reading(m_rotor.state(), m_rotor.drive(), m_views.polePairs));
}
