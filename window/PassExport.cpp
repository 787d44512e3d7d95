// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PassExport.h"

#include "DrawingSurface.h"
#include "QtWindowServices.h"
#include "SavedFile.h"
#include "TerminationSignals.h"
#include "Vornelik.h"
#include "app/AnimatedPass.h"
#include "app/Module1.h"
#include "frame/Pacing.h"
#include "frame/ViewLayer.h"

#include <QApplication>
#include <QMenuBar>

#include <vector>

// Sizes the window to the picture, then runs one pass in one of three ways. A GIF is recorded
// frame by frame into the file; with an opening angle, the module goes straight to it; otherwise
// the pass is stepped to its end. The last two write a single picture from what the window then
// holds.
QString exportPass(QtWindowServices &services, Module1 &module, const QString &path, Options::ExportFormat format,
                   const std::function<void(int drawn, int frames)> &progress)
{
    // Present and Pause then return without sleeping, so the pass runs as fast as it can be drawn.
    services.setWaitsEnabled(false);
    Vornelik *window = services.window();
    // The window as large as the picture with its views beside it, the wave and the
    // cross-section to its right, whatever the screen.
    const ViewSwitches &views = services.views();
    const Size picture = Views::withViews(Views::pictureExtent(window->fieldTexts(), views), views, Views::Side::Right);
    const Twips twips = window->zoomedTwips();
    window->showNormal();
    window->resize(twips.toLogical(picture.width) + 1, twips.toLogical(picture.height) + 1
                       + window->menuBar()->sizeHint().height());
    // The new size reaches the surface through events; ten rounds at most, so a window that stays
    // smaller cannot hang the export.
    for (int i = 0; i < 10 && window->surface()->drawing().width() < twips.toLogical(picture.width); ++i)
        QApplication::processEvents();

    const auto interrupted = [] { return TerminationSignals::received() != 0; };
    if (format == Options::ExportFormat::Gif) {
        // Written as it is made: memory stays that of a frame, however long the pass.
        SavedFile file(path);
        if (!file.error().isEmpty())
            return file.error();
        // Taken before the pass runs, as its size becomes that of the recorder's frames.
        const QImage first = services.shownPicture();
        PassRecorder recorder{{first.width(), first.height()},
                              [&services](std::vector<std::uint8_t> &rgb) { rgbRows(services.shownPicture(), rgb); }};
        recorder.goOn = [&] { return !interrupted() && file.error().isEmpty(); };
        recorder.progress = progress;
        // The fraction is cut before one is added: an angle of 90.7 gives 91 frames.
        if (const std::optional<double> angle = services.openingAngle())
            recorder.frames = int(*angle) + 1;
        // Committed only when the pass reports success; the error is read afterwards, so a failing
        // commit is returned too.
        if (animatedPass(module, displayRefresh, recorder, [&file](std::string_view bytes) { file.write(bytes); }))
            file.commit();
        return file.error();
    }
    // At an angle: the pass up to it, drawn at once.
    if (const std::optional<double> angle = services.openingAngle()) {
        module.GoTo_Click(*angle);
        if (module.state.running != 1)
            return {};
        const int frames = int(module.state.angle);
        return format == Options::ExportFormat::Png ? services.writePicture(path) : services.writeSvg(path, frames);
    }
    module.Start_Click(0);
    module.animationPass();
    // The call above was frame 1, so with 360 steps the loop makes 359 more and progress hears 2
    // to 360. A count of zero is held at one frame.
    const int frames = std::max<int>(1, module.state.cyclesteps);
    for (int frame = 1; frame < frames && !interrupted(); ++frame) {
        module.animationPass();
        progress(frame + 1, frames);
    }
    // The loop also ends on a signal, and a part of a pass must not replace the file.
    if (interrupted())
        return {};
    return format == Options::ExportFormat::Png ? services.writePicture(path) : services.writeSvg(path, frames);
}
