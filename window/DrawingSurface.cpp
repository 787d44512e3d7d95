// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingSurface.h"

#include "base/Projector.h"

#include "ImageRaster.h"
#include "base/Zoom.h"

#include <QChildEvent>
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

// The logical pixels a rectangle of device pixels touches, or those that lie wholly within it.
enum class Pixels { Touched, Whole };

QRect toLogical(const QRect &device, double ratio, Pixels pixels = Pixels::Touched)
{
    if (ratio == 1.0)
        return device;
    const bool whole = pixels == Pixels::Whole;
    const auto from = [&](double at) { return int(whole ? std::ceil(at) : std::floor(at)); };
    const auto to = [&](double at) { return int(whole ? std::floor(at) : std::ceil(at)); };
    return QRect(QPoint(from(device.left() / ratio), from(device.top() / ratio)),
                 QPoint(to((device.right() + 1) / ratio) - 1, to((device.bottom() + 1) / ratio) - 1));
}

} // namespace

DrawingSurface::DrawingSurface(QColor background, double zoom, QWidget *parent)
    : QWidget(parent), m_background(background), m_zoom(zoom), m_thickness(Projector::thickness(lineThickness(zoom))),
      m_viewStrokes(layerPixel), m_panels(layerPixel)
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

void DrawingSurface::followProjector(QColor background)
{
    m_background = background;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, m_background);
    setPalette(colours);
    m_thickness = Projector::thickness(lineThickness(m_zoom));
    m_fixedLinesRatio = 0.0;
    dropViewLayer();
    clear();
}

// The whole surface is repainted at the next event pump; what a frame draws meanwhile is
// repainted at once, from the same image.
void DrawingSurface::clear()
{
    m_image.fill(m_background);
    if (!m_views.isNull()) {
        m_views.fill(Qt::transparent);
        m_shown.fill(m_background);
    }
    m_drawnSinceViews.clear();
    m_viewStrokes.forget();
    dropPanels();
    m_changed.clear();
    update();
}

void DrawingSurface::drawLine(QPointF fromTwips, QPointF toTwips, QColor colour)
{
    const Twips &scale = frameTwips();
    followDeviceRatio(scale.devicePixelRatio());
    const PointF from = scale.toDevice(fromTwips.x(), fromTwips.y()), to = scale.toDevice(toTwips.x(), toTwips.y());
    markChanged(toQRect(m_shown.isNull()
                            ? rasterizeLine(pixelsOf(m_image), from, to, colour.rgb(), m_thickness)
                            : rasterizeLine(pixelsOf(m_image), from, to, colour.rgb(), m_thickness, beneathViews())));
}

void DrawingSurface::drawPoint(QPointF atTwips, QColor colour)
{
    const Twips &scale = frameTwips();
    followDeviceRatio(scale.devicePixelRatio());
    const PointF at = scale.toDevice(atTwips.x(), atTwips.y());
    markChanged(toQRect(m_shown.isNull() ? rasterizePoint(pixelsOf(m_image), at, colour.rgb(), m_thickness)
                                         : rasterizePoint(pixelsOf(m_image), at, colour.rgb(), m_thickness, beneathViews())));
}

// The drawing under the views' layer shows in the picture wherever the layer is transparent.
Beneath DrawingSurface::beneathViews()
{
    return {reinterpret_cast<const std::uint32_t *>(m_views.constBits()), reinterpret_cast<std::uint32_t *>(m_shown.bits()),
            &m_drawnSinceViews};
}

void DrawingSurface::drawViews(ViewSwitches views, const Views::ViewBoxes &boxes, bool overPicture,
                               const Views::FrameRecord &frame, const Rotor::State *rotor,
                               const ReferenceFrames::Trace *trace)
{
    if (overPicture != m_panelsOverPicture) {
        m_panelsOverPicture = overPicture;
        dropPanels();
    }
    const Twips &scale = frameTwips();
    followDeviceRatio(scale.devicePixelRatio());
    const ViewSwitches overDiagram = Views::overDiagram(views);
    if (!overDiagram.any()) {
        dropViewLayer();
    } else {
        if (m_views.size() != m_image.size()) {
            m_views = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
            m_views.fill(Qt::transparent);
            m_viewStrokes.forget();
        }
        if (m_shown.isNull())
            m_shown = composedWithViews();
        markChanged(m_viewStrokes.drawFrame(pixelsOf(m_views), scale, m_thickness, overDiagram, frame.texts,
                                            frame.angle, frame.tip, pixelsOf(m_image), m_background.rgb(), trace,
                                            {pixelsOf(m_shown), m_drawnSinceViews}));
        m_drawnSinceViews.clear();
    }
    markChanged(m_panels.drawFrame(scale, m_thickness, m_background.rgb(), boxes, views, frame, rotor, trace));
}

void DrawingSurface::eraseViews()
{
    dropViewLayer();
    dropPanels();
}

// Taken off, the layer is not blended over every repaint while nothing stands on it.
void DrawingSurface::dropViewLayer()
{
    if (m_views.isNull())
        return;
    markChanged(m_viewStrokes.erase(pixelsOf(m_views)));
    m_views = QImage();
    m_shown = QImage();
    m_drawnSinceViews.clear();
}

// What the panels covered shows the drawing again.
void DrawingSurface::dropPanels()
{
    markChanged(m_panels.drop());
}

QImage DrawingSurface::panelImage(const Views::Panel &panel)
{
    if (!panel.isShown())
        return {};
    const Rect place = panel.rect();
    return QImage(reinterpret_cast<const uchar *>(panel.data()), place.width, place.height,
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
    if (m_widgetsMoved) {
        m_widgetPlaces.clear();
        for (const QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(this))
                m_widgetPlaces.push_back(fromQRect(child->geometry()));
        }
        m_widgetsMoved = false;
    }
    QRegion changed;
    for (const Rect &rect : m_changed.take(m_widgetPlaces))
        changed += toQRect(rect);
    repaint(changed);
}

void DrawingSurface::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    m_widgetsMoved = true;
}

bool DrawingSurface::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        m_widgetsMoved = true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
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
    m_shown = QImage();
    m_viewStrokes.forget();
    m_panels.forget();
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
    // The layer keeps its size until the next frame makes it anew; until then it is blended over
    // the drawing as it stands.
    m_shown = QImage();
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

const QImage &DrawingSurface::shownPicture() const
{
    return m_shown.isNull() ? m_image : m_shown;
}

// The drawing with the views' layer over it, of one size.
QImage DrawingSurface::composedWithViews() const
{
    QImage picture = m_image.copy();
    for (int y = 0; y < picture.height(); ++y) {
        const auto *views = reinterpret_cast<const std::uint32_t *>(m_views.constScanLine(y));
        auto *out = reinterpret_cast<std::uint32_t *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (views[x] != 0)
                out[x] = views[x];
        }
    }
    return picture;
}

// The picture in a rectangle with the panels over it where they stand over the picture, opaque,
// in the scratch image's corner: where the drawing has drawn, or the views, it shows.
const QImage &DrawingSurface::composed(const QRect &device)
{
    if (m_composed.width() < device.width() || m_composed.height() < device.height())
        m_composed = QImage(device.size().expandedTo(m_composed.size()), QImage::Format_RGB32);
    const QImage &picture = shownPicture();
    for (int y = 0; y < device.height(); ++y) {
        const auto *drawn = reinterpret_cast<const std::uint32_t *>(picture.constScanLine(device.top() + y))
            + device.left();
        std::copy_n(drawn, device.width(), reinterpret_cast<std::uint32_t *>(m_composed.scanLine(y)));
    }
    const std::uint32_t background = m_background.rgb();
    for (const Views::Panel *panel : m_panels.all()) {
        const QRect place = toQRect(panel->rect());
        const QRect on = device.intersected(place);
        for (int row = on.top(); row <= on.bottom() && !on.isEmpty(); ++row) {
            const auto *drawn = reinterpret_cast<const std::uint32_t *>(m_image.constScanLine(row));
            const auto *views = m_shown.isNull() ? nullptr
                                                 : reinterpret_cast<const std::uint32_t *>(m_views.constScanLine(row));
            const std::uint32_t *panelRow = panel->data() + std::ptrdiff_t(row - place.top()) * place.width()
                - place.left();
            auto *out = reinterpret_cast<std::uint32_t *>(m_composed.scanLine(row - device.top())) - device.left();
            for (int x = on.left(); x <= on.right(); ++x) {
                if (drawn[x] == background && (!views || views[x] == 0))
                    out[x] = panelRow[x];
            }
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
    std::vector<QRect> panelRects;
    std::vector<QImage> panelImages;
    panelRects.reserve(m_panels.all().size());
    panelImages.reserve(m_panels.all().size());
    for (const Views::Panel *panel : m_panels.all()) {
        panelRects.push_back(toQRect(panel->rect()));
        panelImages.push_back(panelImage(*panel));
    }
    const auto logicalOf = [ratio](const QRect &device) {
        return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio);
    };
    // An image's part onto device pixels, clipped to them; at a ratio of 1 in whole pixels, which
    // spares Qt the clip's path and the image's scaling.
    const auto copy = [&](const QRect &device, const QImage &image, const QRect &from) {
        if (ratio == 1.0) {
            painter.setClipRect(device);
            painter.drawImage(device.topLeft(), image, from);
            return;
        }
        const QRectF target = logicalOf(device);
        painter.setClipRect(target);
        painter.drawImage(target, image, from);
    };
    // The drawing with the views over it, as they are kept composed while they are shown; but
    // for a layer of the drawing's former size, which is blended over it where its strokes stand.
    const QImage &picture = shownPicture();
    const QRect blended = m_shown.isNull() && !m_views.isNull() ? toQRect(m_viewStrokes.drawn()) : QRect();
    QRegion rest = event->region();
    // Beside the picture a panel stands over nothing drawn, and is copied as it is: the region's
    // part over it in as few rectangles as it takes, whatever bands the rest of the region cuts
    // across it. Within a clip of one rectangle Qt copies the image's rows as they are; under the
    // paint event's clip of many, it blends them span by span, at three times the cost.
    for (std::size_t i = 0; i < panelRects.size() && !m_panelsOverPicture; ++i) {
        if (panelImages[i].isNull())
            continue;
        const QRect inner = toLogical(panelRects[i], ratio, Pixels::Whole);
        for (const QRect &logical : rest.intersected(inner)) {
            const QRect device = toDevice(logical, ratio).intersected(panelRects[i]);
            copy(device, panelImages[i], device.translated(-panelRects[i].topLeft()));
        }
        rest -= inner;
    }
    for (const QRect &logical : rest) {
        const QRect device = toDevice(logical, ratio).intersected(m_image.rect());
        if (device.isEmpty())
            continue;
        if (std::none_of(panelRects.begin(), panelRects.end(),
                         [&](const QRect &panel) { return panel.intersects(device); }))
            copy(device, picture, device);
        else
            copy(device, composed(device), QRect(QPoint(), device.size()));
        if (const QRect under = device.intersected(blended); !under.isEmpty())
            painter.drawImage(logicalOf(under), m_views, under);
        // The fixed lines stand over the drawing and the views.
        if (device.intersects(m_fixedLinesBounds)) {
            for (const QRect &run : m_fixedLinePixels.intersected(device))
                painter.fillRect(logicalOf(run), lineColour);
        }
    }
}
