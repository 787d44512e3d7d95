// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ModuleState.h"
#include "base/FormEvents.h"

class WindowServices;

// The code module: its state, the start-up and animation loop of Main, and the effects of the
// window's commands.
class Module1 : public FormEvents
{
public:
    explicit Module1(WindowServices &window) : m_window(window) {}

    void Main();

    // Start-up before the loop, and one pass of the loop; a pass returns false once no window
    // is open.
    void startUp();
    bool animationPass();

    void Form_Load() override;
    void Start_Click(std::int16_t index) override;
    void mnuStart_Click() override;
    void Stop_Click() override;
    void mnuStop_Click() override;
    void Exit_Click() override;
    void mnuExit_Click() override;
    void Pause_Click() override;
    void Step_Click() override;
    void StepBack_Click() override;
    void GoTo_Click(double angle) override;
    void PushRotor_Click(int sense) override;

    ModuleState state;

private:
    void startAnimation();
    void stopAnimation();
    void setPaused(bool paused);
    void drawNextFrame();
    bool goToFrame(int frame);
    // The frame shown, while one is: the one drawn last.
    int frameShown() const { return int(state.angle) - state.step; }

    WindowServices &m_window;
};
