// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/DrawingExtent.h"
#include "analysis/FieldViews.h"
#include "base/Projector.h"
#include "layout/FrameGeometry.h"
#include "frame/ViewLayer.h"
#include "views/FramesView.h"

#include <QScopeGuard>
#include <QTest>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(DiagramReadings)
Q_DECLARE_METATYPE(ViewSwitches)
Q_DECLARE_METATYPE(FrameSpeed)

// The two views against the diagram: the components add up to the resultant the frame draws,
// turning as the analysis says, and meet its tip on the screen; the wave's crest stands where
// the resultant points, as high as it is long.
class FieldViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void componentsAddUpToTheResultant_data() { sets(); }
    void componentsAddUpToTheResultant();
    void aPulsatingFieldsDirectHalfTurnsCounterClockwise_data();
    void aPulsatingFieldsDirectHalfTurnsCounterClockwise();
    void waveCrestIsTheResultant_data() { sets(); }
    void waveCrestIsTheResultant();
    void drawnComponentsMeetTheTip_data();
    void drawnComponentsMeetTheTip();
    void aFrameLeavesWhatItAloneWouldDraw_data();
    void aFrameLeavesWhatItAloneWouldDraw();
    void waveBoxStandsBesideThePicture();
    void theWaveAndTheCrossSectionShareTheFreeSpace_data();
    void theWaveAndTheCrossSectionShareTheFreeSpace();
    void theViewsShrinkBeforeTheyStandOverThePicture_data();
    void theViewsShrinkBeforeTheyStandOverThePicture();
    void theLayerStaysClearWhereTheDrawingHasDrawn();
    void coincidentAxesAreAllMarked_data();
    void coincidentAxesAreAllMarked();
    void wavePanelRepaintsWhereItStoodAndStands();
    void theReferenceFramesStandApartFromTheOtherViews_data();
    void theReferenceFramesStandApartFromTheOtherViews();
    void theReferenceFramesAxesStayInThePicture_data();
    void theReferenceFramesAxesStayInThePicture();
    void theFixedAxesNamesStayApartFromTheTurningOnes_data();
    void theFixedAxesNamesStayApartFromTheTurningOnes();
    void theReferenceFramesLeaveWhatTheyAloneWouldDraw_data();
    void theReferenceFramesLeaveWhatTheyAloneWouldDraw();
    void aLayerKeptWithItsPictureHoldsWhatALayerLookingAtAllWould_data();
    void aLayerKeptWithItsPictureHoldsWhatALayerLookingAtAllWould();

private:
    void sets();
};

namespace {

constexpr double degree = std::numbers::pi / 180;

struct Vector
{
    double x, y; // y upward
};

// The resultant as the frame computes it, in units of amplitude.
Vector resultant(const DiagramReadings &r, double angle)
{
    const double shifts[] = {0, r.timeShift2, r.timeShift3};
    const double axes[] = {0, r.axis2, r.axis3};
    Vector sum{0, 0};
    for (int k = 0; k < 3; ++k) {
        const double f = r.amplitudes[std::size_t(k)] * std::sin(angle * degree - shifts[k] * degree);
        sum.x -= f * std::sin(axes[k] * degree);
        sum.y += f * std::cos(axes[k] * degree);
    }
    return sum;
}

double cross(PointF a, PointF b)
{
    return a.x * b.y - a.y * b.x;
}

// Degrees apart on the circle, 0 to 180.
double apart(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

void FieldViewsTest::sets()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<int>("rotation"); // +1 counter-clockwise, −1 clockwise, 0 pulsating

    QTest::newRow("a single phase") << DiagramReadings{{10, 0, 0}, 120, 240, 120, 240} << 0;
    QTest::newRow("symmetric") << DiagramReadings{{10, 10, 10}, 120, 240, 120, 240} << 1;
    QTest::newRow("reversed sequence") << DiagramReadings{{10, 10, 10}, 240, 120, 120, 240} << -1;
    QTest::newRow("unequal amplitudes") << DiagramReadings{{10, 6, 3}, 120, 240, 120, 240} << 1;
    QTest::newRow("general") << DiagramReadings{{7.5, 3.25, 9}, 100, -160, 130, 250} << 1;
    QTest::newRow("general, reversed") << DiagramReadings{{7.5, 3.25, 9}, 260, 160, 130, 250} << -1;
}

void FieldViewsTest::componentsAddUpToTheResultant()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(int, rotation);
    const Locus locus = analyseLocus(readings);
    for (int angle = 0; angle < 360; ++angle) {
        const RotatingComponents now = rotatingComponents(readings, angle);
        const RotatingComponents next = rotatingComponents(readings, angle + 1);
        const Vector r = resultant(readings, angle);
        QVERIFY2(std::hypot(now.direct.x + now.inverse.x - r.x, now.direct.y + now.inverse.y - r.y) < 1e-9,
                 qPrintable(QString::number(angle)));
        // Drawn from the frame's tip back along the inverse component, the direct one ends where it
        // stands, in twips on the screen.
        const double scale = FrameGeometry::diagramScale;
        const ComponentVectors drawn = componentVectors(readings, angle, {scale * r.x, -scale * r.y});
        QVERIFY(std::hypot(drawn.directTip.x - scale * now.direct.x, drawn.directTip.y + scale * now.direct.y) < 1e-6);
        QCOMPARE(now.directRadius + 1, locus.forward + 1);
        QCOMPARE(now.inverseRadius + 1, locus.backward + 1);
        // The direct one turns with the field, the inverse one against it.
        if (rotation != 0)
            QVERIFY(cross(now.direct, next.direct) * rotation > 0);
        if (locus.backward > 1e-9)
            QVERIFY(cross(now.direct, next.direct) * cross(now.inverse, next.inverse) < 0);
    }
    if (rotation == 0)
        QCOMPARE(locus.forward, locus.backward); // two equal halves: a pulsating field
    QCOMPARE(componentVectors(readings, 30, {0, 0}).inverseShown, locus.shape != LocusShape::Circle);
}

void FieldViewsTest::aPulsatingFieldsDirectHalfTurnsCounterClockwise_data()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::newRow("coincident axes") << DiagramReadings{{6, 8, 5}, 70, 200, 0, 0};
    QTest::newRow("phase 2 alone") << DiagramReadings{{0, 10, 0}, 120, 240, 120, 240};
    QTest::newRow("phase 3 alone, its axis at 250") << DiagramReadings{{0, 0, 7.5}, 120, 100, 120, 250};
    QTest::newRow("two phases in step, 180") << DiagramReadings{{10, 10, 0}, 180, 240, 60, 240};
    QTest::newRow("two phases in step, -180") << DiagramReadings{{10, 10, 0}, -180, 240, 60, 240};
}

// A pulsating field splits into two equal halves turning opposite ways: the direct one is the
// counter-clockwise half at every frame, and the drawn one with it.
void FieldViewsTest::aPulsatingFieldsDirectHalfTurnsCounterClockwise()
{
    QFETCH(DiagramReadings, readings);
    QCOMPARE(analyseLocus(readings).shape, LocusShape::Line);
    const double scale = FrameGeometry::diagramScale;
    for (int angle = 0; angle < 720; ++angle) {
        const RotatingComponents now = rotatingComponents(readings, angle);
        const RotatingComponents next = rotatingComponents(readings, angle + 1);
        QVERIFY2(cross(now.direct, next.direct) > 0, qPrintable(QStringLiteral("frame %1").arg(angle)));
        const Vector r = resultant(readings, angle);
        const ComponentVectors drawn = componentVectors(readings, angle, {scale * r.x, -scale * r.y});
        QVERIFY(std::hypot(drawn.directTip.x - scale * now.direct.x, drawn.directTip.y + scale * now.direct.y) < 1e-6);
    }
}

void FieldViewsTest::waveCrestIsTheResultant()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(int, rotation);
    std::set<long> heights, crests;
    for (int angle = 0; angle < 360; angle += 7) {
        const GapWave wave = gapWave(readings, angle);
        const Vector r = resultant(readings, angle);
        const double length = std::hypot(r.x, r.y);
        QVERIFY(std::abs(wave.height - length) < 1e-9);
        if (length > 1e-6) {
            // Counter-clockwise from the phase 1 axis, as the diagram measures its axes.
            const double pointing = std::atan2(-r.x, r.y) / degree;
            QVERIFY2(apart(wave.crest, pointing) < 1e-6, qPrintable(QString::number(angle)));
            crests.insert(std::lround(std::fmod(wave.crest, 180.0)));
        }
        for (int x = 0; x < 360; x += 15) {
            const double sum = wave.phase(0, x) + wave.phase(1, x) + wave.phase(2, x);
            QVERIFY(std::abs(wave.resultant(x) - sum) < 1e-9);
            QVERIFY(wave.resultant(x) <= wave.height + 1e-9);
        }
        QVERIFY(std::abs(wave.resultant(wave.crest) - wave.height) < 1e-9);
        heights.insert(std::lround(wave.height * 1000));
    }
    // A circle's wave travels at one height; a pulsating field's stands on one axis.
    const LocusShape shape = analyseLocus(readings).shape;
    if (shape == LocusShape::Circle)
        QCOMPARE(heights.size(), std::size_t(1));
    if (rotation == 0)
        QCOMPARE(crests.size(), std::size_t(1));
    if (shape == LocusShape::Ellipse)
        QVERIFY(heights.size() > 1 && crests.size() > 1);
}

void FieldViewsTest::drawnComponentsMeetTheTip_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<DiagramReadings>("readings");
    QTest::newRow("zoom 1, general") << 1.0 << DiagramReadings{{7.5, 3.25, 9}, 100, -160, 130, 250};
    QTest::newRow("zoom 1, a single phase") << 1.0 << DiagramReadings{{10, 0, 0}, 120, 240, 120, 240};
    QTest::newRow("zoom 2, unequal amplitudes") << 2.0 << DiagramReadings{{10, 6, 3}, 120, 240, 120, 240};
    QTest::newRow("zoom 1.5, reversed") << 1.5 << DiagramReadings{{4, 9, 6}, 240, 120, 120, 240};
}

// On the layer, the direct and the inverse component form one line of pixels from the centre to
// within a pixel of the resultant's tip, at every frame; the frame's strokes erase to nothing.
void FieldViewsTest::drawnComponentsMeetTheTip()
{
    QFETCH(double, zoom);
    QFETCH(DiagramReadings, readings);
    const int thickness = std::max(1, int(std::lround(zoom)));
    const Twips twips(96, 1.0, zoom);
    const int width = int(std::ceil(12000 * 96 / 1440.0 * zoom));
    const int height = int(std::ceil(11000 * 96 / 1440.0 * zoom));
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
    const PixelBuffer layer{pixels.data(), width, height, width};
    Views::Layer views([](Colour colour) { return 0xFF000000u | colour; });
    const std::uint32_t direct = 0xFF000000u | Views::directColour;
    const std::uint32_t inverse = 0xFF000000u | Views::inverseColour;

    FieldTexts texts;
    const auto text = [](double value) { return QString::number(value).toStdString(); };
    texts[std::size_t(Field::Amplituda_0)] = text(readings.amplitudes[0]);
    texts[std::size_t(Field::Amplituda_1)] = text(readings.amplitudes[1]);
    texts[std::size_t(Field::Amplituda_2)] = text(readings.amplitudes[2]);
    texts[std::size_t(Field::Fazni_pomak_2)] = text(readings.timeShift2);
    texts[std::size_t(Field::Fazni_pomak_3)] = text(readings.timeShift3);
    texts[std::size_t(Field::Prostorni_pomak_2)] = text(readings.axis2);
    texts[std::size_t(Field::Prostorni_pomak_3)] = text(readings.axis3);

    const double xs = FrameGeometry::diagramX, ys = FrameGeometry::diagramY;
    const Point centre = nearestPixel(toCells(twips.toDevice(xs, ys), thickness));
    for (int angle = 0; angle < 360; angle += 3) {
        const Vector r = resultant(readings, angle);
        const float tipX = float(xs + FrameGeometry::diagramScale * r.x);
        const float tipY = float(ys - FrameGeometry::diagramScale * r.y);
        views.drawFrame(layer, twips, thickness, {true, false}, {}, texts, angle, {tipX, tipY});

        // Walk the component pixels, cell by cell, from the centre.
        const auto on = [&](Point cell) {
            if (cell.x < 0 || cell.y < 0 || (cell.x + 1) * thickness > width || (cell.y + 1) * thickness > height)
                return false;
            const std::uint32_t pixel = pixels[std::size_t(cell.y * thickness) * std::size_t(width)
                                               + std::size_t(cell.x * thickness)];
            return pixel == direct || pixel == inverse;
        };
        std::set<std::pair<int, int>> seen{{centre.x, centre.y}};
        std::vector<Point> frontier{centre};
        while (!frontier.empty()) {
            const Point at = frontier.back();
            frontier.pop_back();
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const Point next{at.x + dx, at.y + dy};
                    if (on(next) && seen.insert({next.x, next.y}).second)
                        frontier.push_back(next);
                }
            }
        }
        const Point tip = nearestPixel(toCells(twips.toDevice(tipX, tipY), thickness));
        const bool reached = std::any_of(seen.begin(), seen.end(), [&](const auto &cell) {
            return std::abs(cell.first - tip.x) <= 1 && std::abs(cell.second - tip.y) <= 1;
        });
        QVERIFY2(reached || tip == centre, qPrintable(QStringLiteral("frame %1").arg(angle)));
    }
    views.erase(layer);
    QVERIFY(std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return pixel == 0; }));
}

void FieldViewsTest::aFrameLeavesWhatItAloneWouldDraw_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("amplitude2"); // changed halfway, so that the still parts move
    QTest::addColumn<bool>("waveTurnedOff"); // at three quarters of the way
    QTest::addColumn<bool>("waveMoved");     // below the picture, at a quarter of the way
    QTest::newRow("zoom 1") << 1.0 << "10" << false << false;
    QTest::newRow("zoom 2, a field changed on the way") << 2.0 << "4" << false << false;
    QTest::newRow("zoom 1, the wave turned off on the way") << 1.0 << "4" << true << false;
    QTest::newRow("zoom 1, the wave moved below") << 1.0 << "10" << false << true;
}

// Frame after frame, erasing the last frame's strokes and drawing the next leaves the layer as
// the last frame drawn on an empty one: nothing left behind, nothing of the still parts lost.
void FieldViewsTest::aFrameLeavesWhatItAloneWouldDraw()
{
    QFETCH(double, zoom);
    QFETCH(QString, amplitude2);
    QFETCH(bool, waveTurnedOff);
    QFETCH(bool, waveMoved);
    const int thickness = std::max(1, int(std::lround(zoom)));
    const Twips twips(96, 1.0, zoom);
    const int width = int(std::ceil(19000 * 96 / 1440.0 * zoom));
    const int height = int(std::ceil(12500 * 96 / 1440.0 * zoom));
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    std::vector<std::uint32_t> kept(std::size_t(width) * std::size_t(height), 0);
    std::vector<std::uint32_t> fresh(kept.size(), 0);
    Views::Layer incremental(pixelOf);
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_0)] = "7";
    Rect box = Views::waveBox(Size{11295, 8415}, Views::Side::Right);
    const double xs = FrameGeometry::diagramX, ys = FrameGeometry::diagramY;
    ViewSwitches views{true, true};
    for (int angle = 0; angle < 200; ++angle) {
        if (angle == 100)
            texts[std::size_t(Field::Amplituda_1)] = amplitude2.toStdString();
        if (angle == 150 && waveTurnedOff)
            views.wave = false;
        if (angle == 50 && waveMoved)
            box = Views::waveBox(Size{11295, 8415}, Views::Side::Below);
        const Vector r = resultant(diagramReadings(texts), angle);
        const PointF tip{float(xs + FrameGeometry::diagramScale * r.x), float(ys - FrameGeometry::diagramScale * r.y)};
        incremental.drawFrame({kept.data(), width, height, width}, twips, thickness, views, box, texts, angle, tip);
        if (angle % 25 != 24)
            continue;
        std::fill(fresh.begin(), fresh.end(), 0);
        Views::Layer(pixelOf).drawFrame({fresh.data(), width, height, width}, twips, thickness, views, box, texts, angle,
                                        tip);
        QVERIFY2(kept == fresh, qPrintable(QStringLiteral("frame %1").arg(angle)));
    }
}

// Over a drawing, the layer is transparent wherever the drawing has drawn and the plain layer
// elsewhere, frame by frame; a still stroke's pixel shows again once the drawing there is erased.
void FieldViewsTest::theLayerStaysClearWhereTheDrawingHasDrawn()
{
    const Twips twips(96);
    const int width = 900, height = 700;
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    const std::uint32_t background = 0xFFFFFFFF;
    std::vector<std::uint32_t> drawing(std::size_t(width) * std::size_t(height), background);
    std::vector<std::uint32_t> masked(drawing.size(), 0), plain(drawing.size(), 0);
    const PixelBuffer drawn{drawing.data(), width, height, width};
    Views::Layer over(pixelOf), alone(pixelOf);
    const DiagramReadings readings{{10, 6, 3}, 120, 240, 120, 240};
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_1)] = "6";
    texts[std::size_t(Field::Amplituda_2)] = "3";
    const double xs = FrameGeometry::diagramX, ys = FrameGeometry::diagramY;
    // A band of the drawing across the components' path, drawn, then erased halfway.
    const auto band = [&](std::uint32_t pixel) {
        for (int y = 400; y < 420; ++y)
            std::fill_n(drawing.begin() + std::ptrdiff_t(y) * width, width, pixel);
    };
    band(0xFF000000);
    for (int angle = 0; angle < 60; ++angle) {
        if (angle == 30)
            band(background);
        const Vector r = resultant(readings, angle);
        const PointF tip{float(xs + FrameGeometry::diagramScale * r.x), float(ys - FrameGeometry::diagramScale * r.y)};
        over.drawFrame({masked.data(), width, height, width}, twips, 1, {true, false}, texts, angle, tip, drawn,
                       background);
        alone.drawFrame({plain.data(), width, height, width}, twips, 1, {true, false}, {}, texts, angle, tip);
        std::size_t hidden = 0, wrong = 0;
        for (std::size_t i = 0; i < drawing.size(); ++i) {
            wrong += masked[i] != (drawing[i] == background ? plain[i] : 0);
            hidden += plain[i] != 0 && drawing[i] != background;
        }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("frame %1: %2 pixels").arg(angle).arg(wrong)));
        QCOMPARE(hidden > 0, angle < 30);
    }
}

void FieldViewsTest::coincidentAxesAreAllMarked_data()
{
    QTest::addColumn<QString>("axis2");
    QTest::addColumn<QString>("axis3");
    QTest::newRow("all three on phase 1's") << "0" << "0";
    QTest::newRow("phase 3's on phase 1's") << "120" << "360";
    QTest::newRow("apart") << "120" << "240";
}

// Where winding axes coincide, the wave's mark of each shows in its colour: a phase of no current
// marks its axis too, never over phase 1's.
void FieldViewsTest::coincidentAxesAreAllMarked()
{
    QFETCH(QString, axis2);
    QFETCH(QString, axis3);
    const Twips twips(96);
    const Rect box = Views::waveBox(Size{11295, 8415}, Views::Side::Right);
    const int width = twips.toLogical(box.right()) + 2;
    const int height = twips.toLogical(box.bottom()) + 2;
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_1)] = "0";
    texts[std::size_t(Field::Amplituda_2)] = "0";
    texts[std::size_t(Field::Prostorni_pomak_2)] = axis2.toStdString();
    texts[std::size_t(Field::Prostorni_pomak_3)] = axis3.toStdString();
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    // At angle 0 no phase carries current: every curve lies on the axis's line.
    Views::Layer(pixelOf).drawFrame({pixels.data(), width, height, width}, twips, 1, {false, true}, box, texts, 0,
                                    {FrameGeometry::diagramX, FrameGeometry::diagramY});
    const Colour colours[] = {0x00008000, 0x00FF0000, 0x000000FF};
    const double axes[] = {0, axis2.toDouble(), axis3.toDouble()};
    const int middle = twips.toLogical(box.top + Views::waveCaptionHeight + Views::waveCurvesHeight / 2);
    for (int k = 0; k < 3; ++k) {
        const double degree = std::fmod(axes[k], 360.0);
        const int x = twips.toLogical(int(box.left + Views::waveSideMargin + degree * Views::gapDegreeTwips));
        int marked = 0;
        for (int y = middle - 12; y <= middle + 12; ++y) {
            if (std::abs(y - middle) > 1 && pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]
                    == pixelOf(colours[k]))
                ++marked;
        }
        QVERIFY2(marked >= 3, qPrintable(QStringLiteral("phase %1: %2 pixels").arg(k + 1).arg(marked)));
    }
}

void FieldViewsTest::waveBoxStandsBesideThePicture()
{
    const Size picture{11295, 8415};
    const Rect right = Views::waveBox(picture, Views::Side::Right);
    const Rect below = Views::waveBox(picture, Views::Side::Below);
    QVERIFY(right.left >= picture.width);
    QVERIFY(below.top >= picture.height);
    // A wide client area takes it to the right, a tall one below, one with room for neither
    // within it, at its upper right corner.
    QCOMPARE(Views::waveBox(picture, Size{right.right(), picture.height}), right);
    QCOMPARE(Views::waveBox(picture, Size{picture.width, below.bottom()}), below);
    // With no room even for the smallest, that small over the picture.
    const Rect smallest = Views::waveBox(picture, Views::Side::Right, Views::smallestViewScale);
    QCOMPARE(Views::waveBox(picture, picture),
             (Rect{picture.width - smallest.width, 0, smallest.width, smallest.height}));
    QCOMPARE(Views::waveBox(picture, Size{smallest.width - 100, below.height - 100}),
             (Rect{0, 0, smallest.width, smallest.height}));
    QCOMPARE(Views::withWave(picture, Views::Side::Right), (Size{right.right(), picture.height}));
}

void FieldViewsTest::theWaveAndTheCrossSectionShareTheFreeSpace_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<bool>("overPicture");
    QTest::addColumn<bool>("oneAboveTheOther");
    // The picture is 11295 × 8415 twips; the two boxes together 6000 wide and 9192 high, or
    // 11340 wide and 5400 high.
    QTest::newRow("right, a tall client area") << 18000 << 10000 << false << true;
    QTest::newRow("right, just high enough") << 17535 << 9192 << false << true;
    QTest::newRow("below, side by side") << 16000 << 14500 << false << false;
    QTest::newRow("no room: over it, one above the other") << 12000 << 9500 << true << true;
    QTest::newRow("no room, short: over it, side by side") << 12000 << 5000 << true << false;
}

// Seen whole wherever there is room: never over each other, and over the picture only where the
// client area has no room beside it.
void FieldViewsTest::theWaveAndTheCrossSectionShareTheFreeSpace()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(bool, overPicture);
    QFETCH(bool, oneAboveTheOther);
    const Size picture{11295, 8415};
    const ViewSwitches both{.wave = true, .crossSection = true};
    const Views::ViewBoxes boxes = Views::viewBoxes(picture, both, Size{clientWidth, clientHeight});
    QVERIFY(!boxes.wave.isEmpty() && !boxes.crossSection.isEmpty());
    QVERIFY(boxes.wave.intersected(boxes.crossSection).isEmpty());
    const Rect all = boxes.united();
    QVERIFY(all.left >= 0 && all.top >= 0 && all.right() <= clientWidth && all.bottom() <= clientHeight);
    QCOMPARE(!all.intersected({0, 0, picture.width, picture.height}).isEmpty(), overPicture);
    QCOMPARE(boxes.crossSection.top >= boxes.wave.bottom(), oneAboveTheOther);
    // Each alone takes the place the two would.
    const Views::ViewBoxes alone = Views::viewBoxes(picture, {.crossSection = true}, Size{clientWidth, clientHeight});
    QVERIFY(alone.wave.isEmpty());
    QCOMPARE(alone.crossSection.width, boxes.crossSection.width);
    // A narrow screen stacks them below the picture, in its width.
    const Views::ViewBoxes stacked = Views::viewBoxes(picture, both, Views::Side::BelowStacked);
    QVERIFY(stacked.wave.top >= picture.height && stacked.crossSection.top >= stacked.wave.bottom());
    QVERIFY(stacked.united().right() <= picture.width);
}

void FieldViewsTest::theViewsShrinkBeforeTheyStandOverThePicture_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<bool>("rotor");
    QTest::addColumn<double>("scale");
    // The picture is 11295 × 8415 twips; the two boxes together 6000 wide and 9192 high, or
    // 11340 wide and 5400 high, with 240 between them and the picture.
    QTest::newRow("right, a little narrow") << 16335 << 10000 << false << 0.8;
    QTest::newRow("below, a little short") << 16000 << 12705 << false << 0.75;
    QTest::newRow("a laptop's window, the rotor too") << 20490 << 10500 << true << 0.0;
    QTest::newRow("the smallest, just") << 11535 + 3600 << 9192 << false << 0.6;
}

// Where there is no room for them beside the picture, the views become smaller, as large as
// there is room for, before they stand over anything.
void FieldViewsTest::theViewsShrinkBeforeTheyStandOverThePicture()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(bool, rotor);
    QFETCH(double, scale);
    const Size picture{11295, 8415}, client{clientWidth, clientHeight};
    const ViewSwitches views{.wave = true, .crossSection = true, .rotor = rotor};
    const Views::ViewBoxes boxes = Views::viewBoxes(picture, views, client);
    if (scale > 0)
        QCOMPARE(boxes.scale, scale);
    QVERIFY(boxes.scale < 1 && boxes.scale >= Views::smallestViewScale);
    const Rect all = boxes.united();
    QVERIFY(all.right() <= clientWidth && all.bottom() <= clientHeight);
    QVERIFY(all.intersected({0, 0, picture.width, picture.height}).isEmpty());
    QVERIFY(boxes.wave.intersected(boxes.crossSection).isEmpty());
    QCOMPARE(boxes.crossSection.width, int(std::lround(Views::crossSectionSize(views).width * boxes.scale)));
    // The largest that fits: a hundredth larger fits on neither side.
    for (const Views::Side side : {Views::Side::Right, Views::Side::Below}) {
        const Rect larger = Views::viewBoxes(picture, views, side, boxes.scale + 0.01).united();
        QVERIFY(larger.right() > clientWidth || larger.bottom() > clientHeight);
    }
    // A view draws in its box as at full size: the box in the twips it draws in is its full box.
    QCOMPARE(boxes.drawnBox(boxes.crossSection).width, Views::crossSectionSize(views).width);
    const Twips twips(96);
    QVERIFY(std::abs(boxes.drawnTwips(twips).toDevice(boxes.drawnBox(boxes.wave).left, 0).x
                     - twips.toDevice(boxes.wave.left, 0).x)
            < 0.1);
}

// A panel that moves asks for a repaint where it stood and where it stands; taken away, where it
// stood, once.
void FieldViewsTest::wavePanelRepaintsWhereItStoodAndStands()
{
    const Twips twips(96, 1.0, 1.0);
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    const std::uint32_t background = 0xFFFFDDBBu;
    const FieldTexts texts = fieldStartTexts();
    const Size picture{11295, 8415};
    const Rect right = Views::waveBox(picture, Views::Side::Right);
    const Rect below = Views::waveBox(picture, Views::Side::Below);
    const auto contains = [](const std::vector<Rect> &rects, Rect rect) {
        return std::find(rects.begin(), rects.end(), rect) != rects.end();
    };
    Views::WavePanel panel(pixelOf);
    QVERIFY(!panel.isShown());
    const std::vector<Rect> first = panel.drawFrame(twips, 1, background, right, texts, 0, {});
    const Rect besides = Views::wavePanel(right, twips, 1);
    QCOMPARE(panel.rect(), besides);
    QVERIFY(contains(first, besides));
    QCOMPARE(panel.data()[0], background);
    QVERIFY(std::any_of(panel.data(), panel.data() + besides.width * besides.height,
                        [&](std::uint32_t pixel) { return pixel != background; }));
    // Next frame, the same place: only what the curves changed, within the panel.
    for (const Rect &rect : panel.drawFrame(twips, 1, background, right, texts, 10, {}))
        QCOMPARE(rect.intersected(besides), rect);

    const std::vector<Rect> moved = panel.drawFrame(twips, 1, background, below, texts, 20, {});
    QVERIFY(contains(moved, besides));
    QVERIFY(contains(moved, Views::wavePanel(below, twips, 1)));
    QCOMPARE(panel.drop(), Views::wavePanel(below, twips, 1));
    QVERIFY(!panel.isShown());
    QVERIFY(panel.drop().isEmpty());
}

QTEST_GUILESS_MAIN(FieldViewsTest)
#include "tst_FieldViews.moc"

void FieldViewsTest::theReferenceFramesStandApartFromTheOtherViews_data()
{
    QTest::addColumn<ViewSwitches>("views");
    QTest::newRow("alone") << ViewSwitches{.frames = true};
    QTest::newRow("with the wave") << ViewSwitches{.wave = true, .frames = true};
    QTest::newRow("with every view") << ViewSwitches{true, true, true, true, 1, {}, 0, true};
}

// Their panel comes after the others on every side, apart from each and from the picture, as
// large as its view draws it.
void FieldViewsTest::theReferenceFramesStandApartFromTheOtherViews()
{
    QFETCH(ViewSwitches, views);
    const Size picture{11295, 8415};
    for (const Views::Side side : {Views::Side::Right, Views::Side::Below, Views::Side::BelowStacked}) {
        const Views::ViewBoxes boxes = Views::viewBoxes(picture, views, side);
        QCOMPARE(boxes.frames.width, Views::framesSize(views).width);
        QCOMPARE(boxes.frames.height, Views::framesSize(views).height);
        QVERIFY(boxes.frames.intersected({0, 0, picture.width, picture.height}).isEmpty());
        QVERIFY(boxes.frames.intersected(boxes.wave).isEmpty());
        QVERIFY(boxes.frames.intersected(boxes.crossSection).isEmpty());
        QCOMPARE(boxes.of(VornelikLayout::ViewOf::Frames), boxes.frames);
    }
    // Drawn in the diagram as well as on their panel.
    QVERIFY(Views::overDiagram(views).frames);
    QVERIFY(Views::onPanel(VornelikLayout::ViewOf::Frames, views).frames);
}

void FieldViewsTest::theReferenceFramesAxesStayInThePicture_data()
{
    QTest::addColumn<QStringList>("currents"); // amplitudes, time shifts, spatial shifts
    QTest::addColumn<ViewSwitches>("views");
    QTest::addColumn<bool>("projector"); // its lines two pixels thick at zoom 1, its names larger
    const ViewSwitches alone{.frames = true};
    const ViewSwitches every{true, true, true, true, 1, {}, 0, true};
    const QStringList symmetric{"10", "10", "10", "120", "240", "120", "240"};
    QTest::newRow("symmetric, alone") << symmetric << alone << false;
    QTest::newRow("symmetric, every view") << symmetric << every << false;
    QTest::newRow("symmetric, the projector") << symmetric << alone << true;
    QTest::newRow("unequal amplitudes") << QStringList{"10", "6", "3", "120", "240", "120", "240"} << alone << false;
    QTest::newRow("a single phase") << QStringList{"10", "0", "0", "120", "240", "120", "240"} << every << false;
    // Every winding on phase 1's axis, the currents in phase: the largest resultant the fields give.
    QTest::newRow("the axes together") << QStringList{"10", "10", "10", "0", "0", "0", "0"} << alone << true;
}

// Turned all the way round, the d and q axes and their names stay within the picture's extent, and
// no view placed below it covers them: pointing down, a name reaches below the locus's box.
void FieldViewsTest::theReferenceFramesAxesStayInThePicture()
{
    QFETCH(QStringList, currents);
    QFETCH(ViewSwitches, views);
    QFETCH(bool, projector);
    Projector::setOn(projector);
    const auto projectorOff = qScopeGuard([] { Projector::setOn(false); });
    const int thickness = Projector::thickness(1);
    FieldTexts texts = fieldStartTexts();
    const Field fields[] = {Field::Amplituda_0,       Field::Amplituda_1,       Field::Amplituda_2,
                            Field::Fazni_pomak_2,     Field::Fazni_pomak_3,     Field::Prostorni_pomak_2,
                            Field::Prostorni_pomak_3};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        texts[std::size_t(fields[i])] = currents[qsizetype(i)].toStdString();
    const DiagramReadings readings = diagramReadings(texts);
    const Size picture = Views::pictureExtent(texts, views);
    QVERIFY(picture.height >= drawingExtent(texts).height);
    QCOMPARE(Views::pictureExtent(texts, {}), drawingExtent(texts));

    const Twips twips(96);
    const Point corner = twips.toLogical(Point{picture.width, picture.height});
    const int width = 2 * corner.x, height = 2 * corner.y;
    std::vector<std::uint32_t> layer(std::size_t(width) * std::size_t(height), 0);
    Views::Layer strokes([](Colour colour) { return 0xFF000000u | colour; });
    int right = 0, bottom = 0;
    for (int angle = 0; angle < 360; angle += 3) {
        const Vector r = resultant(readings, angle);
        const PointF tip{float(FrameGeometry::diagramX + FrameGeometry::diagramScale * r.x),
                         float(FrameGeometry::diagramY - FrameGeometry::diagramScale * r.y)};
        strokes.drawFrame({layer.data(), width, height, width}, twips, thickness, Views::overDiagram(views), {}, texts,
                          angle, tip);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (layer[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0) {
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
    }
    QVERIFY2(right <= corner.x && bottom <= corner.y,
             qPrintable(QStringLiteral("drawn to %1, %2; the picture %3, %4")
                            .arg(right)
                            .arg(bottom)
                            .arg(corner.x)
                            .arg(corner.y)));
    for (const Views::Side side : {Views::Side::Below, Views::Side::BelowStacked}) {
        const Rect below = twips.toLogical(Views::viewBoxes(picture, views, side).united());
        QVERIFY(below.top >= bottom);
    }
}

void FieldViewsTest::theFixedAxesNamesStayApartFromTheTurningOnes_data()
{
    QTest::addColumn<bool>("projector");
    QTest::newRow("on the screen") << false;
    QTest::newRow("the projector") << true;
}

// At every quarter of a period d or q lies along α or β: the names of α and β stay whole and
// apart from those of d and q then, as legible as when the frame stands between them. With the
// projector's thicker lines, they stay as open as on the screen.
void FieldViewsTest::theFixedAxesNamesStayApartFromTheTurningOnes()
{
    QFETCH(bool, projector);
    const auto projectorOff = qScopeGuard([] { Projector::setOn(false); });
    const FieldTexts texts = fieldStartTexts();
    const DiagramReadings readings = diagramReadings(texts);
    const Twips twips(96, 1.0, 3.0);
    const Point corner = twips.toLogical(Point{Views::pictureExtent(texts, {.frames = true}).width, 12000});
    const int width = corner.x, height = corner.y;
    const PointF centre = twips.toDevice(FrameGeometry::diagramX, FrameGeometry::diagramY);
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    const auto drawnAt = [&](int angle) {
        std::vector<std::uint32_t> layer(std::size_t(width) * std::size_t(height), 0);
        const Vector r = resultant(readings, angle);
        const PointF tip{float(FrameGeometry::diagramX + FrameGeometry::diagramScale * r.x),
                         float(FrameGeometry::diagramY - FrameGeometry::diagramScale * r.y)};
        Views::Layer(pixelOf).drawFrame({layer.data(), width, height, width}, twips, Projector::thickness(3),
                                        {.frames = true}, {}, texts, angle, tip);
        return layer;
    };
    // The pixels of α's and β's names: of their colour, off their axes.
    const auto namesOf = [&](const std::vector<std::uint32_t> &layer) {
        const int off = 2 * Projector::thickness(3);
        std::vector<Point> names;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (layer[std::size_t(y) * std::size_t(width) + std::size_t(x)] == pixelOf(Views::alphaBetaAxisColour)
                    && std::abs(x - centre.x) > off && std::abs(y - centre.y) > off)
                    names.push_back({x, y});
            }
        }
        return names;
    };
    // How much of the box round each name its strokes cover: α's stands above the centre, β's
    // left of it.
    const auto inkOf = [&](const std::vector<Point> &names) {
        std::array<double, 2> shares{};
        for (const bool alpha : {true, false}) {
            int left = width, right = 0, top = height, bottom = 0, ink = 0;
            for (const Point &at : names) {
                if ((at.y < centre.y) != alpha)
                    continue;
                left = std::min(left, at.x), right = std::max(right, at.x + 1);
                top = std::min(top, at.y), bottom = std::max(bottom, at.y + 1);
                ++ink;
            }
            shares[alpha ? 0 : 1] = ink > 0 ? double(ink) / ((right - left) * (bottom - top)) : 1;
        }
        return shares;
    };
    const std::array<double, 2> onTheScreen = inkOf(namesOf(drawnAt(45)));
    Projector::setOn(projector);
    const std::vector<Point> standing = namesOf(drawnAt(45));
    QVERIFY(standing.size() > 20);
    const std::array<double, 2> shown = inkOf(standing);
    for (std::size_t k = 0; k < shown.size(); ++k)
        QVERIFY2(shown[k] <= 1.25 * onTheScreen[k], qPrintable(QStringLiteral("%1 of its box, against %2 on the screen")
                                                                   .arg(shown[k])
                                                                   .arg(onTheScreen[k])));
    for (const int angle : {0, 90, 180, 270, 360}) {
        const std::vector<std::uint32_t> layer = drawnAt(angle);
        const std::vector<Point> names = namesOf(layer);
        QCOMPARE(names.size(), standing.size());
        for (const Point &at : names) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::uint32_t near = layer[std::size_t(at.y + dy) * std::size_t(width) + std::size_t(at.x + dx)];
                    QVERIFY2(near != pixelOf(Views::firstAxisColour) && near != pixelOf(Views::secondAxisColour),
                             qPrintable(QStringLiteral("at %1°, beside (%2, %3)").arg(angle).arg(at.x).arg(at.y)));
                }
            }
        }
    }
}

void FieldViewsTest::theReferenceFramesLeaveWhatTheyAloneWouldDraw_data()
{
    QTest::addColumn<bool>("onThePanel");
    QTest::addColumn<double>("zoom");
    QTest::newRow("the axes in the diagram") << false << 1.0;
    QTest::newRow("the curves on their panel, zoom 2") << true << 2.0;
}

// Frame after frame, the frame turned the other way on the way: the layer holds what the last frame
// drawn on an empty one would, and the curves run from the pass's first frame to this one.
void FieldViewsTest::theReferenceFramesLeaveWhatTheyAloneWouldDraw()
{
    QFETCH(bool, onThePanel);
    QFETCH(double, zoom);
    const int thickness = std::max(1, int(std::lround(zoom)));
    const Twips twips(96, 1.0, zoom);
    const int width = int(std::ceil(19000 * 96 / 1440.0 * zoom)), height = int(std::ceil(16000 * 96 / 1440.0 * zoom));
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    std::vector<std::uint32_t> kept(std::size_t(width) * std::size_t(height), 0), fresh(kept.size(), 0);
    Views::Layer incremental(pixelOf);
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_1)] = "6";
    const DiagramReadings readings = diagramReadings(texts);
    ViewSwitches views{.frames = true};
    const Rect box = onThePanel ? Views::viewBoxes(Size{11295, 8415}, views, Views::Side::Right).frames : Rect{};
    ReferenceFrames::Trace trace;
    const double xs = FrameGeometry::diagramX, ys = FrameGeometry::diagramY;
    for (int angle = 0; angle < 200; ++angle) {
        if (angle == 120)
            views.frameSpeed = FrameSpeed::Backward;
        trace.push_back({double(angle), ReferenceFrames::alphaBeta(readings, angle),
                         ReferenceFrames::zeroSequence(readings, angle), 0});
        const Vector r = resultant(readings, angle);
        const PointF tip{float(xs + FrameGeometry::diagramScale * r.x), float(ys - FrameGeometry::diagramScale * r.y)};
        incremental.drawFrame({kept.data(), width, height, width}, twips, thickness, views, box, texts, angle, tip, {},
                              {}, &trace);
        if (angle % 40 != 39)
            continue;
        std::fill(fresh.begin(), fresh.end(), 0);
        Views::Layer(pixelOf).drawFrame({fresh.data(), width, height, width}, twips, thickness, views, box, texts,
                                        angle, tip, {}, {}, &trace);
        QVERIFY2(kept == fresh, qPrintable(QStringLiteral("frame %1").arg(angle)));
        QVERIFY(std::count(fresh.begin(), fresh.end(), 0u) < std::ptrdiff_t(fresh.size()) - 500);
    }
    // The curves reach as far along their axis as the pass has come: a fifth of its 720 frames
    // beyond, nothing of them.
    if (!onThePanel)
        return;
    const PointF end = twips.toDevice(box.left + Views::waveSideMargin + 360.0 * Views::gapDegreeTwips * 200 / 720, 0);
    const PointF last = twips.toDevice(box.left + Views::waveSideMargin + 360.0 * Views::gapDegreeTwips, 0);
    const PointF top = twips.toDevice(0, box.top + Views::framesCaptionHeight + 30);
    const PointF bottom = twips.toDevice(0, box.bottom() - 100);
    int beyond = 0, within = 0;
    for (int y = int(top.y); y < int(bottom.y); ++y) {
        for (int x = int(end.x) + 2 * thickness; x < int(last.x) - 2 * thickness; ++x) {
            const std::uint32_t pixel = kept[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            beyond += pixel != 0 && pixel != pixelOf(0) && pixel != pixelOf(Views::plotFrameColour);
        }
        for (int x = int(twips.toDevice(box.left + Views::waveSideMargin, 0).x) + 2 * thickness; x < int(end.x) - 2 * thickness; ++x) {
            const std::uint32_t pixel = kept[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            within += pixel != 0 && pixel != pixelOf(0) && pixel != pixelOf(Views::plotFrameColour);
        }
    }
    QCOMPARE(beyond, 0);
    QVERIFY(within > 500);
}

void FieldViewsTest::aLayerKeptWithItsPictureHoldsWhatALayerLookingAtAllWould_data()
{
    QTest::addColumn<QString>("amplitude3");
    QTest::addColumn<FrameSpeed>("speed");
    QTest::newRow("symmetric, the frame with the field") << QStringLiteral("10") << FrameSpeed::Forward;
    QTest::newRow("unequal, the frame against it") << QStringLiteral("4") << FrameSpeed::Backward;
}

// A layer that keeps the picture it shows looks again, of its still strokes, only at the pixels
// the drawing set since its last frame, and shows each pixel its moving strokes leave as the
// drawing lets it then. Over a pass whose vector is drawn and erased across the still strokes, and
// under the turning axes, it holds at every frame what a layer looking at all its still pixels
// holds, and the picture is the drawing with it over.
void FieldViewsTest::aLayerKeptWithItsPictureHoldsWhatALayerLookingAtAllWould()
{
    QFETCH(QString, amplitude3);
    QFETCH(FrameSpeed, speed);
    const Twips twips(96, 1.0, 1.0);
    const int width = int(std::ceil(11000 * 96 / 1440.0)), height = int(std::ceil(8500 * 96 / 1440.0));
    const std::size_t count = std::size_t(width) * std::size_t(height);
    const auto pixelOf = [](Colour colour) { return 0xFF000000u | colour; };
    const std::uint32_t background = 0xFFFFE0C0u, vectorColour = 0xFF000000u, dotColour = 0xFF0000FFu;
    std::vector<std::uint32_t> keptLayer(count, 0), wholeLayer(count, 0), keptDrawing(count, background),
        wholeDrawing(count, background), shown(count, background);
    std::vector<std::ptrdiff_t> drawnSince;
    Views::Layer kept(pixelOf), whole(pixelOf);
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_2)] = amplitude3.toStdString();
    const DiagramReadings readings = diagramReadings(texts);
    ViewSwitches views{.components = true, .frames = true};
    views.frameSpeed = speed;
    const auto buffer = [&](std::vector<std::uint32_t> &pixels) { return PixelBuffer{pixels.data(), width, height, width}; };
    const PointF centre = twips.toDevice(FrameGeometry::diagramX, FrameGeometry::diagramY);
    const auto draw = [&](PointF from, PointF to, std::uint32_t colour) {
        rasterizeLine(buffer(keptDrawing), from, to, colour, 1, Beneath{keptLayer.data(), shown.data(), &drawnSince});
        rasterizeLine(buffer(wholeDrawing), from, to, colour, 1);
    };
    ReferenceFrames::Trace trace;
    std::optional<PointF> lastTip;
    for (int angle = 0; angle < 300; ++angle) {
        trace.push_back({double(angle), ReferenceFrames::alphaBeta(readings, angle),
                         ReferenceFrames::zeroSequence(readings, angle), 0});
        const Vector r = resultant(readings, angle);
        const PointF tip{float(FrameGeometry::diagramX + FrameGeometry::diagramScale * r.x),
                         float(FrameGeometry::diagramY - FrameGeometry::diagramScale * r.y)};
        // As the diagram draws its resultant: the last one erased, this one drawn, a dot at its tip.
        if (lastTip)
            draw(centre, twips.toDevice(lastTip->x, lastTip->y), background);
        draw(centre, twips.toDevice(tip.x, tip.y), vectorColour);
        const PointF dot = twips.toDevice(tip.x, tip.y);
        rasterizePoint(buffer(keptDrawing), dot, dotColour, 1, Beneath{keptLayer.data(), shown.data(), &drawnSince});
        rasterizePoint(buffer(wholeDrawing), dot, dotColour, 1);
        lastTip = tip;
        kept.drawFrame(buffer(keptLayer), twips, 1, views, texts, angle, tip, buffer(keptDrawing), background, &trace,
                       {buffer(shown), drawnSince});
        drawnSince.clear();
        whole.drawFrame(buffer(wholeLayer), twips, 1, views, texts, angle, tip, buffer(wholeDrawing), background, &trace);
        QVERIFY2(keptLayer == wholeLayer, qPrintable(QStringLiteral("frame %1").arg(angle)));
        std::vector<std::uint32_t> composed(count);
        for (std::size_t i = 0; i < count; ++i)
            composed[i] = wholeLayer[i] != 0 ? wholeLayer[i] : wholeDrawing[i];
        QVERIFY2(shown == composed, qPrintable(QStringLiteral("frame %1").arg(angle)));
    }
    QVERIFY(std::count(wholeLayer.begin(), wholeLayer.end(), 0u) < std::ptrdiff_t(count) - 1000);
}
