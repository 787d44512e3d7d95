// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PassExport.h"

#include "DrawingSurface.h"
#include "QtWindowServices.h"
#include "Vornelik.h"
#include "analysis/DrawingExtent.h"
#include "app/Module1.h"
#include "base/GifFile.h"
#include "frame/Pacing.h"
#include "frame/ViewLayer.h"

#include <QApplication>
#include <QMenuBar>
#include <QSaveFile>

#include <chrono>
#include <span>
#include <vector>

namespace {

// The frames' pace on the display the animation is made for.
constexpr std::chrono::nanoseconds refreshPeriod{16'666'667};

// The picture's rows of RGB, without padding; copied only where Qt pads its rows.
class Rgb
{
public:
    explicit Rgb(const QImage &picture) : m_image(picture.convertToFormat(QImage::Format_RGB888))
    {
        const std::size_t row = std::size_t(m_image.width()) * 3;
        if (std::size_t(m_image.bytesPerLine()) == row) {
            m_bytes = {m_image.constBits(), row * std::size_t(m_image.height())};
            return;
        }
        m_copy.reserve(row * std::size_t(m_image.height()));
        for (int y = 0; y < m_image.height(); ++y)
            m_copy.insert(m_copy.end(), m_image.constScanLine(y), m_image.constScanLine(y) + row);
        m_bytes = m_copy;
    }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }

private:
    QImage m_image;
    std::vector<std::uint8_t> m_copy;
    std::span<const std::uint8_t> m_bytes;
};

QString write(const QString &path, const std::string &file)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.data(), qint64(file.size())) != qint64(file.size())
        || !out.commit())
        return out.errorString();
    return {};
}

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
            gif.addFrame(Rgb(shown).bytes(), pacing.hundredths(pictures++));
        }
        if (frame == frames)
            break;
        module.animationPass();
        shown = services.shownPicture();
    }
    return write(path, gif.file());
}
