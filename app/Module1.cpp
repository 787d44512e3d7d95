// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Module1.h"

#include "CommandStatus.h"
#include "FieldCheck.h"
#include "ReplayedPass.h"
#include "analysis/Rotor.h"
#include "frame/crtanje.h"
#include "numbers/NumberRules.h"
#include "base/WindowServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

void Module1::Main()
{
    startUp();
    while (animationPass()) {
    }
}

void Module1::startUp()
{
    state.pi = 4.0 * std::atan(1.0);
    state.backcolor = 0xC0E0FF;
    state.green = 0x8000;
    state.red = 0xFF;
    state.blue = 0xFF0000;
    m_window.Show();
    state.angle = 0;
    state.step = 1;
}

bool Module1::animationPass()
{
    if (m_window.DoEvents() == 0)
        return false;
    if (state.running != 1 || state.paused) {
        // Stopped or paused: nothing to draw until a command comes, so sleep until the next event.
        m_window.WaitForEvents();
        return true;
    }
    drawNextFrame();
    return true;
}

void Module1::drawNextFrame()
{
    if (!CheckFields(m_window)) {
        state.running = 0;
        setPaused(false);
        return;
    }
    state.cyclesteps = ToInteger16(StrictNumber(m_window.Text(Field::Duljina)).value() * 360.0).value();
    if (state.angle == state.cyclesteps) {
        state.angle = 0;
        m_window.Cls();
    }
    crtanje(state, m_window);
    state.angle += state.step;
}

void Module1::setPaused(bool paused)
{
    if (paused == state.paused)
        return;
    state.paused = paused;
    m_window.ShowPaused(paused);
}

void Module1::startAnimation()
{
    m_window.Cls();
    state.running = 1;
    setPaused(false);
    m_window.AnimationStarted();
}

void Module1::stopAnimation()
{
    state.running = 0;
    state.angle = 0;
    setPaused(false);
}

// Only a running animation pauses; Start and Stop end the pause, with their own effects.
void Module1::Pause_Click()
{
    if (state.running == 1) {
        setPaused(!state.paused);
        m_window.Announce(CommandStatus::paused(state.paused));
    }
}

void Module1::Step_Click()
{
    if (state.running == 1 && state.paused) {
        drawNextFrame();
        // The frame drawn, unless the fields stopped the animation.
        if (state.running == 1)
            m_window.Announce(CommandStatus::stepped(state.angle - state.step));
    }
}

void Module1::StepBack_Click()
{
    if (state.running == 1 && state.paused && frameShown() > 0 && goToFrame(frameShown() - 1))
        m_window.Announce(CommandStatus::steppedBack(frameShown()));
}

// A stopped animation is started, a running one paused, so that the frame stays.
void Module1::GoTo_Click(double angle)
{
    if (!std::isfinite(angle) || angle < 0)
        return;
    if (state.running != 1)
        startAnimation();
    setPaused(true);
    if (goToFrame(int(std::min(angle, double(std::numeric_limits<std::int16_t>::max())))))
        m_window.Announce(CommandStatus::wentTo(frameShown()));
}

// The pass drawn again from its start up to `frame`, the last of the pass at most: the frames
// before it at once, on the picture alone, then that frame as usual, with the views. The pixels
// are those of a pass that ran to it. False where the fields stop the animation instead.
bool Module1::goToFrame(int frame)
{
    if (!CheckFields(m_window)) {
        state.running = 0;
        setPaused(false);
        return false;
    }
    state.cyclesteps = ToInteger16(StrictNumber(m_window.Text(Field::Duljina)).value() * 360.0).value();
    frame = std::clamp(frame, 0, std::max(0, state.cyclesteps - 1));
    m_window.Cls();
    state.angle = 0;
    replayFrames(state, m_window, frame);
    m_window.PassReplayed(frame);
    drawFrame(state, m_window);
    state.angle += state.step;
    return true;
}

// A stopped animation holds the rotor with its frame: a push waits for nothing, and is lost.
void Module1::PushRotor_Click(int sense)
{
    if (state.running == 1)
        m_window.PushRotor(sense * Rotor::push);
}

void Module1::Form_Load()
{
    state.running = 0;
}

void Module1::Start_Click(std::int16_t)
{
    startAnimation();
}

void Module1::mnuStart_Click()
{
    startAnimation();
}

void Module1::Stop_Click()
{
    stopAnimation();
}

void Module1::mnuStop_Click()
{
    stopAnimation();
}

void Module1::Exit_Click()
{
    m_window.End();
}

void Module1::mnuExit_Click()
{
    m_window.End();
}
