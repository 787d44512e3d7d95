// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ImageRaster.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

class LineRasterTest : public QObject
{
    Q_OBJECT

private slots:
    void firstPixelSetEndPixelLeftOut_data();
    void firstPixelSetEndPixelLeftOut();
    void pointsOnOnePixelSetNothing_data();
    void pointsOnOnePixelSetNothing();
    void erasingLineLeavesTheDotAtItsEnd();
    void randomLinesKeepTheRules();
    void chordsJoinWithoutOverlap();
    void linesSetTheWalksPixels();
    void undoPutsBackWhatLinesOverwrote();
    void polylineIsItsLinesOneByOne();
    void batchIsItsLinesOneByOne();
    void overADrawingTheLinesLeaveItShowing();
    void farAndNonFiniteCoordinatesAreClipped_data();
    void farAndNonFiniteCoordinatesAreClipped();
    void pointGoesToTheNearestPixel_data();
    void pointGoesToTheNearestPixel();
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb ink = 0xFF000000;

QImage blank(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background;
    }
    return count;
}

} // namespace

void LineRasterTest::firstPixelSetEndPixelLeftOut_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");

    QTest::newRow("horizontal, right") << QPointF(5, 5) << QPointF(20, 5);
    QTest::newRow("horizontal, left") << QPointF(20, 5) << QPointF(5, 5);
    QTest::newRow("vertical, down") << QPointF(5, 5) << QPointF(5, 30);
    QTest::newRow("vertical, up") << QPointF(5, 30) << QPointF(5, 5);
    QTest::newRow("diagonal") << QPointF(3, 3) << QPointF(30, 30);
    QTest::newRow("steep, up-left") << QPointF(40, 40) << QPointF(33, 2);
    QTest::newRow("shallow, down-left") << QPointF(60, 1) << QPointF(2, 9);
    QTest::newRow("fractional points") << QPointF(3.4, 7.6) << QPointF(41.7, 19.2);
    QTest::newRow("one pixel apart") << QPointF(10, 10) << QPointF(11, 10);
}

// Every pixel of a line is its first one, a pixel a step, none after the end: max(|dx|, |dy|)
// pixels, 8-connected from the first.
void LineRasterTest::firstPixelSetEndPixelLeftOut()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QImage image = blank();
    const QRect touched = rasterizeLine(image, from, to, ink);

    const QPoint a = nearestPixel(from);
    const QPoint b = nearestPixel(to);
    QCOMPARE(image.pixel(a), ink);
    QCOMPARE(image.pixel(b), background);
    QCOMPARE(inkedPixels(image), std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    QVERIFY(touched.contains(a));
}

void LineRasterTest::pointsOnOnePixelSetNothing_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("equal points") << QPointF(10, 10) << QPointF(10, 10);
    QTest::newRow("same pixel, apart") << QPointF(9.6, 10.4) << QPointF(10.4, 9.6);
}

void LineRasterTest::pointsOnOnePixelSetNothing()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QImage image = blank();
    QVERIFY(rasterizeLine(image, from, to, ink).isEmpty());
    QCOMPARE(inkedPixels(image), 0);
}

// The locus rests on this: the dot at the tip survives the line that erases the resultant.
void LineRasterTest::erasingLineLeavesTheDotAtItsEnd()
{
    QImage image = blank();
    const QPointF centre(32, 24);
    const QPointF tip(57.3, 8.8);
    rasterizePoint(image, tip, ink);
    rasterizeLine(image, centre, tip, ink);
    rasterizeLine(image, centre, tip, background);

    QCOMPARE(inkedPixels(image), 1);
    QCOMPARE(image.pixel(nearestPixel(tip)), ink);
}

// A dot, a line ending on it, the same line in the background colour: only the dot is left,
// on lines of every direction and length, also those that leave the image.
void LineRasterTest::randomLinesKeepTheRules()
{
    QRandomGenerator random(20261212);
    const QImage empty = blank(200, 150);
    for (int trial = 0; trial < 4000; ++trial) {
        const auto coordinate = [&random](double extent) { return random.bounded(extent * 1.4) - extent * 0.2; };
        const QPointF from(coordinate(200), coordinate(150));
        const QPointF to(coordinate(200), coordinate(150));
        QImage image = empty;
        rasterizePoint(image, to, ink);
        QImage withDot = image;
        rasterizeLine(image, from, to, ink);
        rasterizeLine(image, from, to, background);
        if (image != withDot)
            QFAIL(qPrintable(QStringLiteral("trial %1: (%2, %3) to (%4, %5) left more than the dot")
                                 .arg(trial).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

// Consecutive chords of a curve share an end and a start: together they paint each pixel once
// and leave no gap.
void LineRasterTest::chordsJoinWithoutOverlap()
{
    QImage image = blank(200, 100);
    int expected = 0;
    QPointF previous(0, 50);
    for (int x = 8; x < 200; x += 8) {
        const QPointF next(x, 50 - 40 * std::sin(x / 30.0));
        const QPoint a = nearestPixel(previous);
        const QPoint b = nearestPixel(next);
        expected += std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        rasterizeLine(image, previous, next, ink);
        previous = next;
    }
    QCOMPARE(inkedPixels(image), expected);
}

// Whether a line lies on the image or leaves it, it sets the pixels of the walk between its end
// pixels that lie on the image, in every direction.
void LineRasterTest::linesSetTheWalksPixels()
{
    QRandomGenerator random(20261213);
    const QImage empty = blank(120, 90);
    for (int trial = 0; trial < 6000; ++trial) {
        // Mostly on the image, some reaching past its edges (not so far that they are clipped);
        // a third with whole coordinates, where ties between two pixels are most frequent.
        const auto coordinate = [&](double extent) {
            const double c = random.bounded(extent + 20) - 1.5;
            return trial % 3 == 0 ? std::round(c) : c;
        };
        const QPointF from(coordinate(120), coordinate(90));
        const QPointF to(coordinate(120), coordinate(90));
        QImage drawn = empty;
        rasterizeLine(drawn, from, to, ink);
        QImage walked = empty;
        walkLine(Point{nearestPixel(from).x(), nearestPixel(from).y()}, Point{nearestPixel(to).x(), nearestPixel(to).y()},
                 [&walked](int x, int y) {
                     if (walked.valid(x, y))
                         walked.setPixel(x, y, ink);
                 });
        if (drawn != walked)
            QFAIL(qPrintable(QStringLiteral("trial %1: (%2, %3) to (%4, %5)")
                                 .arg(trial).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

// Lines drawn one over another, thin and thick, on the image and past its edges, set the pixels
// plain drawing sets; put back, the image is as before, however the lines crossed.
void LineRasterTest::undoPutsBackWhatLinesOverwrote()
{
    QRandomGenerator random(1213);
    QImage before = blank(120, 90);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            before.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    }
    for (int thickness : {1, 2, 3}) {
        QImage plain = before;
        QImage undone = before;
        PixelUndo undo;
        for (int line = 0; line < 200; ++line) {
            const PointF from{random.bounded(160.0) - 20, random.bounded(130.0) - 20};
            const PointF to{random.bounded(160.0) - 20, random.bounded(130.0) - 20};
            const std::uint32_t colour = 0xFF000000u | std::uint32_t(line);
            const Rect plainSet = rasterizeLine(pixelsOf(plain), from, to, colour, thickness);
            QCOMPARE(rasterizeLine(pixelsOf(undone), from, to, colour, thickness, undo), plainSet);
        }
        QCOMPARE(undone, plain);
        QVERIFY(!undo.isEmpty());
        undo.restore(pixelsOf(undone));
        QCOMPARE(undone, before);
        QVERIFY(undo.isEmpty());
    }

    // On a buffer of another size, what was kept belongs to no pixel of it: nothing is written.
    QImage drawnOn = before;
    PixelUndo undo;
    rasterizeLine(pixelsOf(drawnOn), {5, 5}, {100, 80}, ink, 1, undo);
    QImage other = blank(60, 45);
    const QImage otherBefore = other;
    undo.restore(pixelsOf(other));
    QCOMPARE(other, otherBefore);
    QVERIFY(undo.isEmpty());
}

// Short and long, thin and thick, on the image and past its edges, with repeated points: a
// polyline sets the pixels of its lines drawn one by one, within the rectangle it returns, and
// puts them back as they did.
void LineRasterTest::polylineIsItsLinesOneByOne()
{
    QRandomGenerator random(20261214);
    const QImage before = blank(120, 90);
    for (int trial = 0; trial < 600; ++trial) {
        const int thickness = trial % 5 == 4 ? 2 : 1;
        const double reach = trial % 3 == 0 ? 150 : 110; // some past the right and bottom edges
        std::vector<PointF> points(std::size_t(2 + random.bounded(trial % 7 == 0 ? 80 : 8)));
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = i > 0 && random.bounded(6) == 0 ? points[i - 1]
                                                        : PointF{random.bounded(reach), random.bounded(reach * 0.75)};
        QImage lines = before;
        PixelUndo linesUndo;
        for (std::size_t i = 1; i < points.size(); ++i)
            rasterizeLine(pixelsOf(lines), points[i - 1], points[i], ink, thickness, linesUndo);
        QImage polyline = before;
        PixelUndo polylineUndo;
        const Rect set = rasterizePolyline(pixelsOf(polyline), points, ink, thickness, polylineUndo);
        QCOMPARE(polyline, lines);
        for (int y = 0; y < polyline.height(); ++y) {
            for (int x = 0; x < polyline.width(); ++x) {
                if (polyline.pixel(x, y) != before.pixel(x, y))
                    QVERIFY(x >= set.left && x < set.right() && y >= set.top && y < set.bottom());
            }
        }
        polylineUndo.restore(pixelsOf(polyline));
        QCOMPARE(polyline, before);
    }
}

// Lines of many colours, crossing one another, some past every edge of the image, far or not
// finite, thin and thick, after lines already kept in the same undo: a batch sets the pixels of
// its lines drawn one by one in their order, returns the rectangle round them, and puts back
// what they overwrote along with what was kept before it.
void LineRasterTest::batchIsItsLinesOneByOne()
{
    QRandomGenerator random(20261215);
    const QImage before = blank(120, 90);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int trial = 0; trial < 400; ++trial) {
        const int thickness = trial % 5 == 4 ? 3 : 1;
        std::vector<ColouredLine> lines(std::size_t(random.bounded(trial % 9 == 0 ? 120 : 12)));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto point = [&] {
                switch (random.bounded(40)) {
                case 0:
                    return PointF{1e9, -1e9};
                case 1:
                    return PointF{nan, 10};
                case 2:
                    return PointF{-infinity, 40};
                default:
                    return PointF{random.bounded(160.0) - 20, random.bounded(130.0) - 20};
                }
            };
            lines[i].from = point();
            lines[i].to = random.bounded(5) == 0 ? lines[i].from : point(); // some on one pixel
            lines[i].colour = 0xFF000000u | std::uint32_t(i);
        }
        // The same lines one by one, after the line kept before them.
        QImage oneByOne = before;
        const PointF keptFrom{3, 4}, keptTo{90, 70};
        rasterizeLine(pixelsOf(oneByOne), keptFrom, keptTo, ink, thickness);
        Rect oneByOneSet;
        for (const ColouredLine &line : lines) {
            oneByOneSet = oneByOneSet.united(
                rasterizeLine(pixelsOf(oneByOne), line.from, line.to, line.colour, thickness));
        }

        QImage batch = before;
        PixelUndo batchUndo;
        rasterizeLine(pixelsOf(batch), keptFrom, keptTo, ink, thickness, batchUndo);
        QCOMPARE(rasterizeLines(pixelsOf(batch), lines, thickness, batchUndo), oneByOneSet);
        QCOMPARE(batch, oneByOne);
        batchUndo.restore(pixelsOf(batch));
        QCOMPARE(batch, before);
    }
}

// A layer's lines over a drawing, batched or as a polyline, thin or thick, some past the edges:
// the layer holds the same lines, but transparent wherever the drawing has drawn; the picture
// shows the drawing there and the lines elsewhere, and is untouched where no line is; undone,
// the layer is as it was, its own pixels too.
void LineRasterTest::overADrawingTheLinesLeaveItShowing()
{
    QRandomGenerator random(20270105);
    constexpr int width = 120, height = 90;
    constexpr std::uint32_t still = 0xFF00FF00u;
    const auto at = [](const QImage &image, int x, int y) {
        return reinterpret_cast<const std::uint32_t *>(image.constScanLine(y))[x];
    };
    for (int trial = 0; trial < 300; ++trial) {
        const int thickness = trial % 4 == 3 ? 3 : 1;
        QImage drawing = blank(width, height), before(width, height, QImage::Format_ARGB32_Premultiplied);
        before.fill(0u); // transparent
        for (int i = 0; i < 400; ++i) {
            drawing.setPixel(random.bounded(width), random.bounded(height), ink);
            reinterpret_cast<std::uint32_t *>(before.scanLine(random.bounded(height)))[random.bounded(width)] = still;
        }
        const auto point = [&] { return PointF{random.bounded(160.0) - 20, random.bounded(130.0) - 20}; };
        std::vector<ColouredLine> lines(std::size_t(1 + random.bounded(12)));
        std::vector<PointF> points;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i] = {point(), point(), 0xFF000000u | std::uint32_t(0x10 + i)};
            points.push_back(lines[i].from);
        }
        QImage plain = before.copy();
        PixelUndo plainUndo;
        const Rect plainSet = trial % 2 == 0 ? rasterizeLines(pixelsOf(plain), lines, thickness, plainUndo)
                                             : rasterizePolyline(pixelsOf(plain), points, ink, thickness, plainUndo);
        for (const bool withPicture : {true, false}) {
            QImage layer = before.copy(), shown = drawing.copy();
            const Over over{reinterpret_cast<const std::uint32_t *>(drawing.constBits()),
                            withPicture ? reinterpret_cast<std::uint32_t *>(shown.bits()) : nullptr, background};
            PixelUndo undo;
            const Rect set = trial % 2 == 0 ? rasterizeLines(pixelsOf(layer), lines, thickness, undo, over)
                                            : rasterizePolyline(pixelsOf(layer), points, ink, thickness, undo, over);
            QCOMPARE(set, plainSet);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t line = at(plain, x, y), drawn = at(drawing, x, y);
                    const bool onLine = line != at(before, x, y), free = drawn == background;
                    QCOMPARE(at(layer, x, y), !onLine ? at(before, x, y) : free ? line : 0u);
                    QCOMPARE(at(shown, x, y), withPicture && onLine && free ? line : drawn);
                }
            }
            undo.restore(pixelsOf(layer));
            QCOMPARE(layer, before);
        }
    }
}

void LineRasterTest::farAndNonFiniteCoordinatesAreClipped_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("inked");

    QTest::newRow("both far right") << QPointF(7.2e16, 10) << QPointF(7.2e16 + 8, 12) << 0;
    QTest::newRow("diagonal from far away") << QPointF(1e12, 1e12) << QPointF(-1e12, -1e12) << 48;
    // Rounding puts the crossing of so long a line anywhere near the image; it stays one line.
    QTest::newRow("float maximum") << QPointF(3.4e38, 3.4e38) << QPointF(-3.4e38, -3.4e38) << -1;
    QTest::newRow("across from far away") << QPointF(-1e12, 20) << QPointF(1e12, 20) << 64;
    QTest::newRow("into the image from far") << QPointF(-5e9, 10) << QPointF(10, 10) << 10;
    QTest::newRow("not a number") << QPointF(nan, 5) << QPointF(10, 10) << 0;
    QTest::newRow("infinite") << QPointF(5, 5) << QPointF(inf, 10) << 0;
    QTest::newRow("above the image") << QPointF(-100, -50) << QPointF(300, -40) << 0;
}

void LineRasterTest::farAndNonFiniteCoordinatesAreClipped()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, inked);
    QImage image = blank(64, 48);
    rasterizeLine(image, from, to, ink);
    if (inked >= 0)
        QCOMPARE(inkedPixels(image), inked);
    else
        QVERIFY(inkedPixels(image) <= 64 + 48);
}

void LineRasterTest::pointGoesToTheNearestPixel_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("whole") << QPointF(3, 4) << QPoint(3, 4);
    QTest::newRow("below half") << QPointF(3.49, 4.2) << QPoint(3, 4);
    QTest::newRow("half goes up") << QPointF(3.5, 4.5) << QPoint(4, 5);
    QTest::newRow("negative half goes up") << QPointF(-0.5, 0) << QPoint(0, 0);
}

void LineRasterTest::pointGoesToTheNearestPixel()
{
    QFETCH(QPointF, at);
    QFETCH(QPoint, pixel);
    QImage image = blank();
    rasterizePoint(image, at, ink);
    QCOMPARE(inkedPixels(image), 1);
    QCOMPARE(image.pixel(pixel), ink);
}

QTEST_GUILESS_MAIN(LineRasterTest)
#include "tst_LineRaster.moc"
