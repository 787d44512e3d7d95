// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Processor time per frame on the real drawing surface, the waits turned off: the loop's pass
// with its event pump, the frame's drawing and the repaint of what changed; with the views off
// as specified, then with the components and the wave on, then with every view on. Last, the time
// a go-to takes, which draws the pass again up to its angle: a slider scrubbing a pass of five
// periods with every view on. Between them, every view with a winding of the most slots.
#include "app/Module1.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <chrono>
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

double medianFrame(Module1 &module)
{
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
    module.Stop_Click();
    std::nth_element(perFrame.begin(), perFrame.begin() + perFrame.size() / 2, perFrame.end());
    return perFrame[perFrame.size() / 2];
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

    const double specified = medianFrame(module);
    std::printf("median processor time per frame: %.1f us over 7200 frames\n", specified * 1e6);
    // As a teacher shows the views: the window enlarged to a full-HD screen, which holds the wave
    // beside the picture (at its first size the wave would stand over it, in the window's corner).
    // The offscreen platform's screen is 800 × 600, which a maximised window keeps to.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->showNormal();
        window->resize(1920, 1080);
    }
    QApplication::processEvents();
    services.setViews({true, true});
    std::printf("with both views on, the window 1920x1080: %.1f us over 7200 frames\n", medianFrame(module) * 1e6);
    // The cross-section beside them, below the wave: with one pole pair, and with the most arrows
    // and coil sides.
    for (const int polePairs : {fewestPolePairs, mostPolePairs}) {
        services.setViews({.components = true, .wave = true, .crossSection = true, .polePairs = polePairs});
        const double every = medianFrame(module);
        std::printf("with every view on, %d pole pairs: %.1f us over 7200 frames, %.2f times the specified frame\n",
                    polePairs, every * 1e6, every / specified);
        // The rotor turning in the cross-section, its torque-speed panel under it.
        services.setViews(
            {.components = true, .wave = true, .crossSection = true, .rotor = true, .polePairs = polePairs});
        const double rotor = medianFrame(module);
        std::printf("and the rotor, %d pole pairs: %.1f us over 7200 frames, %+.1f %% on every view\n", polePairs,
                    rotor * 1e6, (rotor / every - 1) * 100);
    }
    // The reference frames beside every view: their axes in the diagram, their curves over the pass.
    for (const int polePairs : {fewestPolePairs, mostPolePairs}) {
        services.setViews(
            {.components = true, .wave = true, .crossSection = true, .polePairs = polePairs, .frames = true});
        std::printf("with every view on and the reference frames, %d pole pairs: %.1f us over 7200 frames\n", polePairs,
                    medianFrame(module) * 1e6);
    }
    // A winding in slots, the most of them: its staircases, its slots and its harmonics' strip.
    {
        ViewSwitches views{.components = true, .wave = true, .crossSection = true, .polePairs = mostPolePairs};
        views.winding = {WindingLayout::mostSlots, 10};
        services.setViews(views);
        std::printf("with every view on, 4 pole pairs and q = 4: %.1f us over 7200 frames\n", medianFrame(module) * 1e6);
    }
    // Scrubbing: the go-to's wall time, at angles spread over the pass, in an order that jumps
    // forward and back.
    services.window()->field(Field::Duljina)->setText(QStringLiteral("5"));
    module.Start_Click(0);
    module.animationPass();
    module.Pause_Click();
    std::vector<double> goTos;
    for (int i = 0; i < 40; ++i) {
        const int angle = (i * 997) % 1800;
        const auto before = std::chrono::steady_clock::now();
        module.GoTo_Click(angle);
        QApplication::processEvents();
        goTos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    }
    std::sort(goTos.begin(), goTos.end());
    std::printf("a go-to in a pass of five periods, every view and the rotor: median %.1f ms, longest %.1f ms\n",
                goTos[goTos.size() / 2] * 1e3, goTos.back() * 1e3);
    return 0;
}
