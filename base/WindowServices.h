// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "Controls.h"

#include <chrono>
#include <cstdint>
#include <string>

// Everything the animation asks of its window. Coordinates are twips on the client area,
// single precision, as the drawing receives them; texts are UTF-8.
class WindowServices
{
public:
    virtual ~WindowServices() = default;

    // Creates the window on the first call (raising Load), shows it maximised, returns at once.
    virtual void Show() = 0;
    // Handles every waiting event and returns the number of open windows (1, or 0 once closed).
    virtual std::int16_t DoEvents() = 0;
    // Sleeps until at least one event has been handled; the stopped loop waits here.
    virtual void WaitForEvents() = 0;
    // Ends the program at once.
    virtual void End() = 0;

    virtual void Cls() = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void PSet(float x, float y) = 0;
    // The views over what a frame drew, when a window shows them: the frame at `angle` degrees,
    // whose resultant tip the diagram drew at (x, y). Called just before Present.
    virtual void DrawViews(double /*angle*/, float /*x*/, float /*y*/) {}
    // The animation is paused, or goes on, when a window says so.
    virtual void ShowPaused(bool /*paused*/) {}
    // Start was given: what runs with the animation (the rotor) starts afresh, at rest.
    virtual void AnimationStarted() {}
    // The pass was drawn again from its start, its first `frames` frames at once, and the next is
    // drawn as usual: what runs with the animation (the rotor) has run those frames from rest.
    virtual void PassReplayed(int /*frames*/) {}
    // The rotor, where a window shows it, is pushed by `speed` (a share of the synchronous speed,
    // positive counter-clockwise); it shows at the next frame.
    virtual void PushRotor(double /*speed*/) {}
    // What a command did, in a few words, for a screen reader to say once, politely.
    virtual void Announce(const std::string & /*status*/) {}
    // Puts what a frame drew on the screen, at most once per refresh period of the display.
    virtual void Present() = 0;
    // A pause that handles no events.
    virtual void Pause(std::chrono::nanoseconds length) = 0;

    virtual void Caption(Label label, const std::string &text) = 0;
    virtual void Refresh(Label label) = 0;
    virtual std::string Text(Field field) const = 0;

    virtual std::int16_t MsgBox(const std::string &prompt, std::int16_t style, const std::string &title) = 0;
};

// Message-box style: the single OK button with the exclamation icon.
inline constexpr std::int16_t vbExclamation = 48;
inline constexpr std::int16_t vbOK = 1;
