// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ImageRaster.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

// A vector drawn while the window was small and erased after it grew: the erasing line sets the
// same pixels as the line did, so nothing but the dot at its end is left.
class GrowingImageTest : public QObject
{
    Q_OBJECT

private slots:
    void erasingAfterGrowingLeavesOnlyTheDot_data();
    void erasingAfterGrowingLeavesOnlyTheDot();
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb ink = 0xFF000000;

// The small image, kept in the top-left corner of a larger one as the drawing surface keeps it.
QImage grown(const QImage &small, QSize size)
{
    QImage large(size, QImage::Format_RGB32);
    large.fill(background);
    QPainter(&large).drawImage(0, 0, small);
    return large;
}

} // namespace

void GrowingImageTest::erasingAfterGrowingLeavesOnlyTheDot_data()
{
    QTest::addColumn<int>("thickness");
    QTest::newRow("thin") << 1;
    QTest::newRow("two pixels") << 2;
}

void GrowingImageTest::erasingAfterGrowingLeavesOnlyTheDot()
{
    QFETCH(int, thickness);
    const QSize small(120, 90);
    const QSize large(300, 225);
    QRandomGenerator random(7 + thickness);
    int left = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        // Lines from inside the small image to anywhere on the large one, and some beyond it.
        const QPointF from(random.bounded(double(small.width())), random.bounded(double(small.height())));
        const QPointF to(random.bounded(1.2 * large.width()) - 0.1 * large.width(),
                         random.bounded(1.2 * large.height()) - 0.1 * large.height());
        QImage before(small, QImage::Format_RGB32);
        before.fill(background);
        rasterizePoint(before, to, ink, thickness);
        const QImage onlyDot = grown(before, large);
        rasterizeLine(before, from, to, 0xFF0000FF, thickness);
        QImage after = grown(before, large);
        rasterizeLine(after, from, to, background, thickness);
        left += after != onlyDot;
    }
    QCOMPARE(left, 0);
}

QTEST_GUILESS_MAIN(GrowingImageTest)
#include "tst_GrowingImage.moc"
