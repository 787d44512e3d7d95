// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/GifFile.h"
#include "base/Geometry.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Module1;

// One pass of the animation as a GIF that loops, at the pace of a display refreshed every
// `refresh`: the module, started up on its window, is started and draws every frame of the pass;
// at the frames the GIF keeps, `picture` puts the window's picture as it shows, RGB rows of
// `size`, into the buffer it is given, the same at every frame, and `progress` then hears of the
// frames drawn and of the pass's frames. Before each frame, `goOn` may give the pass up.
struct PassRecorder
{
    Size size;
    std::function<void(std::vector<std::uint8_t> &rgb)> picture;
    std::function<void(int drawn, int frames)> progress = [](int, int) {};
    std::function<bool()> goOn = [] { return true; };
    // The pass's first frames only, where this is not 0: up to an angle.
    int frames = 0;
};
// The file's bytes to `sink` as they are made, a frame at a time; false where the pass was
// given up, and its file then left unended.
bool animatedPass(Module1 &module, std::chrono::nanoseconds refresh, const PassRecorder &recorder,
                  const GifAnimation::Sink &sink);
// The whole file.
std::string animatedPass(Module1 &module, std::chrono::nanoseconds refresh, const PassRecorder &recorder);
