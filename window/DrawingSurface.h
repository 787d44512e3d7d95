#pragma once

#include "base/Colour.h"
#include "Twips.h"

#include <QImage>
#include <QLine>
#include <QList>
#include <QRegion>
#include <QWidget>

// The window's client area: what the program draws is kept in an image in device pixels, so a
// covered and uncovered window shows it again. The fixed lines of the layout are painted over
// the drawing, and the labels, as child widgets, over both.
class DrawingSurface : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingSurface(QColor background, QWidget *parent = nullptr);

    void setFixedLines(const QList<QLine> &linesInTwips);

    void clear();
    void drawLine(QPointF fromTwips, QPointF toTwips, QColor colour);
    void drawPoint(QPointF atTwips, QColor colour);
    // Repaints what changed since the last call, before returning.
    void present();

    // The drawing alone, in device pixels.
    const QImage &drawing() const { return m_image; }
    Twips twips() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void coverDeviceSize(QSize size);
    void markChanged(QRect deviceRect);
    void rasterizeFixedLines();

    QColor m_background;
    QImage m_image;
    QRegion m_changed;
    QList<QLine> m_fixedLinesInTwips;
    QRegion m_fixedLinePixels;
    double m_fixedLinesRatio = 0.0;
};
