// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/CrossSection.h"
#include "base/FieldTexts.h"
#include "base/Twips.h"
#include "base/ViewSwitches.h"
#include "frame/ViewLayer.h"
#include "layout/VornelikLayout.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(DiagramReadings)

using namespace CrossSection;

// The machine's cross-section: its coil sides, the gap's MMF and the stator's poles, at p = 1 to 4.
class CrossSectionTest : public QObject
{
    Q_OBJECT

private slots:
    void aPhaseAlone_data();
    void aPhaseAlone();
    void theArrowsCrestWhereTheResultantPoints_data();
    void theArrowsCrestWhereTheResultantPoints();
    void theFieldTurnsOnePthAsFast_data();
    void theFieldTurnsOnePthAsFast();
    void aFaintCurrentIsNotMarked();
    void marksAndArrowsOnOneScale_data();
    void marksAndArrowsOnOneScale();
    void synchronousSpeeds();
    void thePanelFrameAfterFrameIsAFreshOnes_data();
    void thePanelFrameAfterFrameIsAFreshOnes();
    void aCoilSideShowsItsCurrent();
    void theArrowsStayOffTheCage_data();
    void theArrowsStayOffTheCage();
};

namespace {

constexpr double degree = std::numbers::pi / 180;

// Degrees apart on the circle, 0 to 180.
double apart(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// The angles of the marks of one kind, sorted.
std::vector<double> sorted(std::vector<double> angles)
{
    std::sort(angles.begin(), angles.end());
    return angles;
}

// The resultant's direction as the diagram draws it, counter-clockwise from the phase 1 axis.
double resultantAngle(const DiagramReadings &r, double angle)
{
    const double shifts[] = {0, r.timeShift2, r.timeShift3};
    const double axes[] = {0, r.axis2, r.axis3};
    double x = 0, y = 0; // y upward
    for (int k = 0; k < 3; ++k) {
        const double f = r.amplitudes[std::size_t(k)] * std::sin((angle - shifts[k]) * degree);
        x -= f * std::sin(axes[k] * degree);
        y += f * std::cos(axes[k] * degree);
    }
    return std::atan2(-x, y) / degree;
}

} // namespace

void CrossSectionTest::aPhaseAlone_data()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<double>("angle"); // where the phase's current is at its positive peak
    QTest::addColumn<int>("polePairs");
    QTest::addColumn<QList<double>>("dots");
    QTest::addColumn<QList<double>>("crosses");
    QTest::addColumn<QList<double>>("south");
    QTest::addColumn<QList<double>>("north");
    const DiagramReadings phaseA{{10, 0, 0}, 120, 240, 120, 240};
    QTest::newRow("A, p = 1") << phaseA << 90.0 << 1 << QList<double>{90} << QList<double>{270}
                              << QList<double>{0} << QList<double>{180};
    QTest::newRow("A, p = 2") << phaseA << 90.0 << 2 << QList<double>{45, 225} << QList<double>{135, 315}
                              << QList<double>{0, 180} << QList<double>{90, 270};
    QTest::newRow("A, p = 4") << phaseA << 90.0 << 4 << QList<double>{22.5, 112.5, 202.5, 292.5}
                              << QList<double>{67.5, 157.5, 247.5, 337.5} << QList<double>{0, 90, 180, 270}
                              << QList<double>{45, 135, 225, 315};
    // Phase B's axis shifted to 120°: its current peaks at 210° of the period.
    QTest::newRow("B at 120, p = 1") << DiagramReadings{{0, 10, 0}, 120, 240, 120, 240} << 210.0 << 1
                                     << QList<double>{210} << QList<double>{30} << QList<double>{120}
                                     << QList<double>{300};
    QTest::newRow("C at 250, p = 2, negative") << DiagramReadings{{0, 0, 8}, 120, 100, 120, 250} << 10.0 << 2
                                               << QList<double>{80, 260} << QList<double>{170, 350}
                                               << QList<double>{35, 215} << QList<double>{125, 305};
}

// Phase A alone at a positive current: the dot at 90°, the cross at 270°, the stator's S at the
// top and N at the bottom; p pole pairs repeat the pattern p times around the bore.
void CrossSectionTest::aPhaseAlone()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(double, angle);
    QFETCH(int, polePairs);
    QFETCH(QList<double>, dots);
    QFETCH(QList<double>, crosses);
    QFETCH(QList<double>, south);
    QFETCH(QList<double>, north);
    const Machine machine = CrossSection::machine(readings, angle, polePairs);
    QCOMPARE(int(machine.sides.size()), 6 * polePairs);
    QCOMPARE(int(machine.arrows.size()), arrowsPerPolePair(polePairs) * polePairs);
    std::vector<double> dotAngles, crossAngles, southAngles, northAngles;
    for (const CoilSide &side : machine.sides) {
        if (side.size == 0)
            continue;
        QCOMPARE(side.size, 1.0);
        (side.outOfPage ? dotAngles : crossAngles).push_back(side.angle);
    }
    for (const StatorPole &pole : machine.poles)
        (pole.north ? northAngles : southAngles).push_back(pole.angle);
    const auto same = [](const std::vector<double> &got, const QList<double> &wanted) {
        if (got.size() != std::size_t(wanted.size()))
            return false;
        const std::vector<double> a = sorted(got);
        std::vector<double> b(wanted.begin(), wanted.end());
        std::sort(b.begin(), b.end());
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (apart(a[i], b[i]) > 1e-6)
                return false;
        }
        return true;
    };
    QVERIFY(same(dotAngles, dots));
    QVERIFY(same(crossAngles, crosses));
    QVERIFY(same(southAngles, south));
    QVERIFY(same(northAngles, north));
}

void CrossSectionTest::theArrowsCrestWhereTheResultantPoints_data()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<int>("polePairs");
    QTest::newRow("balanced, p = 1") << DiagramReadings{{10, 10, 10}, 120, 240, 120, 240} << 1;
    QTest::newRow("unbalanced, p = 1") << DiagramReadings{{10, 6, 3}, 120, 240, 120, 240} << 1;
    QTest::newRow("reversed, p = 2") << DiagramReadings{{10, 10, 10}, 240, 120, 120, 240} << 2;
    QTest::newRow("general, p = 3") << DiagramReadings{{7.5, 3.25, 9}, 100, -160, 130, 250} << 3;
}

// The outward arrows are longest where the resultant points at p = 1, and at its angle over p,
// repeated every 360°/p, at p pole pairs.
void CrossSectionTest::theArrowsCrestWhereTheResultantPoints()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(int, polePairs);
    for (int angle = 0; angle < 360; angle += 17) {
        const Machine machine = CrossSection::machine(readings, angle, polePairs);
        const auto crest = std::max_element(machine.arrows.begin(), machine.arrows.end(),
                                            [](const GapArrow &a, const GapArrow &b) { return a.mmf < b.mmf; });
        const double pointing = resultantAngle(readings, angle);
        const double step = 360.0 / double(machine.arrows.size());
        bool near = false;
        for (int m = 0; m < polePairs; ++m)
            near = near || apart(crest->angle, (pointing + 360.0 * m) / polePairs) <= step / 2 + 1e-9;
        QVERIFY2(near, qPrintable(QStringLiteral("frame %1").arg(angle)));
        QVERIFY(apart(std::fmod(machine.fieldAxis * polePairs, 360.0), pointing) < 1e-6 || crest->mmf < 1e-9);
        QVERIFY(crest->mmf <= machine.scale + 1e-9);
        const std::size_t period = machine.arrows.size() / std::size_t(polePairs);
        for (std::size_t i = 0; i + period < machine.arrows.size(); ++i)
            QVERIFY(std::abs(machine.arrows[i].mmf - machine.arrows[i + period].mmf) < 1e-9);
    }
}

void CrossSectionTest::theFieldTurnsOnePthAsFast_data()
{
    QTest::addColumn<int>("polePairs");
    QTest::addColumn<int>("sense"); // +1 counter-clockwise
    QTest::addColumn<DiagramReadings>("readings");
    for (int p = 1; p <= 4; ++p)
        QTest::addRow("balanced, p = %d", p) << p << 1 << DiagramReadings{{10, 10, 10}, 120, 240, 120, 240};
    QTest::newRow("reversed, p = 2") << 2 << -1 << DiagramReadings{{10, 10, 10}, 240, 120, 120, 240};
}

// Frame by frame, the field's axis turns 1/p of a degree: after 360 frames, 360°/p.
void CrossSectionTest::theFieldTurnsOnePthAsFast()
{
    QFETCH(int, polePairs);
    QFETCH(int, sense);
    QFETCH(DiagramReadings, readings);
    double turned = 0;
    double last = CrossSection::machine(readings, 0, polePairs).fieldAxis;
    for (int frame = 1; frame <= 360; ++frame) {
        const double now = CrossSection::machine(readings, frame, polePairs).fieldAxis;
        double step = std::remainder(now - last, 360.0 / polePairs);
        turned += step;
        last = now;
        QVERIFY(std::abs(std::abs(step) - 1.0 / polePairs) < 1e-9);
    }
    QVERIFY(std::abs(turned - sense * 360.0 / polePairs) < 1e-6);
}

// A current of a few per cent of the largest amplitude, or none, is not marked.
void CrossSectionTest::aFaintCurrentIsNotMarked()
{
    // At 1° phase A carries sin 1° ≈ 1.7 % of its amplitude; phase 3 has none at all.
    const Machine machine = CrossSection::machine({{10, 10, 0}, 120, 240, 120, 240}, 1, 1);
    for (const CoilSide &side : machine.sides) {
        if (side.phase == 1)
            QVERIFY(side.size > 0.8);
        else
            QCOMPARE(side.size, 0.0);
    }
    QVERIFY(CrossSection::machine({{0, 0, 0}, 120, 240, 120, 240}, 30, 2).poles.empty());
}

void CrossSectionTest::marksAndArrowsOnOneScale_data()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("polePairs");
    QTest::addColumn<double>("longest"); // the longest arrow, a share of a full one
    QTest::addColumn<int>("marked");     // coil sides with a mark
    const DiagramReadings balanced{{10, 10, 10}, 120, 240, 120, 240};
    const DiagramReadings single{{10, 0, 0}, 120, 240, 120, 240};
    // A balanced set's crest, 3/2 of the amplitude, fills an arrow; between two arrows the longest
    // is at least the cosine of half their spacing of it.
    QTest::newRow("balanced, p = 1") << balanced << 37.0 << 1 << 1.0 << 6;
    QTest::newRow("balanced, p = 3") << balanced << 200.0 << 3 << 1.0 << 18;
    // Its crest on phase A's axis, where an arrow stands: sin 10° of 10, on a scale of 15.
    QTest::newRow("a single phase at 10°") << single << 10.0 << 1 << 10 * std::sin(10 * degree) / 15 << 2;
    QTest::newRow("a single phase at its peak, p = 2") << single << 90.0 << 2 << 10.0 / 15 << 4;
    // 1.7 % of the amplitude: no mark, no arrow, no pole, no axis.
    QTest::newRow("a single phase near its zero crossing") << single << 181.0 << 1 << 0.0 << 0;
    QTest::newRow("a current of 1e-15") << DiagramReadings{{1e-15, 0, 0}, 120, 240, 120, 240} << 0.0 << 1 << 0.0
                                        << 0;
    QTest::newRow("no field") << DiagramReadings{{0, 0, 0}, 120, 240, 120, 240} << 90.0 << 2 << 0.0 << 0;
}

// Every mark is |iₖ| over the largest amplitude, every arrow |F| over 3/2 of it: the gap wave's
// scale, the same for any set, so that a single phase's arrows are two thirds of a balanced set's
// and a fading current's shrink with it. What is below 3 % shows nothing, and with no field
// there are no poles and no axis.
void CrossSectionTest::marksAndArrowsOnOneScale()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(double, angle);
    QFETCH(int, polePairs);
    QFETCH(double, longest);
    QFETCH(int, marked);
    const Machine machine = CrossSection::machine(readings, angle, polePairs);
    const double largest = *std::max_element(readings.amplitudes.begin(), readings.amplitudes.end());
    const double shifts[] = {0, readings.timeShift2, readings.timeShift3};
    const double axes[] = {0, readings.axis2, readings.axis3};
    double currents[3];
    for (int k = 0; k < 3; ++k)
        currents[k] = readings.amplitudes[std::size_t(k)] * std::sin((angle - shifts[k]) * degree);

    int marks = 0;
    for (const CoilSide &side : machine.sides) {
        const double share = std::abs(currents[side.phase]) / largest;
        QCOMPARE(side.size, share >= 0.03 ? share : 0.0);
        marks += side.size > 0;
    }
    QCOMPARE(marks, marked);

    double drawnLongest = 0;
    for (const GapArrow &arrow : machine.arrows) {
        double mmf = 0;
        for (int k = 0; k < 3; ++k)
            mmf += currents[k] * std::cos((polePairs * arrow.angle - axes[k]) * degree);
        QVERIFY(std::abs(arrow.mmf - mmf) <= 1e-9 * largest);
        const double expected = largest > 0 && std::abs(mmf) >= 0.03 * largest ? std::abs(mmf) / (1.5 * largest) : 0;
        QVERIFY2(std::abs(arrow.length - expected) < 1e-12,
                 qPrintable(QStringLiteral("at %1°: %2 against %3").arg(arrow.angle).arg(arrow.length).arg(expected)));
        drawnLongest = std::max(drawnLongest, arrow.length);
    }
    if (longest == 1.0)
        QVERIFY2(drawnLongest >= std::cos(180.0 / arrowsPerPolePair(polePairs) * degree) - 1e-9
                     && drawnLongest <= 1 + 1e-9,
                 qPrintable(QString::number(drawnLongest)));
    else
        QVERIFY2(std::abs(drawnLongest - longest) < 1e-9, qPrintable(QString::number(drawnLongest)));
    QCOMPARE(machine.field, longest > 0);
    QCOMPARE(int(machine.poles.size()), longest > 0 ? 2 * polePairs : 0);
}

void CrossSectionTest::synchronousSpeeds()
{
    const double at50[] = {3000, 1500, 1000, 750};
    const double at60[] = {3600, 1800, 1200, 900};
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(synchronousSpeed(50, p), at50[p - 1]);
        QCOMPARE(synchronousSpeed(60, p), at60[p - 1]);
    }
}

namespace {

std::uint32_t pixelOf(Colour colour)
{
    return 0xFF000000u | colour;
}

const std::uint32_t background = pixelOf(VornelikLayout::backgroundColour);

FieldTexts textsOf(const DiagramReadings &r)
{
    FieldTexts texts = fieldStartTexts();
    const auto text = [](double value) { return QString::number(value).toStdString(); };
    texts[std::size_t(Field::Amplituda_0)] = text(r.amplitudes[0]);
    texts[std::size_t(Field::Amplituda_1)] = text(r.amplitudes[1]);
    texts[std::size_t(Field::Amplituda_2)] = text(r.amplitudes[2]);
    texts[std::size_t(Field::Fazni_pomak_2)] = text(r.timeShift2);
    texts[std::size_t(Field::Fazni_pomak_3)] = text(r.timeShift3);
    texts[std::size_t(Field::Prostorni_pomak_2)] = text(r.axis2);
    texts[std::size_t(Field::Prostorni_pomak_3)] = text(r.axis3);
    return texts;
}

const Rect box{12000, 0, Views::crossSectionSide, Views::crossSectionSide + Views::crossSectionCaptionHeight};

} // namespace

void CrossSectionTest::thePanelFrameAfterFrameIsAFreshOnes_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("polePairs");
    QTest::newRow("zoom 1, p = 1") << 1.0 << 1;
    QTest::newRow("zoom 1, p = 2, p changed on the way to 3") << 1.0 << 2;
    QTest::newRow("zoom 2, p = 4") << 2.0 << 4;
}

// Frame after frame, with the fields edited on the way, the panel holds what the last frame alone
// draws on a fresh one: its iron, slots, coil sides, arrows, axis and poles, nothing left behind.
void CrossSectionTest::thePanelFrameAfterFrameIsAFreshOnes()
{
    QFETCH(double, zoom);
    QFETCH(int, polePairs);
    const Twips twips(96, 1.0, zoom);
    const int thickness = std::max(1, int(std::lround(zoom)));
    DiagramReadings readings{{10, 6, 3}, 120, 240, 120, 240};
    Views::CrossSectionPanel kept(pixelOf);
    int pairs = polePairs;
    for (int angle = 0; angle < 120; ++angle) {
        if (angle == 60) {
            readings.amplitudes[1] = 9;
            readings.axis3 = 200;
        }
        if (angle == 90 && polePairs == 2)
            pairs = 3;
        kept.drawFrame(twips, thickness, background, box, textsOf(readings), angle, {}, pairs);
        if (angle % 20 != 19)
            continue;
        Views::CrossSectionPanel fresh(pixelOf);
        fresh.drawFrame(twips, thickness, background, box, textsOf(readings), angle, {}, pairs);
        QCOMPARE(kept.rect(), fresh.rect());
        const std::size_t count = std::size_t(kept.rect().width) * std::size_t(kept.rect().height);
        QVERIFY2(std::equal(kept.data(), kept.data() + count, fresh.data()),
                 qPrintable(QStringLiteral("frame %1").arg(angle)));
        QVERIFY(std::count(kept.data(), kept.data() + count, pixelOf(Views::ironColour)) > 1000);
    }
}

// Phase A alone at its positive peak, p = 1: its coil side on the left holds a filled dot, the one
// on the right a cross, of fewer pixels; the other phases' sides hold nothing inside their ring.
void CrossSectionTest::aCoilSideShowsItsCurrent()
{
    const Twips twips(96);
    Views::CrossSectionPanel panel(pixelOf);
    panel.drawFrame(twips, 1, background, box, textsOf({{10, 0, 0}, 120, 240, 120, 240}), 90, {}, 1);
    const Rect place = panel.rect();
    const auto greenWithin = [&](double degrees) {
        // The slot's centre, 1620 twips from the machine's, counter-clockwise from up.
        const double x = box.left + Views::crossSectionSide / 2.0 - 1620 * std::sin(degrees * degree);
        const double y = box.top + Views::crossSectionSide / 2.0 - 1620 * std::cos(degrees * degree);
        const PointF at = twips.toDevice(x, y);
        int count = 0;
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                const int px = int(std::lround(at.x)) + dx - place.left;
                const int py = int(std::lround(at.y)) + dy - place.top;
                count += panel.data()[std::size_t(py) * std::size_t(place.width) + std::size_t(px)]
                    == pixelOf(0x00008000);
            }
        }
        return count;
    };
    const int dot = greenWithin(90);
    const int cross = greenWithin(270);
    QVERIFY2(dot > 20, qPrintable(QString::number(dot)));
    QVERIFY2(cross > 6 && cross < dot, qPrintable(QStringLiteral("%1 against %2").arg(cross).arg(dot)));
}

void CrossSectionTest::theArrowsStayOffTheCage_data()
{
    QTest::addColumn<int>("polePairs");
    QTest::addColumn<bool>("withRotor");
    QTest::newRow("p = 1, the gap") << 1 << false;
    QTest::newRow("p = 1, inside the cage") << 1 << true;
    QTest::newRow("p = 4, inside the cage") << 4 << true;
}

// Without the rotor, the arrows reach from the gap into the iron; with it, they stand inside the
// cage's bars (from 1110 twips out) and clear of them, whatever the pole pairs.
void CrossSectionTest::theArrowsStayOffTheCage()
{
    QFETCH(int, polePairs);
    QFETCH(bool, withRotor);
    const Twips twips(96);
    const Rotor::State rotor{0.4, 30};
    Views::CrossSectionPanel panel(pixelOf);
    panel.drawFrame(twips, 1, background, box, textsOf({{10, 10, 10}, 120, 240, 120, 240}), 37, {}, polePairs,
                    withRotor ? &rotor : nullptr);
    const Rect place = panel.rect();
    const PointF centre =
        twips.toDevice(box.left + Views::crossSectionSide / 2.0, box.top + Views::crossSectionSide / 2.0);
    double outermost = 0;
    int arrows = 0;
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            if (panel.data()[std::size_t(y) * std::size_t(place.width) + std::size_t(x)] != pixelOf(Views::arrowColour))
                continue;
            ++arrows;
            const double r = std::hypot(place.left + x + 0.5 - centre.x, place.top + y + 0.5 - centre.y);
            outermost = std::max(outermost, r);
        }
    }
    QVERIFY2(arrows > 200, qPrintable(QString::number(arrows)));
    const double outermostTwips = outermost * 15;
    if (withRotor)
        QVERIFY2(outermostTwips < 1110 - 45, qPrintable(QString::number(outermostTwips)));
    else
        QVERIFY2(outermostTwips > 1330, qPrintable(QString::number(outermostTwips)));
}

QTEST_GUILESS_MAIN(CrossSectionTest)
#include "tst_CrossSection.moc"
