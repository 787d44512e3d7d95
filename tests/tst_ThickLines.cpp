// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ImageRaster.h"

#include <QRandomGenerator>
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

QTEST_GUILESS_MAIN(ThickLinesTest)
#include "tst_ThickLines.moc"
