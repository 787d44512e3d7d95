// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wall time and size of what the window saves, with every view on at the end of a pass of the
// default fields (720 frames): the picture as PNG and as SVG, and the pass as a GIF, drawn again
// as --export draws it. Usage: export_bench [folder], offscreen.
#include "app/Module1.h"
#include "window/PassExport.h"
#include "window/QtWindowServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

void report(const char *what, qint64 milliseconds, const QString &path)
{
    std::printf("%s: %lld ms, %.0f kB\n", what, static_cast<long long>(milliseconds),
                double(QFileInfo(path).size()) / 1000);
}

// The window with every view and the rotor on, the module started up on it.
struct Opened
{
    Opened()
    {
        OpeningState opening;
        opening.views = {.components = true, .wave = true, .crossSection = true, .rotor = true};
        services.setOpeningState(opening);
        services.handleEventsWith(module);
        services.setWaitsEnabled(false);
        module.startUp();
    }
    QtWindowServices services;
    Module1 module{services};
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    {
        Opened opened;
        opened.module.Start_Click(0);
        for (int frame = 0; frame < 720; ++frame)
            opened.module.animationPass();
        QElapsedTimer timer;
        const QString png = folder + QStringLiteral("/export_bench.png");
        timer.start();
        opened.services.writePicture(png);
        report("the picture as PNG", timer.elapsed(), png);
        const QString svg = folder + QStringLiteral("/export_bench.svg");
        timer.start();
        opened.services.writeSvg(svg, opened.services.framesShown());
        report("the picture as SVG", timer.elapsed(), svg);
    }
    Opened opened;
    const QString gif = folder + QStringLiteral("/export_bench.gif");
    QElapsedTimer timer;
    timer.start();
    exportPass(opened.services, opened.module, gif, Options::ExportFormat::Gif);
    report("the pass as GIF", timer.elapsed(), gif);
    return 0;
}
