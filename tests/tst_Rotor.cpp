// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/Rotor.h"
#include "base/FieldTexts.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(DiagramReadings)
Q_DECLARE_METATYPE(Rotor::Running)

// The rotor's outcomes that a lecture on the induction motor shows, from the fields as a student
// types them: a balanced set starts it and runs it near synchronous speed, an unbalanced one more
// weakly, a single phase not at all unless pushed.
class RotorTest : public QObject
{
    Q_OBJECT

private slots:
    void klossCurve();
    void fromRest_data();
    void fromRest();
    void afterAPush_data();
    void afterAPush();
    void anUnbalancedSetRunsUpMoreSlowlyToALargerSlip();
    void thePolePairsDivideTheTurning();
    void aSinglePhasesCurvesCrossZeroAtStandstill();
    void howItRunsAsTold_data();
    void howItRunsAsTold();
    void theMotionFollowsTheFieldsAndRestartsAtRest();
};

namespace {

// Amplitudes, time shifts of phases 2 and 3, axes of phases 2 and 3.
DiagramReadings readings(double a1, double a2, double a3, double t2 = 120, double t3 = 240, double x2 = 120,
                         double x3 = 240)
{
    return {{a1, a2, a3}, t2, t3, x2, x3};
}

constexpr int revolution = 360; // frames

// The speeds after each frame, from a state.
std::vector<double> run(const DiagramReadings &fields, double speed, int frames)
{
    Rotor::State state{speed, 0};
    const Rotor::Drive drive = Rotor::drive(fields);
    std::vector<double> speeds;
    for (int frame = 0; frame < frames; ++frame) {
        Rotor::step(state, drive, 1);
        speeds.push_back(state.speed);
    }
    return speeds;
}

// The fields as typed: the start texts with the three amplitudes given.
FieldTexts amplitudes(const char *a1, const char *a2, const char *a3)
{
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_0)] = a1;
    texts[std::size_t(Field::Amplituda_1)] = a2;
    texts[std::size_t(Field::Amplituda_2)] = a3;
    return texts;
}

} // namespace

void RotorTest::klossCurve()
{
    QCOMPARE(Rotor::kloss(0), 0.0);
    QCOMPARE(Rotor::kloss(Rotor::breakdownSlip), Rotor::breakdownTorque);
    // By hand: 2 / (1/0.3 + 0.3) at standstill, 2 / (0.1/0.3 + 3) at a slip of 10 %.
    QVERIFY(std::abs(Rotor::kloss(1) - 0.5504587) < 1e-6);
    QVERIFY(std::abs(Rotor::kloss(0.1) - 0.6) < 1e-12);
    QVERIFY(Rotor::kloss(0.1) < 1 && Rotor::kloss(0.5) < 1);
    QCOMPARE(Rotor::kloss(-0.2), -Rotor::kloss(0.2));
    // The default set pulls with its whole forward strength, and not at all backward.
    const Rotor::Drive balanced = Rotor::drive(readings(10, 10, 10));
    QCOMPARE(balanced.counterClockwise, 1.0);
    QVERIFY(std::abs(balanced.clockwise) < 1e-12);
}

void RotorTest::fromRest_data()
{
    QTest::addColumn<DiagramReadings>("fields");
    QTest::addColumn<int>("sense");    // +1 counter-clockwise, −1 clockwise, 0 at rest
    QTest::addColumn<double>("slowest"); // of the slips it may settle at
    QTest::addColumn<double>("fastest");
    QTest::newRow("balanced") << readings(10, 10, 10) << 1 << 0.0 << 0.03;
    QTest::newRow("reversed sequence") << readings(10, 10, 10, 240, 120) << -1 << 0.0 << 0.03;
    QTest::newRow("two-phase, 90° and 90°") << readings(10, 10, 0, 90, 240, 90) << 1 << 0.0 << 0.03;
    QTest::newRow("unbalanced 10, 6, 3") << readings(10, 6, 3) << 1 << 0.01 << 0.1;
    QTest::newRow("a single phase") << readings(10, 0, 0) << 0 << 1.0 << 1.0;
    QTest::newRow("no current") << readings(0, 0, 0) << 0 << 1.0 << 1.0;
}

// Within three revolutions of the field, from rest.
void RotorTest::fromRest()
{
    QFETCH(DiagramReadings, fields);
    QFETCH(int, sense);
    QFETCH(double, slowest);
    QFETCH(double, fastest);
    const std::vector<double> speeds = run(fields, 0, 3 * revolution);
    const double slip = 1 - sense * speeds.back();
    QVERIFY2(slip >= slowest && slip <= fastest, qPrintable(QString::number(slip)));
    if (sense == 0) {
        // For as long as it runs: a lecture's worth of frames.
        QCOMPARE(run(fields, 0, 60 * 60 * 60).back(), 0.0);
        return;
    }
    // It runs up, never back, and settles: a balanced set's in under two revolutions.
    for (std::size_t frame = 1; frame < speeds.size(); ++frame)
        QVERIFY(sense * speeds[frame] >= sense * speeds[frame - 1] - 1e-9);
    if (slowest == 0)
        QVERIFY(1 - sense * speeds[2 * revolution] < 0.03);
}

void RotorTest::afterAPush_data()
{
    QTest::addColumn<DiagramReadings>("fields");
    QTest::addColumn<double>("push");
    QTest::addColumn<double>("least"); // of the speed it settles at, in the push's sense
    QTest::addColumn<double>("most");
    // A single phase runs either way, clearly below synchronous speed.
    QTest::newRow("a single phase, pushed forward") << readings(10, 0, 0) << 0.3 << 0.5 << 0.95;
    QTest::newRow("a single phase, pushed back") << readings(10, 0, 0) << -0.3 << 0.5 << 0.95;
    QTest::newRow("no current, pushed: it slows") << readings(0, 0, 0) << 0.5 << 0.0 << 0.5;
}

void RotorTest::afterAPush()
{
    QFETCH(DiagramReadings, fields);
    QFETCH(double, push);
    QFETCH(double, least);
    QFETCH(double, most);
    const std::vector<double> speeds = run(fields, push, 40 * revolution);
    const double settled = speeds.back() * (push > 0 ? 1 : -1);
    QVERIFY2(settled >= least && settled < most, qPrintable(QString::number(settled)));
    if (least == 0) {
        QVERIFY(settled < push / 2);
        for (std::size_t frame = 1; frame < speeds.size(); ++frame)
            QVERIFY(speeds[frame] < speeds[frame - 1]);
    }
}

// Its backward component brakes it: behind the balanced set's rotor at every frame, and at a
// larger slip in the end.
void RotorTest::anUnbalancedSetRunsUpMoreSlowlyToALargerSlip()
{
    const std::vector<double> balanced = run(readings(10, 10, 10), 0, 3 * revolution);
    const std::vector<double> unbalanced = run(readings(10, 6, 3), 0, 3 * revolution);
    for (std::size_t frame = 0; frame < balanced.size(); ++frame)
        QVERIFY(unbalanced[frame] < balanced[frame]);
    QVERIFY(1 - unbalanced.back() > 2 * (1 - balanced.back()));
}

// The same speed turns a machine of p pole pairs 1/p as far.
void RotorTest::thePolePairsDivideTheTurning()
{
    const Rotor::Drive drive = Rotor::drive(readings(10, 10, 10));
    Rotor::State one{0.5, 0}, four{0.5, 0};
    for (int frame = 0; frame < revolution; ++frame) {
        Rotor::step(one, drive, 1);
        Rotor::step(four, drive, 4);
    }
    QCOMPARE(one.speed, four.speed);
    QVERIFY(one.angle > 0);
    QVERIFY(std::abs(four.angle - one.angle / 4) < 1e-9);
}

// The picture of why it does not start: the two components' torques cancel at rest, and either
// way from rest the sum pulls on.
void RotorTest::aSinglePhasesCurvesCrossZeroAtStandstill()
{
    const Rotor::TorqueCurves single = Rotor::torqueCurves(Rotor::drive(readings(10, 0, 0)), 21);
    QCOMPARE(single.speeds[10], 0.0);
    QCOMPARE(single.sum[10], 0.0);
    QVERIFY(single.sum[11] > 0 && single.sum[9] < 0);
    QVERIFY(single.counterClockwise[10] > 0 && single.clockwise[10] < 0);
    const Rotor::TorqueCurves balanced = Rotor::torqueCurves(Rotor::drive(readings(10, 10, 10)), 21);
    QVERIFY(balanced.sum[10] > 0.5);   // it starts
    QCOMPARE(balanced.sum[20], 0.0);   // none at synchronous speed
    // 1500 min⁻¹ at 50 Hz for a four-pole machine's field, and its rotor at half of it.
    QCOMPARE(Rotor::revolutionsPerMinute(1, 50, 2), 1500.0);
    QCOMPARE(Rotor::revolutionsPerMinute(0.5, 50, 2), 750.0);
    QCOMPARE(Rotor::slip(0.97, true), 1 - 0.97);
    QCOMPARE(Rotor::slip(-0.97, false), 1 - 0.97);
}

void RotorTest::howItRunsAsTold_data()
{
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<double>("push");
    QTest::addColumn<int>("frames");
    QTest::addColumn<Rotor::Running>("running");
    QTest::addColumn<double>("slip"); // the slip as told, within half a per cent
    const FieldTexts balanced = fieldStartTexts(), single = amplitudes("10", "0", "0"), none = amplitudes("0", "0", "0");
    QTest::newRow("balanced, the first frame") << balanced << 0.0 << 1 << Rotor::Running::RunningUp << -1.0;
    QTest::newRow("balanced, half a revolution on") << balanced << 0.0 << 180 << Rotor::Running::RunningUp << -1.0;
    QTest::newRow("balanced, run up") << balanced << 0.0 << 4 * revolution << Rotor::Running::Steady << 0.005;
    QTest::newRow("a single phase, never started") << single << 0.0 << 20 * revolution << Rotor::Running::AtRest
                                                   << 1.0;
    QTest::newRow("a single phase, pushed back") << single << -0.3 << 10 << Rotor::Running::RunningUp << -1.0;
    QTest::newRow("a single phase, pushed and run up") << single << 0.3 << 40 * revolution << Rotor::Running::Steady
                                                       << -1.0;
    QTest::newRow("no current, pushed") << none << 0.3 << revolution << Rotor::Running::SlowingDown << -1.0;
    QTest::newRow("no current, slowing still") << none << 0.3 << 30 * revolution << Rotor::Running::SlowingDown
                                               << -1.0;
    QTest::newRow("no current, come to rest") << none << 0.3 << 70 * revolution << Rotor::Running::AtRest << 1.0;
}

// What the caption and the screen reader say of the rotor: a rotor left to slow down by its load
// is slowing for as long as it turns, and at rest once it shows no revolutions.
void RotorTest::howItRunsAsTold()
{
    QFETCH(FieldTexts, fields);
    QFETCH(double, push);
    QFETCH(int, frames);
    QFETCH(Rotor::Running, running);
    QFETCH(double, slip);
    Rotor::Motion motion;
    motion.push(push);
    for (int frame = 0; frame < frames; ++frame)
        motion.advance(fields, 1);
    QCOMPARE(Rotor::running(motion.state(), motion.drive(), 1), running);
    if (slip >= 0)
        QVERIFY2(std::abs(Rotor::slip(motion.state().speed, motion.drive()) - slip) < 0.005,
                 qPrintable(QString::number(Rotor::slip(motion.state().speed, motion.drive()))));
}

// Edited fields drive it from the next frame; a restart sets it at rest where it is.
void RotorTest::theMotionFollowsTheFieldsAndRestartsAtRest()
{
    Rotor::Motion motion;
    for (int frame = 0; frame < 2 * revolution; ++frame)
        motion.advance(fieldStartTexts(), 2);
    const double runUp = motion.state().speed;
    QVERIFY(runUp > 0.97);
    // Half as far at two pole pairs: a revolution of the field is half a turn of the machine.
    QVERIFY(motion.state().angle > 0 && motion.state().angle < 2 * revolution / 2.0);
    motion.advance(amplitudes("0", "0", "0"), 2);
    QVERIFY(motion.state().speed < runUp);
    QCOMPARE(motion.drive().counterClockwise, 0.0);
    motion.restart();
    QCOMPARE(motion.state().speed, 0.0);
    QCOMPARE(motion.state().angle, 0.0);
    motion.advance(fieldStartTexts(), 2);
    QVERIFY(motion.state().speed > 0);
}

QTEST_GUILESS_MAIN(RotorTest)
#include "tst_Rotor.moc"
