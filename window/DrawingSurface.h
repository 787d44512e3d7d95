// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ChangedArea.h"
#include "base/Colour.h"
#include "base/FieldTexts.h"
#include "base/Twips.h"
#include "base/ViewSwitches.h"
#include "frame/ViewPanels.h"
#include "window/QtGeometry.h"

#include <QImage>
#include <QLine>
#include <QList>
#include <QRegion>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// The window's client area: what the program draws is kept in an image in device pixels, so a
// covered and uncovered window shows it again. Moved to a screen of another device pixel ratio,
// it clears the drawing: nothing drawn at the old scale remains. The fixed lines of the layout are painted over
// the drawing, and the labels, as child widgets, over both.
class DrawingSurface : public QWidget
{
    Q_OBJECT

public:
    // At a zoom the drawing is enlarged, its lines and dots thickened to match.
    explicit DrawingSurface(QColor background, double zoom = 1.0, QWidget *parent = nullptr);

    void setFixedLines(const QList<QLine> &linesInTwips);

    void clear();
    // The projector profile switched: the background and the lines' thickness follow, and the
    // picture is cleared.
    void followProjector(QColor background);
    void drawLine(QPointF fromTwips, QPointF toTwips, QColor colour);
    void drawPoint(QPointF atTwips, QColor colour);
    // Repaints what changed since the last call, before returning.
    void present();

    // The views of the frame at `angle` over the drawing, in a layer of their own: they replace
    // the views of the last frame drawn, and leave the drawing itself untouched. The boxes of the
    // wave and the cross-section may stand over the picture, where the client area has no room
    // beside it. The rotor, where it is given, turns in the cross-section; the reference frames
    // draw the pass so far as `trace` holds it.
    void drawViews(ViewSwitches views, const Views::ViewBoxes &boxes, bool overPicture, const Views::FrameRecord &frame,
                   const Rotor::State *rotor = nullptr, const ReferenceFrames::Trace *trace = nullptr);
    void eraseViews();

    // The drawing alone, in device pixels.
    const QImage &drawing() const { return m_image; }
    // The components' layer, transparent where they are not; null while they are off.
    const QImage &viewLayer() const { return m_views; }
    // A view's panel, opaque, and where it stands in device pixels; null while the view is off.
    QImage panel(VornelikLayout::ViewOf view) const { return panelImage(*m_panels.of(view)); }
    QRect panelRect(VornelikLayout::ViewOf view) const { return toQRect(m_panels.of(view)->rect()); }
    // The same for the two views with panels, as tests ask for them.
    QImage wavePanel() const { return panel(VornelikLayout::ViewOf::Wave); }
    QRect wavePanelRect() const { return panelRect(VornelikLayout::ViewOf::Wave); }
    QImage crossSectionPanel() const { return panel(VornelikLayout::ViewOf::CrossSection); }
    QRect crossSectionPanelRect() const { return panelRect(VornelikLayout::ViewOf::CrossSection); }
    Twips twips() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Twips &frameTwips();
    void followDeviceRatio(double ratio);
    void coverDeviceSize(QSize size);
    void markChanged(QRect deviceRect);
    void rasterizeFixedLines();

    void markChanged(const std::vector<Rect> &deviceRects);
    static QImage panelImage(const Views::Panel &panel);
    const QImage &composed(const QRect &device);
    const QImage &shownPicture() const;
    QImage composedWithViews() const;
    Beneath beneathViews();
    void dropViewLayer();
    void dropPanels();

    QColor m_background;
    double m_zoom;
    int m_thickness;
    std::optional<Twips> m_frameTwips;
    QImage m_image;
    double m_imageRatio = 0.0; // the device pixel ratio the image is drawn at
    ChangedArea m_changed; // in logical pixels
    // Where the widgets over the drawing stand, which a repaint reaching them paints again: the
    // changed rectangles are not joined across them. Found again when one moves, shows or hides.
    std::vector<Rect> m_widgetPlaces;
    bool m_widgetsMoved = true;
    QList<QLine> m_fixedLinesInTwips;
    QRegion m_fixedLinePixels;
    QRect m_fixedLinesBounds; // of the region, to pass over it quickly
    double m_fixedLinesRatio = 0.0;
    // The components' layer, as large as the drawing; there while they are shown, and with it the
    // picture as it shows, the drawing with the layer over it, which the layer and the drawing
    // keep in step as they draw: a repaint copies it, with nothing to blend.
    QImage m_views;
    QImage m_shown;
    std::vector<std::ptrdiff_t> m_drawnSinceViews; // the drawing's pixels set since, for the layer
    Views::Layer m_viewStrokes;
    // The panels beside the picture: repainted, where they changed, by a plain copy.
    Views::Panels m_panels;
    bool m_panelsOverPicture = false;
    QImage m_composed; // scratch, for a repaint where the views stand over the drawing
};
