// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crtanje.h"

#include "CurrentGraph.h"
#include "layout/FrameGeometry.h"
#include "Pacing.h"
#include "PhasorDiagram.h"
#include "base/ModuleState.h"
#include "base/WindowServices.h"

// Stores the diagram and graph origins in the shared state, draws the diagram, chords and views in
// that order, and presents them. The pause comes last, so the wait falls after the frame has been
// presented.
void crtanje(ModuleState &state, WindowServices &window)
{
    drawFrame(state, window);
    pauseForDisplaySpeed(state, window);
}

void drawFrame(ModuleState &state, WindowServices &window)
{
    state.xs = FrameGeometry::diagramX;
    state.ys = FrameGeometry::diagramY;
    state.x0 = FrameGeometry::graphX;
    state.y0 = FrameGeometry::graphY;
    drawPhasorDiagram(state, window);
    drawCurrentChords(state, window);
    // xr and yr are narrowed to float for this call.
    window.DrawViews(state.angle, float(state.xr), float(state.yr));
    window.Present();
}
