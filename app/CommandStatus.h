// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/Rotor.h"
#include "base/ViewSwitches.h"

#include <string>

// What a command did, in a few words that a screen reader says once, in the chosen language: the
// picture shows it, and the diagram's description tells the whole frame to whoever asks for it.
namespace CommandStatus {

// The views turned on or off, or the cross-section's pole pairs chosen; empty where nothing
// changed.
std::string views(ViewSwitches before, ViewSwitches after);
std::string paused(bool paused);
// A step of one frame, to the frame at `angle` degrees of the pass.
std::string stepped(double angle);
// A step back to the frame at `angle`, and a go-to one.
std::string steppedBack(double angle);
std::string wentTo(double angle);
// The rotor pushed, at the speed it now has.
std::string pushed(const Rotor::Reading &reading);
std::string projector(bool on);
std::string animationSaved();

} // namespace CommandStatus
