// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PassExport.h"

#include "DrawingSurface.h"
#include "QtWindowServices.h"
#include "SavedFile.h"
#include "Vornelik.h"
#include "analysis/DrawingExtent.h"
#include "app/Module1.h"
#include "base/GifFile.h"
#include "frame/Pacing.h"
#include "frame/ViewLayer.h"

#include <QApplication>
#include <QMenuBar>

#include <chrono>

namespace {

// The frames' pace on the display the animation is made for.
constexpr std::chrono::nanoseconds refreshPeriod{16'666'667};

} // namespace

QString exportPass(QtWindowServices &services, Module1 &module, const QString &path, Options::ExportFormat format)
{
    services.setWaitsEnabled(false);
    Vornelik *window = services.window();
    // The window as large as the picture with its views beside it, the wave and the
    // cross-section to its right, whatever the screen.
    const Size picture = Views::withViews(drawingExtent(window->fieldTexts()), services.views(), Views::Side::Right);
    const Twips twips = window->zoomedTwips();
    window->showNormal();
    window->resize(twips.toLogical(picture.width) + 1, twips.toLogical(picture.height) + 1
                       + window->menuBar()->sizeHint().height());
    for (int i = 0; i < 10 && window->surface()->drawing().width() < twips.toLogical(picture.width); ++i)
        QApplication::processEvents();

    module.Start_Click(0);
    module.animationPass();
    const int frames = std::max<int>(1, module.state.cyclesteps);
    if (format != Options::ExportFormat::Gif) {
        for (int frame = 1; frame < frames; ++frame)
            module.animationPass();
        return format == Options::ExportFormat::Png ? services.writePicture(path) : services.writeSvg(path, frames);
    }
    const GifPacing pacing(framePeriod(module.state.pausefactor, refreshPeriod));
    QImage shown = services.shownPicture();
    GifAnimation gif(shown.width(), shown.height());
    int pictures = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        if ((frame - 1) % pacing.step == 0) {
            gif.addFrame(RgbRows(shown).bytes(), pacing.hundredths(pictures++));
        }
        if (frame == frames)
            break;
        module.animationPass();
        shown = services.shownPicture();
    }
    return writeWhole(path, gif.file());
}
