// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ImageRaster.h"

#include <QRandomGenerator>
#include <QRegion>
#include <QTest>

// Lines and dots drawn thick for a zoom: the thin picture enlarged, with the same rules.
class ThickLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void thickLineIsTheThinOneEnlarged_data();
    void thickLineIsTheThinOneEnlarged();
    void erasingLeavesOnlyTheDot_data();
    void erasingLeavesOnlyTheDot();
    void coverHoldsEveryPixel_data();
    void coverHoldsEveryPixel();
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb ink = 0xFF000000;

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

QPointF randomPoint(QRandomGenerator &random, QSizeF within)
{
    // A quarter of the ends fall outside the image, where clipping has its say.
    return QPointF(random.bounded(1.5) * within.width() - within.width() / 4,
                   random.bounded(1.5) * within.height() - within.height() / 4);
}

QRect inkedRect(const QImage &image)
{
    QRect rect;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                rect |= QRect(x, y, 1, 1);
        }
    }
    return rect;
}

void addThicknesses()
{
    QTest::addColumn<int>("thickness");
    for (int thickness : {2, 3, 4})
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(thickness))) << thickness;
}

} // namespace

void ThickLinesTest::thickLineIsTheThinOneEnlarged_data()
{
    addThicknesses();
}

// On an image that is a whole number of cells, a thick line sets exactly the cells whose thin
// line sets pixels, all within the rectangle it returns for the repaint.
void ThickLinesTest::thickLineIsTheThinOneEnlarged()
{
    QFETCH(int, thickness);
    const QSize cells(60, 45);
    QRandomGenerator random(thickness);
    for (int trial = 0; trial < 500; ++trial) {
        const QPointF from = randomPoint(random, cells * thickness);
        const QPointF to = randomPoint(random, cells * thickness);
        QImage thin = blank(cells);
        rasterizeLine(thin, toCells(from, thickness), toCells(to, thickness), ink);
        QImage thick = blank(cells * thickness);
        const QRect returned = rasterizeLine(thick, from, to, ink, thickness);
        QCOMPARE(thick, thin.scaled(cells * thickness, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QVERIFY(returned.contains(inkedRect(thick)) || inkedRect(thick).isNull());
    }
}

void ThickLinesTest::erasingLeavesOnlyTheDot_data()
{
    addThicknesses();
}

// The locus's rule: a dot at the end of a line, the line, the line again in the background
// colour; only the dot remains, on images that are not a whole number of cells too.
void ThickLinesTest::erasingLeavesOnlyTheDot()
{
    QFETCH(int, thickness);
    QRandomGenerator random(100 + thickness);
    for (int trial = 0; trial < 2000; ++trial) {
        const QSize size(150 + int(random.bounded(thickness)), 110 + int(random.bounded(thickness)));
        const QPointF from = randomPoint(random, size);
        const QPointF to = randomPoint(random, size);
        QImage onlyDot = blank(size);
        rasterizePoint(onlyDot, to, ink, thickness);
        QImage image = blank(size);
        rasterizePoint(image, to, ink, thickness);
        rasterizeLine(image, from, to, 0xFF008000, thickness);
        rasterizeLine(image, from, to, background, thickness);
        QVERIFY2(image == onlyDot, qPrintable(QStringLiteral("from (%1, %2) to (%3, %4)")
                                                  .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

void ThickLinesTest::coverHoldsEveryPixel_data()
{
    addThicknesses();
}

// What is repainted after a line holds every pixel it set, and for long diagonal lines far less
// than the line's bounding rectangle; ends may lie far off the image.
void ThickLinesTest::coverHoldsEveryPixel()
{
    QFETCH(int, thickness);
    QRandomGenerator random(300 + thickness);
    const QSize size(900, 700);
    qint64 covered = 0;
    qint64 bounding = 0;
    for (int trial = 0; trial < 150; ++trial) {
        const double spread = trial % 10 == 0 ? 50000 : 1;
        const QPointF from = randomPoint(random, QSizeF(size) * spread)
            - QPointF(size.width(), size.height()) * (spread - 1) / 2;
        const QPointF to = randomPoint(random, size);
        QImage image = blank(size);
        const QRect bounds = rasterizeLine(image, from, to, ink, thickness);
        QRegion cover;
        for (const Rect &piece : lineCover(fromQPointF(from), fromQPointF(to), thickness,
                                           Rect{bounds.x(), bounds.y(), bounds.width(), bounds.height()})) {
            QVERIFY(bounds.contains(toQRect(piece)));
            cover += toQRect(piece);
            covered += qint64(piece.width) * piece.height;
        }
        bounding += qint64(bounds.width()) * bounds.height();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == ink)
                    QVERIFY2(cover.contains(QPoint(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
    QVERIFY2(covered < bounding / 3, qPrintable(QStringLiteral("%1 of %2").arg(covered).arg(bounding)));
}

QTEST_GUILESS_MAIN(ThickLinesTest)
#include "tst_ThickLines.moc"
