// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/ReferenceFrames.h"
#include "analysis/Rotor.h"
#include "base/FieldTexts.h"
#include "base/Geometry.h"
#include "base/ViewSwitches.h"
#include "frame/ViewLayer.h"

#include <optional>
#include <string>

// The views' life, the same behind every front-end: which are on, the frame they are drawn from,
// and the rotor, which runs a step a frame, is pushed while it runs and starts at rest at Start
// and when it is turned on. A front-end drives it with the animation's calls and the user's
// commands, and shows what it holds; each command gives the words a screen reader is told.
class ViewsInMotion
{
public:
    explicit ViewsInMotion(ViewSwitches views = {}) : m_views(views) {}

    const ViewSwitches &views() const { return m_views; }
    // Views turned on or off, or the pole pairs chosen: a rotor turned on stands at rest. What
    // changed, in words; empty where nothing did.
    std::string switchTo(ViewSwitches views);
    // One view turned on or off by its switch, with the view it is shown within or those within it.
    std::string setShown(VornelikLayout::ViewOf view, bool shown);
    std::string toggle(VornelikLayout::ViewOf view);

    // Start: the rotor starts at rest.
    void started() { m_rotor.restart(); }
    // The pass drawn again from its start, its first `frames` frames from `texts`: the rotor, when
    // shown, has run them from rest.
    void replayed(const FieldTexts &texts, int frames);
    // The picture was cleared: no frame stands drawn.
    void cleared()
    {
        m_frame.reset();
        m_trace.clear();
    }
    // A frame drawn at `angle` from `texts`, its resultant's tip at `tip` (twips): the rotor, when
    // shown, runs a step.
    void frameDrawn(const FieldTexts &texts, double angle, PointF tip);
    // The same from the texts of the frame before, where no field has changed since; there must
    // be one.
    void frameDrawn(double angle, PointF tip);
    // The rotor pushed by `speed`, a share of the synchronous speed, where it is shown: what it
    // runs at now, in words; empty where it is not shown.
    std::string push(double speed);

    // The frame last drawn, which the views are drawn from.
    const std::optional<Views::FrameRecord> &frame() const { return m_frame; }
    // The texts the views are drawn from: the frame's, or with no frame, the fields as they stand
    // (then `fields` itself, which must outlive the reference).
    const FieldTexts &texts(const FieldTexts &fields) const { return m_frame ? m_frame->texts : fields; }
    double angle() const { return m_frame ? m_frame->angle : 0; }
    // The frames of the pass drawn so far.
    int framesShown() const { return m_frame ? int(m_frame->angle) + 1 : 0; }
    const Rotor::Motion &rotor() const { return m_rotor; }
    // The rotor's state where the views show it, else none.
    const Rotor::State *shownRotor() const { return m_views.rotor ? &m_rotor.state() : nullptr; }
    // The pass so far as the reference frames draw it: a point a frame from its first.
    const ReferenceFrames::Trace &frameTrace() const { return m_trace; }

private:
    // Each frame of the pass, as it is drawn or replayed, before the rotor's step.
    void traced(const FieldTexts &texts, double angle);

    ViewSwitches m_views;
    std::optional<Views::FrameRecord> m_frame;
    Rotor::Motion m_rotor;
    ReferenceFrames::Trace m_trace;
    double m_rotorAtTraceStart = 0; // mechanical degrees
    FieldTexts m_tracedTexts;
    std::optional<DiagramReadings> m_tracedReadings;
};
