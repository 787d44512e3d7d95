// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/FieldViews.h"
#include "analysis/ReferenceFrames.h"
#include "analysis/Rotor.h"
#include "app/ViewsInMotion.h"
#include "views/FramesView.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

// QTest data columns and QFETCH identify a value by its Qt meta-type, which these macros give to
// the two types. They belong at global scope, because they specialise a Qt template, and ahead of
// the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(DiagramReadings)
Q_DECLARE_METATYPE(ReferenceFrames::Speed)

// The frames a drive sees the field in, as a course on drives draws them: a pass of frames, one
// electrical degree each, with the currents of each case and the frame at each of its speeds.
class ReferenceFramesTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs each test with its table by name: a slot ending in _data fills the rows, and the
    // slot without the suffix then runs once for each row. Renaming one of a pair without the
    // other leaves QFETCH with no column to read.
    void whatAStudentMustSee_data();
    void whatAStudentMustSee();
    void theStandingFrameIsTheResultant_data();
    void theStandingFrameIsTheResultant();
    void theRotorsFrameTurnsAtTheSlip();
    void theZeroSequenceAddsToTheResultantOnlyWithOtherAxes_data();
    void theZeroSequenceAddsToTheResultantOnlyWithOtherAxes();
    void theSentenceSaysWhatTheFrameShows_data();
    void theSentenceSaysWhatTheFrameShows();
    void theTraceIsThePassAsItRan_data();
    void theTraceIsThePassAsItRan();
};

namespace {

using ReferenceFrames::Speed;
// The functions under test take their angles in degrees. The factor serves the sines, cosines and
// arguments that the tests work out for themselves in radians.
constexpr double degree = std::numbers::pi / 180;

// The values stand in this order: the three amplitudes, the time shifts of currents 2 and 3, then
// the axis angles of windings 2 and 3, all in degrees. With equal amplitudes and time shifts that
// match the axes, the field has a constant length of 1.5 · 10 = 15.
const DiagramReadings balanced{{10, 10, 10}, 120, 240, 120, 240};
// Only the time shifts of phases 2 and 3 change places while the windings stay where they are, so
// the same field of 15 turns backward.
const DiagramReadings reversed{{10, 10, 10}, 240, 120, 120, 240};
// Both turning parts are present here: the forward one is (10 + 6 + 3) / 2 = 9.5, the backward one
// about 3.04.
const DiagramReadings unbalanced{{10, 6, 3}, 120, 240, 120, 240};
// One pulsating current, 10 · sin θ on one axis, splits into two fields of 5 that turn against
// each other.
const DiagramReadings singlePhase{{10, 0, 0}, 120, 240, 120, 240};

// d-q at each frame of one period.
std::vector<std::complex<double>> dqOverAPeriod(const DiagramReadings &readings, Speed speed)
{
    // Element i belongs to electrical angle i. Exactly one whole period is sampled, so a part that
    // turns twice in it sums to zero and the plain average is the constant part. The frame angle
    // is asked for without a rotor position, so the helper suits the speeds that don't depend on
    // one.
    std::vector<std::complex<double>> dq;
    for (int angle = 0; angle < 360; ++angle)
        dq.push_back(ReferenceFrames::parkOf(ReferenceFrames::alphaBeta(readings, angle),
                                             ReferenceFrames::frameAngle(speed, angle)));
    return dq;
}

} // namespace

void ReferenceFramesTest::whatAStudentMustSee_data()
{
    // Both QFETCH and the rows depend on this order of columns: a row's values are streamed in it,
    // and their types must match.
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<Speed>("speed");
    QTest::addColumn<double>("mean");   // |mean of d-q| over a period
    QTest::addColumn<double>("ripple"); // its largest distance from that mean
    QTest::addColumn<bool>("zeroSequence");
    // The components view's radii: 15 a balanced set of 10 turning forward.
    const Locus locus = analyseLocus(unbalanced);
    // A frame that turns with a component holds it still, and one that turns against it sees it at
    // twice the frequency. Hence mean and ripple swap when only the frame's direction changes: 15
    // and 0 become 0 and 15.
    QTest::newRow("balanced, forward") << balanced << Speed::Forward << 15.0 << 0.0 << false;
    QTest::newRow("reversed, forward: a circle at twice the frequency") << reversed << Speed::Forward << 0.0 << 15.0
                                                                        << false;
    QTest::newRow("reversed, backward: constant") << reversed << Speed::Backward << 15.0 << 0.0 << false;
    // The expected radii come from analyseLocus, not from ReferenceFrames, so these rows also hold
    // the two calculations to each other.
    QTest::newRow("unbalanced, forward: F+ and its ripple F-")
        << unbalanced << Speed::Forward << locus.forward << locus.backward << true;
    QTest::newRow("unbalanced, backward: F- and its ripple F+")
        << unbalanced << Speed::Backward << locus.backward << locus.forward << true;
    QTest::newRow("a single phase: half and half") << singlePhase << Speed::Forward << 5.0 << 5.0 << true;
}

// Over a period: the mean, the ripple about it and its frequency, measured frame by frame, and
// the closed form that the words are made from, which agrees with the components view.
void ReferenceFramesTest::whatAStudentMustSee()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(Speed, speed);
    QFETCH(double, mean);
    QFETCH(double, ripple);
    QFETCH(bool, zeroSequence);
    const std::vector<std::complex<double>> dq = dqOverAPeriod(readings, speed);
    std::complex<double> average;
    for (const std::complex<double> &point : dq)
        average += point / double(dq.size());
    // The smallest distance starts far above the lengths of about 15 that occur here, so the first
    // point replaces it.
    double largest = 0, smallest = 1e9;
    for (const std::complex<double> &point : dq) {
        largest = std::max(largest, std::abs(point - average));
        smallest = std::min(smallest, std::abs(point - average));
    }
    // The allowance is half a percent of the balanced radius, 0.075. The average is a complex
    // number, and only its length is compared, because the table gives no direction.
    QVERIFY2(std::abs(std::abs(average) - mean) < 0.005 * 15, qPrintable(QString::number(std::abs(average))));
    QVERIFY2(std::abs(largest - ripple) < 0.005 * 15, qPrintable(QString::number(largest)));
    // The ripple turns round the mean at a constant distance, twice a period.
    QVERIFY(largest - smallest < 0.005 * 15);
    // A turn is counted where the argument jumps between +π and −π. The ripple moves two degrees a
    // frame, about 0.035 rad, so a pass through zero stays inside ±0.5 and isn't counted. The
    // index wraps at the end, which also catches a jump between frame 359 and frame 0. With no
    // ripple the argument would be that of rounding noise, so those rows are left out.
    if (ripple > 0) {
        int turns = 0;
        for (std::size_t i = 1; i <= dq.size(); ++i) {
            const double before = std::arg(dq[i - 1] - average), after = std::arg(dq[i % dq.size()] - average);
            turns += (before > 0.5 && after < -0.5) || (before < -0.5 && after > 0.5) ? 1 : 0;
        }
        QCOMPARE(turns, 2);
    }

    // The closed form must give the same mean as the samples, direction included, so it is
    // compared as a complex number and to a far tighter limit than the table's radii.
    const ReferenceFrames::Sequences sequences = ReferenceFrames::sequences(readings);
    const ReferenceFrames::Ripple closed = ReferenceFrames::ripple(sequences, speed);
    QVERIFY(std::abs(closed.mean - average) < 1e-9);
    QVERIFY(std::abs(closed.ripple - ripple) < 1e-9);
    // The components view draws the same two circles.
    const RotatingComponents components = rotatingComponents(readings, 30);
    // The direct radius is the larger of the two whichever way it turns. For the reversed set that
    // is the backward component, hence the maximum here and the minimum below.
    QVERIFY(std::abs(std::max(std::abs(sequences.forward), std::abs(sequences.backward)) - components.directRadius)
            < 1e-9);
    QVERIFY(std::abs(std::min(std::abs(sequences.forward), std::abs(sequences.backward)) - components.inverseRadius)
            < 1e-9);

    // The sign test on the peak is exact: a balanced set must give no positive peak at all, so
    // even a rounding remainder of 1e-16 would fail its rows.
    const ReferenceFrames::ZeroSequence zero = ReferenceFrames::zeroSequenceOver(readings);
    QCOMPARE(zero.peak > 0, zeroSequence);
    for (int angle = 0; angle < 360; angle += 7) {
        const double i1 = readings.amplitudes[0] * std::sin(angle * degree);
        const double i2 = readings.amplitudes[1] * std::sin((angle - readings.timeShift2) * degree);
        const double i3 = readings.amplitudes[2] * std::sin((angle - readings.timeShift3) * degree);
        QVERIFY(std::abs(ReferenceFrames::zeroSequence(readings, angle) - (i1 + i2 + i3) / 3) < 1e-9);
        QVERIFY(std::abs(ReferenceFrames::zeroSequence(readings, angle)) <= zero.peak + 1e-9);
    }
    // A lone current has a third of itself as zero sequence, so an amplitude of 10 gives a peak of
    // 3.33.
    if (readings.amplitudes[1] == 0 && readings.amplitudes[2] == 0)
        QVERIFY(std::abs(zero.peak - readings.amplitudes[0] / 3) < 1e-9);
}

void ReferenceFramesTest::theStandingFrameIsTheResultant_data()
{
    // The rows reach beyond symmetrical windings: two phases at right angles with the third at
    // zero, and axes at odd angles with unequal currents, where a formula that assumes 120° would
    // show.
    QTest::addColumn<DiagramReadings>("readings");
    QTest::newRow("balanced") << balanced;
    QTest::newRow("unbalanced") << unbalanced;
    QTest::newRow("a single phase") << singlePhase;
    QTest::newRow("two-phase") << DiagramReadings{{10, 10, 0}, 90, 0, 90, 0};
    QTest::newRow("axes off the symmetry") << DiagramReadings{{7, 4, 9}, 100, 200, 135, 250};
}

// In the standing frame d-q is α-β: the resultant as the diagram draws it, α up along phase 1's
// axis, β to the left, and the gap wave's crest points where it does.
void ReferenceFramesTest::theStandingFrameIsTheResultant()
{
    QFETCH(DiagramReadings, readings);
    const LocusCoefficients coefficients = locusCoefficients(readings);
    // A step of 13 shares no factor with 360, so the second period tests other angles than the
    // first.
    for (int angle = 0; angle < 720; angle += 13) {
        const std::complex<double> alphaBeta = ReferenceFrames::alphaBeta(readings, angle);
        const std::complex<double> dq =
            ReferenceFrames::parkOf(alphaBeta, ReferenceFrames::frameAngle(Speed::Zero, angle));
        // The diagram's resultant is p · sin θ + q · cos θ. Its y is compared with d, and its x
        // with q under the opposite sign, since β points left while x grows to the right.
        const double s = std::sin(angle * degree), c = std::cos(angle * degree);
        const PointF drawn{coefficients.p.x * s + coefficients.q.x * c, coefficients.p.y * s + coefficients.q.y * c};
        QVERIFY(std::abs(dq.real() - drawn.y) < 1e-9);
        QVERIFY(std::abs(dq.imag() + drawn.x) < 1e-9);
        const GapWave wave = gapWave(readings, angle);
        QVERIFY(std::abs(std::abs(alphaBeta) - wave.height) < 1e-9);
        // Two constant complex numbers, one turned forward and one backward by the same angle,
        // must add up to the α-β vector. This fixes their phases as well as their lengths.
        const ReferenceFrames::Sequences sequences = ReferenceFrames::sequences(readings);
        QVERIFY(std::abs(sequences.forward * std::polar(1.0, angle * degree)
                         + sequences.backward * std::polar(1.0, -angle * degree) - alphaBeta)
                < 1e-9);
    }
}

// A balanced set with the rotor run up: in the rotor's frame the field turns slowly forward, a
// slip's share of a degree a frame, at the radius the synchronous frame holds still.
void ReferenceFramesTest::theRotorsFrameTurnsAtTheSlip()
{
    // The second case shows that the pole pairs are applied once: the rotor turns mechanically,
    // the frame electrically.
    for (const int polePairs : {1, 2}) {
        const Rotor::Drive drive = Rotor::drive(balanced);
        Rotor::State rotor;
        for (int frame = 0; frame < 20 * 360; ++frame)
            Rotor::step(rotor, drive, polePairs);
        // Twenty periods of steps come first, so that the speed has settled. The slip is read once
        // here and expected of all the frames below, which a rotor still gathering speed would not
        // meet.
        const double slip = 1 - rotor.speed;
        QVERIFY(slip > 0 && slip < 0.05);
        // The run-up leaves the rotor at some angle. Taking it off starts the frame at zero
        // together with the field's angle.
        const double start = rotor.angle;
        std::complex<double> before;
        for (int frame = 0; frame <= 90; ++frame) {
            const double turned = polePairs * (rotor.angle - start);
            const std::complex<double> dq = ReferenceFrames::parkOf(
                ReferenceFrames::alphaBeta(balanced, frame), ReferenceFrames::frameAngle(Speed::Rotor, frame, turned));
            QVERIFY(std::abs(std::abs(dq) - 15) < 1e-9);
            if (frame > 0) {
                // The argument of the quotient is the turning between two frames, free of jumps at
                // ±π. The field gains one degree and the frame the rotor's share: at a speed of
                // 0.97, 0.03° remains. The first frame has no predecessor to divide by.
                const double advance = std::arg(dq / before) / degree;
                QVERIFY2(std::abs(advance - slip) < 1e-3, qPrintable(QString::number(advance)));
            }
            before = dq;
            Rotor::step(rotor, drive, polePairs);
        }
    }
}

void ReferenceFramesTest::theZeroSequenceAddsToTheResultantOnlyWithOtherAxes_data()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<bool>("adds");
    // The zero sequence is the same current in all three windings, so its field is i₀ times the
    // sum of the axis directions. At 0°, 120° and 240° that sum is zero; at 0°, 90° and 180° one
    // unit vector is left, and with equal axes three.
    QTest::newRow("a single phase, the default axes") << singlePhase << false;
    QTest::newRow("unbalanced, the default axes") << unbalanced << false;
    QTest::newRow("balanced, other axes: no i0 to add") << DiagramReadings{{10, 10, 10}, 120, 240, 90, 180} << false;
    QTest::newRow("a single phase, other axes") << DiagramReadings{{10, 0, 0}, 120, 240, 90, 180} << true;
    QTest::newRow("in phase, every axis the same") << DiagramReadings{{10, 10, 10}, 0, 0, 0, 0} << true;
}

void ReferenceFramesTest::theZeroSequenceAddsToTheResultantOnlyWithOtherAxes()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(bool, adds);
    // The flag and the share come from separate functions. The share is searched over a whole
    // period, since it passes through zero even where it does add.
    QCOMPARE(ReferenceFrames::zeroSequenceOver(readings).addsToTheResultant, adds);
    double largest = 0;
    for (int angle = 0; angle < 360; ++angle)
        largest = std::max(largest, std::abs(ReferenceFrames::zeroSequenceShare(readings, angle)));
    QCOMPARE(largest > 1e-9, adds);
}

void ReferenceFramesTest::theSentenceSaysWhatTheFrameShows_data()
{
    QTest::addColumn<DiagramReadings>("readings");
    QTest::addColumn<Speed>("speed");
    QTest::addColumn<bool>("rotorRuns");
    QTest::addColumn<QString>("sentence");
    // The closing sentence that the rows without a zero sequence have in common.
    const QString none = QStringLiteral(" Nulta komponenta i₀ jednaka je nuli.");
    QTest::newRow("balanced, forward: two constants")
        << balanced << Speed::Forward << false << "U okviru d-q protjecanje je stalno: F_d = 0, F_q = -15." + none;
    QTest::newRow("reversed, forward: a ripple at twice the frequency")
        << reversed << Speed::Forward << false
        << "U okviru d-q protjecanje titra dvostrukom frekvencijom oko srednje vrijednosti 0 za 15." + none;
    QTest::newRow("reversed, backward: constant")
        << reversed << Speed::Backward << false << "U okviru d-q protjecanje je stalno: F_d = 0, F_q = 15." + none;
    QTest::newRow("a single phase: half and half, and i0")
        << singlePhase << Speed::Forward << false
        << "U okviru d-q protjecanje titra dvostrukom frekvencijom oko srednje vrijednosti 5 za 5. Nulta komponenta i₀ "
           "doseže 3,33, ali u simetričnom namotu ne stvara protjecanje.";
    QTest::newRow("a single phase on other axes: i0 adds to the resultant")
        << DiagramReadings{{10, 0, 0}, 120, 240, 90, 180} << Speed::Zero << false
        << "Okvir d-q miruje: d i q jednaki su α i β i mijenjaju se frekvencijom struja. Nulta komponenta i₀ doseže "
           "3,33 i s ovim osima namota pridonosi rezultanti.";
    QTest::newRow("with the rotor") << balanced << Speed::Rotor << true
                                    << "Okvir d-q vrti se s rotorom: d i q sporo se mijenjaju frekvencijom klizanja." + none;
    // Without currents the text says there is no field, in place of a constant of zero, and the
    // zero sequence is still reported.
    QTest::newRow("no currents") << DiagramReadings{{0, 0, 0}, 120, 240, 120, 240} << Speed::Forward << false
                                 << "U okvirima α-β i d-q nema protjecanja." + none;
}

void ReferenceFramesTest::theSentenceSaysWhatTheFrameShows()
{
    QFETCH(DiagramReadings, readings);
    QFETCH(Speed, speed);
    QFETCH(bool, rotorRuns);
    QFETCH(QString, sentence);
    // The separators are passed in, so the expected 3,33 doesn't hang on the locale of the
    // machine.
    const NumberSeparators croatian{",", ".", "\u2212"};
    QCOMPARE(QString::fromStdString(Views::describeFrames(readings, speed, rotorRuns, croatian)), sentence);
}

void ReferenceFramesTest::theTraceIsThePassAsItRan_data()
{
    QTest::addColumn<bool>("rotor");
    QTest::addColumn<int>("polePairs");
    QTest::newRow("without the rotor") << false << 1;
    QTest::newRow("with the rotor, four poles") << true << 2;
}

// A point a frame from the pass's first, begun again with the next pass; a pass drawn again from
// its start up to a frame holds what the pass that ran to it held, the rotor's turning too.
void ReferenceFramesTest::theTraceIsThePassAsItRan()
{
    QFETCH(bool, rotor);
    QFETCH(int, polePairs);
    ViewSwitches views{.crossSection = rotor, .rotor = rotor, .polePairs = polePairs, .frames = true};
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(Field::Amplituda_1)] = "6";
    // Parsed from the same texts that the frames are drawn with, so the expected points rest on
    // the same input.
    const DiagramReadings readings = diagramReadings(texts);
    ViewsInMotion ran(views);
    for (int angle = 0; angle < 299; ++angle)
        ran.frameDrawn(texts, angle, {});
    // Read between frames 298 and 299, because drawing a frame also moves the rotor on, while the
    // point holds the turning from before that step.
    const double rotorBefore = ran.rotor().state().angle; // mechanical degrees, from rest at 0
    ran.frameDrawn(texts, 299, {});
    const ReferenceFrames::Trace &trace = ran.frameTrace();
    QCOMPARE(int(trace.size()), 300);
    for (const ReferenceFrames::TracePoint &point : trace) {
        QVERIFY(std::abs(point.alphaBeta - ReferenceFrames::alphaBeta(readings, point.angle)) < 1e-12);
        QCOMPARE(point.zeroSequence, ReferenceFrames::zeroSequence(readings, point.angle));
    }
    // In electrical degrees: p times the rotor's mechanical turning, before this frame's step.
    QCOMPARE(trace.back().rotorTurned > 0, rotor);
    QCOMPARE(trace.back().rotorTurned, rotor ? polePairs * rotorBefore : 0.0);

    ViewsInMotion replayed(views);
    for (int angle = 0; angle < 120; ++angle)
        replayed.frameDrawn(texts, angle, {});
    // This pass stands at frame 119 and jumps to 299. The rotor has to be run again from the
    // pass's start: going on from where it stood would give other angles than the pass that ran
    // through. Replay and drawing together must leave 300 points, with none doubled.
    replayed.replayed(texts, 299);
    replayed.frameDrawn(texts, 299, {});
    QCOMPARE(int(replayed.frameTrace().size()), 300);
    for (std::size_t i = 0; i < trace.size(); ++i) {
        QCOMPARE(replayed.frameTrace()[i].angle, trace[i].angle);
        QCOMPARE(replayed.frameTrace()[i].rotorTurned, trace[i].rotorTurned);
    }

    // The next pass begins it again, and a frame drawn again takes its own place.
    ran.frameDrawn(texts, 0, {});
    // Frames 0, 1 and 1 again make two points, not three. The first has turned by 0, as the
    // turning is counted from the pass's first frame.
    ran.frameDrawn(texts, 1, {});
    ran.frameDrawn(texts, 1, {});
    QCOMPARE(int(ran.frameTrace().size()), 2);
    QCOMPARE(ran.frameTrace().front().rotorTurned, 0.0);
}

// The tests only calculate and open no window, so the main function without a GUI application is
// enough and no display is needed.
QTEST_GUILESS_MAIN(ReferenceFramesTest)
#include "tst_ReferenceFrames.moc"
