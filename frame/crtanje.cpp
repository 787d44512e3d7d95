// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crtanje.h"

#include "CurrentGraph.h"
#include "Pacing.h"
#include "PhasorDiagram.h"
#include "base/ModuleState.h"
#include "base/WindowServices.h"

void crtanje(ModuleState &state, WindowServices &window)
{
    state.xs = 6960;
    state.ys = 6500;
    state.x0 = 4656;
    state.y0 = 2000;
    drawPhasorDiagram(state, window);
    drawCurrentChords(state, window);
    window.Present();
    pauseForDisplaySpeed(state, window);
}
