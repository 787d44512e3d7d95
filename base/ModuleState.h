// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <cstdint>

// The state of the code module, shared by Main, the handlers and the frame routine.
struct ModuleState
{
    // Grows without bound while no wrap comes; 64 bits keep it exact for any lecture.
    std::int64_t angle = 0;
    std::int16_t step = 0;
    int running = 0;
    // A running animation held at its frame: nothing is drawn until it goes on or is stepped.
    bool paused = false;
    std::int16_t cyclesteps = 0;
    double pi = 0.0;

    Colour backcolor = 0;
    Colour green = 0;
    Colour red = 0;
    Colour blue = 0;

    std::int32_t pausefactor = 0;

    // Centre of the diagram and origin of the graph, set at every frame.
    int xs = 0;
    int ys = 0;
    int x0 = 0;
    int y0 = 0;

    // Tips of the vectors the last frame drew; the next frame erases them.
    double ya = 0.0;
    double xb = 0.0;
    double yb = 0.0;
    double xc = 0.0;
    double yc = 0.0;
    double xr = 0.0;
    double yr = 0.0;
};
