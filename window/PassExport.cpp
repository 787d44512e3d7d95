// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PassExport.h"

#include "DrawingSurface.h"
#include "QtWindowServices.h"
#include "SavedFile.h"
#include "Vornelik.h"
#include "analysis/DrawingExtent.h"
#include "app/AnimatedPass.h"
#include "app/Module1.h"
#include "frame/Pacing.h"
#include "frame/ViewLayer.h"

#include <QApplication>
#include <QMenuBar>

#include <vector>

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

    if (format == Options::ExportFormat::Gif) {
        const QImage first = services.shownPicture();
        const PassRecorder recorder{{first.width(), first.height()},
                                    [&services](std::vector<std::uint8_t> &rgb) { rgbRows(services.shownPicture(), rgb); }};
        return writeWhole(path, animatedPass(module, displayRefresh, recorder));
    }
    module.Start_Click(0);
    module.animationPass();
    const int frames = std::max<int>(1, module.state.cyclesteps);
    for (int frame = 1; frame < frames; ++frame)
        module.animationPass();
    return format == Options::ExportFormat::Png ? services.writePicture(path) : services.writeSvg(path, frames);
}
