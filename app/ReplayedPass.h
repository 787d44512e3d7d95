// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/FieldTexts.h"

struct ModuleState;

class WindowServices;

// The pass so far drawn again, at once, into a window whose picture was just cleared for a new
// profile or a new size: its first `frames` frames from the fields they read, the same pixels an
// uninterrupted pass leaves. Only the drawing and the frame's captions are touched: no pause, no
// present, and neither the views, the rotor nor the description hear of it. A field the check
// would refuse ends the replay where a pass would stop.
void replayPass(WindowServices &window, const FieldTexts &texts, int frames);
// The same for a module's own pass, from its state: the frames from `state.angle` on, `frames` of
// them, drawn from the fields as the window holds them, the state left as they leave it.
void replayFrames(ModuleState &state, WindowServices &window, int frames);
