// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The handlers that the window's events run; the window calls them only from inside DoEvents.
class FormEvents
{
public:
    virtual ~FormEvents() = default;

    virtual void Form_Load() = 0;
    virtual void Start_Click(std::int16_t index) = 0;
    virtual void mnuStart_Click() = 0;
    virtual void Stop_Click() = 0;
    virtual void mnuStop_Click() = 0;
    virtual void Exit_Click() = 0;
    virtual void mnuExit_Click() = 0;

    // Beyond the window's buttons and menu: a pause that holds the picture and the angle, and
    // while paused, a step of one frame.
    virtual void Pause_Click() {}
    virtual void Step_Click() {}
    // The frame before the one shown, while paused; and the frame at `angle` degrees of the pass,
    // whatever it is doing, which leaves it paused there. Each shows the pass as it stood at that
    // frame, as if it had run to it without a break.
    virtual void StepBack_Click() {}
    virtual void GoTo_Click(double /*angle*/) {}
    // The rotor pushed one way or the other: +1 counter-clockwise, −1 clockwise.
    virtual void PushRotor_Click(int /*sense*/) {}
};
