// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ModuleState;
class WindowServices;

// Draws the frame of the current angle: the space-phasor diagram, the graph's chords, then the
// pause of the display speed.
void crtanje(ModuleState &state, WindowServices &window);
// The same without the pause.
void drawFrame(ModuleState &state, WindowServices &window);
