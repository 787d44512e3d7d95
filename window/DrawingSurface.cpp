// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingSurface.h"

#include "ImageRaster.h"
#include "base/Zoom.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A view's pixel on the layer: opaque, as QImage's premultiplied ARGB has it.
std::uint32_t layerPixel(Colour colour)
{
    return 0xFF000000u | (std::uint32_t(redOf(colour)) << 16) | (std::uint32_t(greenOf(colour)) << 8)
        | std::uint32_t(blueOf(colour));
}

QRect toDevice(const QRect &logical, double ratio)
{
    if (ratio == 1.0)
        return logical;
    const int left = int(std::floor(logical.left() * ratio));
    const int top = int(std::floor(logical.top() * ratio));
    const int right = int(std::ceil((logical.right() + 1) * ratio));
    const int bottom = int(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect toLogical(const QRect &device, double ratio)
{
    if (ratio == 1.0)
        return device;
    const int left = int(std::floor(device.left() / ratio));
    const int top = int(std::floor(device.top() / ratio));
    const int right = int(std::ceil((device.right() + 1) / ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

DrawingSurface::DrawingSurface(QColor background, double zoom, QWidget *parent)
    : QWidget(parent), m_background(background), m_zoom(zoom), m_thickness(lineThickness(zoom)),
      m_viewStrokes(layerPixel), m_wave(layerPixel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, m_background);
    setPalette(colours);
}

Twips DrawingSurface::twips() const
{
    return Twips(logicalDpiX(), devicePixelRatioF(), m_zoom);
}

// Asking the widget for its dots per inch and pixel ratio costs more than drawing a line: asked
// once a frame, until the frame is presented.
const Twips &DrawingSurface::frameTwips()
{
    if (!m_frameTwips)
        m_frameTwips = twips();
    return *m_frameTwips;
}

void DrawingSurface::setFixedLines(const QList<QLine> &linesInTwips)
{
    m_fixedLinesInTwips = linesInTwips;
    m_fixedLinesRatio = 0.0;
    update();
}

// The whole surface is repainted at the next event pump; what a frame draws meanwhile is
// repainted at once, from the same image.
void DrawingSurface::clear()
{
    m_image.fill(m_background);
    if (!m_views.isNull())
        m_views.fill(Qt::transparent);
    m_viewStrokes.forget();
    dropWavePanel();
    m_changed.clear();
    update();
}

void DrawingSurface::drawLine(QPointF fromTwips, QPointF toTwips, QColor colour)
{
    const Twips &scale = frameTwips();
    followDeviceRatio(scale.devicePixelRatio());
    markChanged(toQRect(rasterizeLine(pixelsOf(m_image), scale.toDevice(fromTwips.x(), fromTwips.y()),
                                      scale.toDevice(toTwips.x(), toTwips.y()), colour.rgb(), m_thickness)));
}

void DrawingSurface::drawPoint(QPointF atTwips, QColor colour)
{
    const Twips &scale = frameTwips();
    followDeviceRatio(scale.devicePixelRatio());
    markChanged(toQRect(
        rasterizePoint(pixelsOf(m_image), scale.toDevice(atTwips.x(), atTwips.y()), colour.rgb(), m_thickness)));
}

void DrawingSurface::drawViews(ViewSwitches views, Rect waveBoxTwips, bool waveOverPicture, const FieldTexts &texts,
                               double angle, PointF tipTwips)
{
    if (waveOverPicture != m_waveOverPicture) {
        m_waveOverPicture = waveOverPicture;
        dropWavePanel();
    }
    const Twips &scale = frameTwips();
    followDeviceRatio(scale.devicePixelRatio());
    if (!views.components) {
        dropViewLayer();
    } else {
        if (m_views.size() != m_image.size()) {
            m_views = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
            m_views.fill(Qt::transparent);
            m_viewStrokes.forget();
        }
        markChanged(m_viewStrokes.drawFrame(pixelsOf(m_views), scale, m_thickness, {true, false}, texts, angle,
                                            tipTwips, pixelsOf(m_image), m_background.rgb()));
    }
    if (!views.wave) {
        dropWavePanel();
        return;
    }
    markChanged(m_wave.drawFrame(scale, m_thickness, m_background.rgb(), waveBoxTwips, texts, angle, tipTwips));
}

void DrawingSurface::eraseViews()
{
    dropViewLayer();
    dropWavePanel();
}

// Taken off, the layer is not blended over every repaint while nothing stands on it.
void DrawingSurface::dropViewLayer()
{
    if (m_views.isNull())
        return;
    markChanged(m_viewStrokes.erase(pixelsOf(m_views)));
    m_views = QImage();
}

// What the panel covered shows the drawing again.
void DrawingSurface::dropWavePanel()
{
    if (const Rect covered = m_wave.drop(); !covered.isEmpty())
        markChanged(toQRect(covered));
}

QRect DrawingSurface::wavePanelRect() const
{
    return toQRect(m_wave.rect());
}

QImage DrawingSurface::wavePanel() const
{
    if (!m_wave.isShown())
        return {};
    const Rect place = m_wave.rect();
    return QImage(reinterpret_cast<const uchar *>(m_wave.data()), place.width, place.height,
                  qsizetype(place.width) * 4, QImage::Format_RGB32);
}

void DrawingSurface::markChanged(const std::vector<Rect> &deviceRects)
{
    for (const Rect &rect : deviceRects)
        markChanged(toQRect(rect));
}

void DrawingSurface::markChanged(QRect deviceRect)
{
    if (!deviceRect.isEmpty())
        m_changed.add(fromQRect(toLogical(deviceRect, m_imageRatio)));
}

void DrawingSurface::present()
{
    m_frameTwips.reset();
    if (m_changed.isEmpty())
        return;
    QRegion changed;
    for (const Rect &rect : m_changed.take())
        changed += toQRect(rect);
    repaint(changed);
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followDeviceRatio(devicePixelRatioF());
    coverDeviceSize(size() * devicePixelRatioF());
}

// A drawing made at one ratio would show at twice or half its size at another, and the erasing
// lines of the next frames would miss what it holds: it is cleared, and the animation draws on
// at the new scale.
void DrawingSurface::followDeviceRatio(double ratio)
{
    if (ratio == m_imageRatio)
        return;
    m_imageRatio = ratio;
    m_frameTwips.reset();
    m_image = QImage();
    m_views = QImage();
    m_viewStrokes.forget();
    m_wave.forget();
    m_changed.clear();
    coverDeviceSize(size() * ratio);
    update();
}

// The image only grows: shrinking the window and enlarging it again keeps the drawing.
void DrawingSurface::coverDeviceSize(QSize size)
{
    if (m_image.width() >= size.width() && m_image.height() >= size.height())
        return;
    QImage grown(size.expandedTo(m_image.size()), QImage::Format_RGB32);
    grown.fill(m_background);
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

void DrawingSurface::rasterizeFixedLines()
{
    const Twips scale = twips();
    m_fixedLinePixels = QRegion();
    for (const QLine &line : m_fixedLinesInTwips) {
        const Point a = nearestPixel(toCells(scale.toDevice(line.x1(), line.y1()), m_thickness));
        const Point b = nearestPixel(toCells(scale.toDevice(line.x2(), line.y2()), m_thickness));
        const auto plot = [this](int x, int y) {
            m_fixedLinePixels += QRect(x * m_thickness, y * m_thickness, m_thickness, m_thickness);
        };
        walkLine(a, b, plot);
        plot(b.x, b.y);
    }
    m_fixedLinesBounds = m_fixedLinePixels.boundingRect();
    m_fixedLinesRatio = scale.devicePixelRatio();
}

// The drawing in a rectangle with the wave's panel over it where the panel stands over the
// picture, opaque, in the scratch image's corner: where the drawing has drawn, it shows.
const QImage &DrawingSurface::composed(const QRect &device, const QImage &wavePanel, const QRect &wave)
{
    if (m_composed.width() < device.width() || m_composed.height() < device.height())
        m_composed = QImage(device.size().expandedTo(m_composed.size()), QImage::Format_RGB32);
    const std::uint32_t background = m_background.rgb();
    const QRect onWave = device.intersected(wave);
    for (int y = 0; y < device.height(); ++y) {
        const int row = device.top() + y;
        const auto *drawn = reinterpret_cast<const std::uint32_t *>(m_image.constScanLine(row)) + device.left();
        auto *out = reinterpret_cast<std::uint32_t *>(m_composed.scanLine(y));
        std::copy_n(drawn, device.width(), out);
        if (row < onWave.top() || row > onWave.bottom())
            continue;
        const auto *panel = reinterpret_cast<const std::uint32_t *>(wavePanel.constScanLine(row - wave.top()))
            - wave.left();
        for (int x = onWave.left(); x <= onWave.right(); ++x) {
            if (drawn[x - device.left()] == background)
                out[x - device.left()] = panel[x];
        }
    }
    return m_composed;
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    m_frameTwips.reset(); // a paint comes between frames, or after a move to another screen
    const double ratio = devicePixelRatioF();
    followDeviceRatio(ratio);
    if (m_image.size() != size() * ratio)
        coverDeviceSize(size() * ratio);
    if (m_fixedLinesRatio != ratio)
        rasterizeFixedLines();

    QPainter painter(this);
    const QColor lineColour = palette().color(QPalette::WindowText);
    const QRect wave = wavePanelRect();
    const QImage wavePanel = this->wavePanel();
    const auto logicalOf = [ratio](const QRect &device) {
        return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio);
    };
    for (const QRect &logical : event->region()) {
        const QRect device = toDevice(logical, ratio).intersected(m_image.rect());
        if (device.isEmpty())
            continue;
        const QRectF target = logicalOf(device);
        // Within a clip of one rectangle Qt copies the image's rows as they are; under the paint
        // event's clip of many, it blends them span by span, at three times the cost.
        painter.setClipRect(target);
        // Beside the picture the wave's panel stands over nothing drawn, and is copied as it is.
        if (wave.contains(device) && !m_waveOverPicture) {
            painter.drawImage(target, wavePanel, device.translated(-wave.topLeft()));
            continue;
        }
        if (!device.intersects(wave))
            painter.drawImage(target, m_image, device);
        else
            painter.drawImage(target, composed(device, wavePanel, wave), QRect(QPoint(), device.size()));
        // The components' layer is transparent wherever the drawing has drawn; the fixed lines
        // stand over both.
        if (!m_views.isNull())
            painter.drawImage(target, m_views, device);
        if (device.intersects(m_fixedLinesBounds)) {
            for (const QRect &run : m_fixedLinePixels.intersected(device))
                painter.fillRect(logicalOf(run), lineColour);
        }
    }
}
