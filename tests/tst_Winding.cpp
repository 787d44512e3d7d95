// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/CrossSection.h"
#include "analysis/FieldViews.h"
#include "analysis/Winding.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

// The winding in slots against the textbook: its factors, its staircase and the harmonics that
// move in it.
class WindingTest : public QObject
{
    Q_OBJECT

private slots:
    void factorsAreTheTextbooks_data();
    void factorsAreTheTextbooks();
    void theStaircaseStepsAtTheSlots_data();
    void theStaircaseStepsAtTheSlots();
    void theStaircasesHarmonicsAreTheFactors_data();
    void theStaircasesHarmonicsAreTheFactors();
    void harmonicsMoveAsTheCurrentsSay_data();
    void harmonicsMoveAsTheCurrentsSay();
    void theCrossSectionStandsInTheSlots_data();
    void theCrossSectionStandsInTheSlots();
};

namespace {

// Multiplying by this turns degrees into the radians that std::polar and std::cos take; dividing
// by it turns a std::arg back into degrees.
constexpr double degree = std::numbers::pi / 180;
constexpr std::array<double, 3> defaultAxes{0, 120, 240};

// The three waves share one layout and differ in their axis alone. Wave k belongs to the current
// at index k, so the order of the axes has to match that of the currents.
std::array<Winding::PhaseWave, 3> phases(const Winding::Layout &layout, const std::array<double, 3> &axes)
{
    return {Winding::PhaseWave(layout, axes[0]), Winding::PhaseWave(layout, axes[1]),
            Winding::PhaseWave(layout, axes[2])};
}

} // namespace

void WindingTest::factorsAreTheTextbooks_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("harmonic");
    // The sign is left out of the table: by the textbook formula the 7th at five sixths comes out
    // at -0.067, and the test compares magnitudes.
    QTest::addColumn<double>("winding"); // |k_w|, three decimals
    // Distribution sin 30° / (2 · sin 15°) = 0.966, times a pitch factor of 1 for the full pitch
    // of 3·q = 6 slots.
    QTest::newRow("q = 2, full pitch") << 2 << 6 << 1 << 0.966;
    // Five slots of 30° span 150°, so the pitch factor is sin 75° = 0.966, and 0.966 · 0.966 =
    // 0.933.
    QTest::newRow("q = 2, five sixths") << 2 << 5 << 1 << 0.933;
    // The shortened pitch weakens this harmonic: distribution sin 150° / (2 · sin 75°) = 0.259,
    // pitch sin 375° = 0.259, and their product is 0.067.
    QTest::newRow("q = 2, five sixths, the 5th") << 2 << 5 << 5 << 0.067;
    QTest::newRow("q = 2, five sixths, the 7th") << 2 << 5 << 7 << 0.067;
    // Distribution sin 30° / (3 · sin 10°) = 0.960 and pitch sin 70° = 0.940 give 0.902.
    QTest::newRow("q = 3, seven ninths") << 3 << 7 << 1 << 0.902;
    // With one slot per pole and phase there is nothing to spread, and a full pitch gives sin(ν ·
    // 90°) = ±1 for odd ν, so the magnitude stays 1 at each of these.
    for (const int nu : {1, 5, 7, 11, 13})
        QTest::addRow("q = 1, full pitch, the %d", nu) << 1 << 3 << nu << 1.0;
}

void WindingTest::factorsAreTheTextbooks()
{
    QFETCH(int, q);
    QFETCH(int, pitch);
    QFETCH(int, harmonic);
    QFETCH(double, winding);
    const Winding::Factors factors = Winding::factors({q, pitch}, harmonic);
    // Rounding to thousandths first lets the result meet the table's three-decimal literals; an
    // unrounded 0.9659 would fail against 0.966.
    QCOMPARE(std::round(std::abs(factors.winding()) * 1000) / 1000, winding);
}

void WindingTest::theStaircaseStepsAtTheSlots_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<double>("axis");
    QTest::newRow("q = 1") << 1 << 3 << 0.0;
    QTest::newRow("q = 2, short") << 2 << 5 << 120.0;
    // Slots are 60 / q = 15° apart here, and 37 is no multiple of 15: a staircase tied to a fixed
    // grid instead of the phase's own axis would fail this row.
    QTest::newRow("q = 4, much shorter, an axis off the slots") << 4 << 7 << 37.0;
}

// Each step stands at a slot, as high as the current of the coil sides in it, and the staircase
// stands level between them, its mean 0, its fundamental's crest on the phase's axis.
void WindingTest::theStaircaseStepsAtTheSlots()
{
    QFETCH(int, q);
    QFETCH(int, pitch);
    QFETCH(double, axis);
    const Winding::Layout layout{q, pitch};
    const Winding::PhaseWave wave(layout, axis);
    const std::vector<double> centres = Winding::slotCentres(layout, axis);
    const std::vector<Winding::CoilSide> sides = Winding::coilSides(layout, axis);
    double perUnit = 0; // the height of a step of one conductor's whole current, as drawn
    for (const auto &[at, height] : wave.steps()) {
        // The two samples straddle the step closely enough that no neighbouring slot, at least 15°
        // away in these rows, can come between them.
        const double before = wave.at(at - 1e-6), after = wave.at(at + 1e-6);
        // A step's height is the level that holds after it, not the size of the jump.
        QCOMPARE(after, height);
        QVERIFY2(std::any_of(centres.begin(), centres.end(), [&](double slot) { return std::abs(slot - at) < 1e-9; }),
                 qPrintable(QString::number(at)));
        // In a short-pitched winding one slot can hold sides of two coils, so the shares of all
        // the sides found at this place are summed.
        double current = 0;
        for (const Winding::CoilSide &side : sides)
            current += std::abs(side.at - at) < 1e-9 ? side.share : 0;
        // The first step sets the scale, with 0 meaning not yet set; the steps after it must then
        // agree with it. The jump is taken as before minus after because a positive current lowers
        // the staircase.
        if (perUnit == 0)
            perUnit = (before - after) / current;
        QVERIFY(std::abs((before - after) - current * perUnit) < 1e-9);
    }
    // This also fails when the wave has no steps at all, since the loop would then leave the scale
    // at 0.
    QVERIFY(perUnit > 0);
    double mean = 0;
    // Sampling in the middle of each tenth of a degree keeps the samples off steps that stand on
    // whole tenths, so the sum over the level stretches gives the mean without a sampling error.
    for (int x = 0; x < 3600; ++x)
        mean += wave.at(x / 10.0 + 0.05) / 3600;
    QVERIFY(std::abs(mean) < 1e-9);
    // A crest at the axis means cos(x - axis), whose complex amplitude is 1 at the angle -axis;
    // for an axis of 120° that is -0.5 - 0.866i.
    QVERIFY(std::abs(wave.harmonic(1) - std::polar(1.0, -axis * degree)) < 1e-9);
}

void WindingTest::theStaircasesHarmonicsAreTheFactors_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("pitch");
    QTest::newRow("q = 1") << 1 << 3;
    QTest::newRow("q = 2") << 2 << 6;
    QTest::newRow("q = 2, five sixths") << 2 << 5;
    QTest::newRow("q = 3, seven ninths") << 3 << 7;
    QTest::newRow("q = 4, ten twelfths") << 4 << 10;
}

// A discrete Fourier transform of the staircase as drawn, sampled finely: harmonic ν stands
// k_wν / (ν·k_w1) as high as the fundamental.
void WindingTest::theStaircasesHarmonicsAreTheFactors()
{
    QFETCH(int, q);
    QFETCH(int, pitch);
    const Winding::Layout layout{q, pitch};
    const Winding::PhaseWave wave(layout, 0);
    constexpr int samples = 36000;
    // The sum over a pure cos(ν·x) of height 1 has the magnitude samples / 2, hence the factor 2.
    // Taking the magnitude drops the phase, so this measures the height alone.
    const auto amplitude = [&](int nu) {
        std::complex<double> sum;
        for (int i = 0; i < samples; ++i) {
            const double x = (i + 0.5) * 360.0 / samples;
            sum += wave.at(x) * std::polar(1.0, -nu * x * degree);
        }
        return 2 * std::abs(sum) / samples;
    };
    const double fundamental = amplitude(1), kw1 = std::abs(Winding::factors(layout, 1).winding());
    // The staircase is scaled so that its fundamental has the height 1, whatever the layout.
    QVERIFY(std::abs(fundamental - 1) < 0.01);
    for (const int nu : {5, 7, 11, 13}) {
        // For q = 1 the factors are all 1, so the 5th should stand at 1/5 = 0.2 of the fundamental
        // and the 7th at 1/7 = 0.143.
        const double expected = std::abs(Winding::factors(layout, nu).winding()) / nu / kw1 * fundamental;
        QVERIFY2(std::abs(amplitude(nu) - expected) <= 0.01 * fundamental,
                 qPrintable(QStringLiteral("ν = %1: %2 against %3").arg(nu).arg(amplitude(nu)).arg(expected)));
        // The wave's own harmonic() is held to the same value, so the sampled staircase and the
        // computed coefficient are tied to each other as well.
        QVERIFY(std::abs(std::abs(wave.harmonic(nu)) - expected) < 0.01 * fundamental);
    }
}

void WindingTest::harmonicsMoveAsTheCurrentsSay_data()
{
    QTest::addColumn<int>("harmonic");
    QTest::addColumn<QString>("currents"); // balanced, or phase 1 alone
    QTest::addColumn<int>("sense");        // as MovingHarmonic::Sense
    QTest::addColumn<double>("advance");   // of its crest from one degree of θ to the next; NaN where none
    const auto forward = int(Winding::MovingHarmonic::Sense::Forward);
    const auto backward = int(Winding::MovingHarmonic::Sense::Backward);
    const auto pulsating = int(Winding::MovingHarmonic::Sense::Pulsating);
    const auto none = int(Winding::MovingHarmonic::Sense::None);
    QTest::newRow("balanced, the fundamental") << 1 << "balanced" << forward << 1.0;
    // Phase k lags by 120·k in time and by 5 · 120·k = 600·k in space, which is the same as
    // -120·k. The phases add up where 5·x = -θ, so the crest goes back a fifth of a degree for
    // each degree of θ.
    QTest::newRow("balanced, the 5th") << 5 << "balanced" << backward << -1.0 / 5;
    QTest::newRow("balanced, the 7th") << 7 << "balanced" << forward << 1.0 / 7;
    QTest::newRow("balanced, the 11th") << 11 << "balanced" << backward << -1.0 / 11;
    QTest::newRow("balanced, the 13th") << 13 << "balanced" << forward << 1.0 / 13;
    // At multiples of three ν · 120·k is a whole number of turns: the three phases' waves lie on
    // top of each other, and balanced currents, whose sum is 0, cancel them.
    for (const int nu : {3, 9, 15})
        QTest::addRow("balanced, no %d", nu) << nu << "balanced" << none << qQNaN();
    // A single phase's wave stands in place and only swells and shrinks, so there is no advance to
    // compare; NaN ends the test before that part.
    QTest::newRow("one phase, the 5th pulsates") << 5 << "single" << pulsating << qQNaN();
    QTest::newRow("one phase, the 3rd appears") << 3 << "single" << pulsating << qQNaN();
}

void WindingTest::harmonicsMoveAsTheCurrentsSay()
{
    QFETCH(int, harmonic);
    QFETCH(QString, currents);
    QFETCH(int, sense);
    QFETCH(double, advance);
    const Winding::Layout layout{2, 5};
    const auto waves = phases(layout, defaultAxes);
    // The currents are given at θ and a quarter period earlier. One instant alone would suit a
    // wave turning either way; the pair fixes both the amplitude and the phase of each current.
    const auto at = [&](double theta) {
        std::array<double, 3> now{}, before{};
        for (std::size_t k = 0; k < 3; ++k) {
            const double amplitude = currents == "balanced" || k == 0 ? 10 : 0;
            now[k] = amplitude * std::cos((theta - 120.0 * double(k)) * degree);
            before[k] = amplitude * std::cos((theta - 90 - 120.0 * double(k)) * degree);
        }
        return Winding::movingHarmonic(waves, harmonic, now, before, theta);
    };
    const Winding::MovingHarmonic first = at(40);
    QCOMPARE(int(first.sense()), sense);
    // A harmonic that had vanished must not pass as pulsating, so its forward part has to be
    // clearly above 0.
    if (sense == int(Winding::MovingHarmonic::Sense::Pulsating))
        QVERIFY(std::abs(first.forward) > 1e-3);
    if (std::isnan(advance))
        return;
    // The crest stands where ν·x + arg C = 0.
    const double from = -std::arg(first.now) / harmonic / degree, to = -std::arg(at(41).now) / harmonic / degree;
    // The crests of harmonic ν repeat every 360 / ν degrees, and std::arg may jump by a full turn
    // between the two angles. The remainder picks the nearest repeat: for the 5th, 71.8° is read
    // as -0.2°.
    double moved = std::remainder(to - from, 360.0 / harmonic);
    QVERIFY2(std::abs(moved - advance) < 1e-6, qPrintable(QString::number(moved)));
    // The harmonic's height stays, as a turning wave's does.
    QVERIFY(std::abs(std::abs(at(41).now) - std::abs(first.now)) < 1e-9 * std::abs(first.now));
}

void WindingTest::theCrossSectionStandsInTheSlots_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("polePairs");
    QTest::addColumn<double>("shift"); // of phase 2's axis, electrical degrees
    QTest::newRow("q = 1, one pole pair") << 1 << 3 << 1 << 120.0;
    // This row should give 6 · 2 · 2 = 24 slots and 3 · 2 · 2 · 4 = 48 coil sides, two in a slot.
    QTest::newRow("q = 2, five sixths, two pole pairs") << 2 << 5 << 2 << 120.0;
    QTest::newRow("q = 4, ten twelfths, four pole pairs") << 4 << 10 << 4 << 120.0;
    // An axis at 100° lies off the 30° grid of the other two phases, which is why the sides are
    // compared with their own phase's slots below.
    QTest::newRow("q = 2, an axis of its own") << 2 << 6 << 1 << 100.0;
}

// Q = 6·p·q slots; each coil side in its phase's belt, both layers of a double one; the gap's
// arrows as high as the phases' staircases there.
void WindingTest::theCrossSectionStandsInTheSlots()
{
    QFETCH(int, q);
    QFETCH(int, pitch);
    QFETCH(int, polePairs);
    QFETCH(double, shift);
    const Winding::Layout layout{q, pitch};
    const DiagramReadings readings{{10, 7, 4}, 120, 240, shift, 240};
    const CrossSection::Machine machine = CrossSection::machine(readings, 40, polePairs, layout);
    // A pole spans 3·q slots, so a pitch below that is a shortened one, and those windings are
    // laid in two layers.
    const bool doubleLayer = pitch < 3 * q;
    QCOMPARE(int(machine.slotPlaces.size()), 6 * polePairs * q);
    QCOMPARE(int(machine.sides.size()), 3 * polePairs * q * (doubleLayer ? 4 : 2));
    const GapWave wave = gapWave(readings, 40);
    for (const CrossSection::CoilSide &side : machine.sides) {
        QCOMPARE(side.layer >= 0, doubleLayer);
        // On the grid of its own phase's slots.
        const std::vector<double> own = Winding::slotCentres(layout, wave.axes[std::size_t(side.phase)]);
        // Mechanical angles repeat electrically once per pole pair: with two pole pairs, 200°
        // becomes 400° and then 40°.
        const double electrical = std::fmod(side.angle * polePairs, 360.0);
        // The distance is taken around the circle, so a side at 359.9999999° still matches a slot
        // at 0°.
        QVERIFY(std::any_of(own.begin(), own.end(), [&](double slot) {
            return std::abs(std::remainder(slot - electrical, 360.0)) < 1e-6;
        }));
    }
    const auto waves = phases(layout, wave.axes);
    for (const CrossSection::GapArrow &arrow : machine.arrows) {
        const double x = std::fmod(arrow.angle * polePairs, 360.0);
        // An arrow may stand right on a step, where the staircase has two levels. The mean of both
        // sides gives the middle of the jump, and away from a step the two samples are equal.
        double expected = 0;
        for (std::size_t k = 0; k < 3; ++k)
            expected += wave.currents[k] * (waves[k].at(x - 1e-6) + waves[k].at(x + 1e-6)) / 2;
        QVERIFY(std::abs(arrow.mmf - expected) < 1e-9);
    }
}

// No widget is created here, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(WindingTest)
#include "tst_Winding.moc"
