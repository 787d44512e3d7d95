// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Processor time per frame on the real drawing surface, the waits turned off: the loop's pass
// with its event pump, the frame's drawing and the repaint of what changed.
#include "app/Module1.h"
#include "window/QtWindowServices.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QtWindowServices services;
    Module1 module(services);
    services.handleEventsWith(module);
    services.setWaitsEnabled(false);
    module.startUp();
    module.Start_Click(0);

    constexpr int passes = 10;
    constexpr int framesPerPass = 720;
    std::vector<double> perFrame;
    perFrame.reserve(passes * framesPerPass);
    for (int i = 0; i < passes * framesPerPass; ++i) {
        const double before = processorSeconds();
        module.animationPass();
        perFrame.push_back(processorSeconds() - before);
    }
    std::nth_element(perFrame.begin(), perFrame.begin() + perFrame.size() / 2, perFrame.end());
    std::printf("median processor time per frame: %.1f us over %zu frames\n", perFrame[perFrame.size() / 2] * 1e6,
                perFrame.size());
    return 0;
}
