// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames per second of the animation at display speeds 1 and 10, with the real pacing, against
// the refresh rate of the screen. Run on an X display (tools/benchmark.sh runs it under Xvfb).
#include "app/Module1.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class CountingWindow : public QtWindowServices
{
public:
    int presented = 0;

    void Present() override
    {
        QtWindowServices::Present();
        ++presented;
    }
};

double framesPerSecond(const char *brzina, double seconds)
{
    CountingWindow window;
    Module1 module(window);
    window.handleEventsWith(module);
    module.startUp();
    window.window()->field(Field::Brzina)->setText(QString::fromLatin1(brzina));
    module.Start_Click(0);

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) // settle
        module.animationPass();
    const int before = window.presented;
    clock.restart();
    while (clock.elapsed() < seconds * 1000)
        module.animationPass();
    return (window.presented - before) / (clock.nsecsElapsed() * 1e-9);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::printf("screen refresh rate: %.2f Hz\n", QGuiApplication::primaryScreen()->refreshRate());
    for (const char *brzina : {"1", "10"}) {
        std::vector<double> runs;
        for (int run = 0; run < 5; ++run)
            runs.push_back(framesPerSecond(brzina, 4.0));
        std::printf("Brzina %s: %.2f frames per second (median of %zu runs)\n", brzina, median(runs), runs.size());
    }
    return 0;
}
