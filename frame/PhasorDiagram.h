// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ModuleState;
class WindowServices;

// The space-phasor diagram of one frame: at the first frame of a pass the phase labels and the
// winding-axis marks, then the vectors of the last frame erased, the three phase vectors, the
// locus dot and the resultant.
void drawPhasorDiagram(ModuleState &state, WindowServices &window);
