// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingWindow.h"
#include "app/Module1.h"
#include "frame/Pacing.h"
#include "frame/crtanje.h"

#include <QTest>

#include <cmath>

using Call = RecordingWindow::Call;

// Runs Module1 on a RecordingWindow and compares the drawing calls it makes with coordinates
// worked out independently. An Animation starts the module; its frame() empties the call list,
// draws one angle through crtanje and moves the angle on itself, while the restart and far-angle
// tests use animationPass, which does its own counting. Fields are set as text on the window and
// are read when a frame is drawn. Many checks go by position in the call list, so the order of
// calls within a frame is part of what is tested: a frame at angle 0 has a block of captions,
// refreshes and axis marks in front, and later ones do not.
class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameOfAPass();
    void ordinaryFrameAtNinetyDegrees();
    void loci_data();
    void loci();
    void graphFollowsTheCurrents();
    void pacing_data();
    void pacing();
    void fractionalSpeedKeepsTheLastFactor();
    void startWhileRunningLeavesTheMarksAway();
    void farAnglesStayExact_data();
    void farAnglesStayExact();
};

namespace {

// Red sits in the low byte and blue in the high one, the reverse of the usual RRGGBB notation.
constexpr Colour green = 0x8000;
constexpr Colour red = 0xFF;
constexpr Colour blue = 0xFF0000;
constexpr Colour backcolor = 0xC0E0FF;

// The module on a recording window, started up and running.
struct Animation
{
    RecordingWindow window;
    Module1 module{window};

    // Start-up comes before Start_Click, so each test begins with a pass under way, at angle 0 and
    // with nothing drawn by a frame yet.
    Animation()
    {
        window.handlers = &module;
        module.startUp();
        module.Start_Click(0);
    }

    ModuleState &state() { return module.state; }

    // Draws the frame of the current angle alone and returns its calls.
    QList<Call> frame()
    {
        // Earlier calls must go, since the tests index the returned list from the first call of
        // this frame.
        window.calls.clear();
        crtanje(module.state, window);
        QList<Call> calls = window.calls;
        // crtanje leaves the angle as it is, so the step is made here. Nothing here wraps it at
        // the end of a period.
        ++module.state.angle;
        return calls;
    }

    // The locus dots of one revolution.
    QList<QPointF> locus()
    {
        QList<QPointF> dots;
        // One degree a frame. A frame with no dot, or with two, shows up in the count of 360 that
        // the caller checks.
        for (int i = 0; i < 360; ++i) {
            for (const Call &call : frame()) {
                if (call.kind == Call::PSet)
                    dots.append(QPointF(call.x1, call.y1));
            }
        }
        return dots;
    }
};

// Coordinates reach the drawing as floats: a hundredth of a twip is well within their precision.
bool near(double actual, double expected)
{
    // A coordinate that is not a number fails too, because a comparison with NaN is false.
    return std::abs(actual - expected) < 0.01;
}

QString describe(const Call &call)
{
    return QStringLiteral("kind %1 (%2, %3)-(%4, %5) colour %6 fg %7")
        .arg(call.kind).arg(call.x1).arg(call.y1).arg(call.x2).arg(call.y2).arg(call.colour, 0, 16).arg(call.foreground);
}

void compareLine(const Call &call, double x1, double y1, double x2, double y2, Colour colour)
{
    // A failed check leaves only this helper. The test is marked as failed but goes on with its
    // next statement.
    QVERIFY2(call.kind == Call::Line && !call.foreground && call.colour == colour && near(call.x1, x1)
                 && near(call.y1, y1) && near(call.x2, x2) && near(call.y2, y2),
             qPrintable(describe(call)));
}

void compareForegroundLine(const Call &call, double x2, double y2)
{
    // Such a line carries no colour of its own to compare, only the foreground flag, and must
    // start at the centre, (6960, 6500).
    QVERIFY2(call.kind == Call::Line && call.foreground && near(call.x1, 6960) && near(call.y1, 6500)
                 && near(call.x2, x2) && near(call.y2, y2),
             qPrintable(describe(call)));
}

void compareDot(const Call &call, double x, double y)
{
    QVERIFY2(call.kind == Call::PSet && near(call.x1, x) && near(call.y1, y), qPrintable(describe(call)));
}

} // namespace

// The default fields at angle 0, the very first frame after start-up.
void FrameTest::firstFrameOfAPass()
{
    Animation animation;
    const QList<Call> calls = animation.frame();
    // Captions, refreshes, axis marks, vector calls, graph chords, then Present and Pause: 29 in
    // all. A wrong size ends the test here, before the indexes below could run past the list.
    QCOMPARE(calls.size(), 6 + 6 + 3 + 9 + 3 + 2);

    const QStringList captions{"Faza A", "Faza B", "Faza C", "Os faze A", "Os faze B", "Os faze C"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(calls[i].kind, Call::Caption);
        QCOMPARE(calls[i].label, Label(i));
        QCOMPARE(calls[i].text, captions[i]);
        // All six captions are set before the first label is refreshed, hence the offset of 6.
        QCOMPARE(calls[6 + i].kind, Call::Refresh);
        QCOMPARE(calls[6 + i].label, Label(i));
    }
    // The winding-axis marks: up, lower right, lower left.
    compareLine(calls[12], 6960, 4000, 6960, 4500, green);
    // A mark runs inwards from 2500 to 2000 twips from the centre. At 120° clockwise from up that
    // gives 6960 + 2500 × 0.866 = 9125.06 across and 6500 + 1250 = 7750 down.
    compareLine(calls[13], 9125.0635, 7750, 8692.0508, 7500, red);
    compareLine(calls[14], 4794.9365, 7750, 5227.9492, 7500, blue);
    // The phase erasers have no length; the resultant's runs to where it has never been drawn.
    compareLine(calls[15], 6960, 6500, 6960, 6500, backcolor);
    compareLine(calls[16], 6960, 6500, 6960, 6500, backcolor);
    compareLine(calls[17], 6960, 6500, 6960, 6500, backcolor);
    compareLine(calls[18], 6960, 6500, 0, 0, backcolor);
    // The green current is sin 0° = 0, so its vector has no length.
    compareLine(calls[19], 6960, 6500, 6960, 6500, green);
    // The blue current is sin 240° = −0.866, so the vector is 1082.5 long and points against its
    // lower-left axis: 937.5 to the right and 541.3 up. Vectors go green, blue, red, but marks and
    // chords green, red, blue.
    compareLine(calls[20], 6960, 6500, 7897.5, 5958.7341, blue);
    compareLine(calls[21], 6960, 6500, 7897.5, 7041.2659, red);
    // The resultant is the sum of the vectors: 2 × 937.5 = 1875 to the right, while the vertical
    // parts cancel.
    compareDot(calls[22], 8835, 6500);
    compareForegroundLine(calls[23], 8835, 6500);
    // The chords of the graph.
    compareLine(calls[24], 4656, 2000, 4664, 1982.5476, green);
    // The graph's zero line is at 2000 and a full amplitude is 1000 twips. Red starts at 2000 −
    // 1000 × sin 120° = 1133.97 and ends one degree and 8 twips further on.
    compareLine(calls[25], 4656, 1133.9746, 4664, 1142.8363, red);
    compareLine(calls[26], 4656, 2866.0254, 4664, 2874.6161, blue);
    QCOMPARE(calls[27].kind, Call::Present);
    QCOMPARE(calls[28].kind, Call::Pause);
    // With a pause factor of 0, the pause 30000 × factor + 1 comes down to a single step.
    QCOMPARE(calls[28].pause, countingStep);
}

void FrameTest::ordinaryFrameAtNinetyDegrees()
{
    Animation animation;
    animation.state().angle = 89;
    // Drawn only so that angle 90 has vectors to erase.
    animation.frame();
    // A copy, taken now because the next frame overwrites the end points its erasers start from.
    const ModuleState before = animation.state();
    const QList<Call> calls = animation.frame();
    QCOMPARE(calls.size(), 9 + 3 + 2);

    // The four vectors of angle 89 go first, in the background colour.
    compareLine(calls[0], 6960, 6500, 6960, before.ya, backcolor);
    compareLine(calls[1], 6960, 6500, before.xb, before.yb, backcolor);
    compareLine(calls[2], 6960, 6500, before.xc, before.yc, backcolor);
    compareLine(calls[3], 6960, 6500, before.xr, before.yr, backcolor);
    // Phase 1 at its peak straight up; phases 2 and 3 at −1/2 on their axes.
    compareLine(calls[4], 6960, 6500, 6960, 5250, green);
    compareLine(calls[5], 6960, 6500, 6960 + 625 * std::sin(2 * M_PI / 3), 6500 + 625 * std::cos(2 * M_PI / 3), blue);
    compareLine(calls[6], 6960, 6500, 6960 + 625 * std::sin(4 * M_PI / 3), 6500 + 625 * std::cos(4 * M_PI / 3), red);
    // Phase 1 gives 1250 up, and the other two 625 × 0.5 = 312.5 each, which makes 1875 above the
    // centre at 6500.
    compareDot(calls[7], 6960, 4625);
    compareForegroundLine(calls[8], 6960, 4625);
    compareLine(calls[9], 5376, 1000, 5384, 1000.1523, green);
    // Angle 90 is at x = 4656 + 8 × 90 = 5376. Red stands at 90 + 120 = 210°, whose sine of −0.5
    // gives 2500, and runs to 211°.
    compareLine(calls[10], 5376, 2500, 5384, 2000 - 1000 * std::sin(211 * M_PI / 180), red);
    compareLine(calls[11], 5376, 2500, 5384, 2000 - 1000 * std::sin(331 * M_PI / 180), blue);
}

void FrameTest::loci_data()
{
    QTest::addColumn<QStringList>("amplitudes");
    QTest::addColumn<QStringList>("shifts"); // phase 2, phase 3, axis 2, axis 3
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("halfHeight");
    QTest::addColumn<int>("turn"); // −1 counter-clockwise on the screen, +1 clockwise, 0 none

    const QStringList tens{"10", "10", "10"};
    const QStringList symmetric{"120", "240", "120", "240"};
    QTest::newRow("default: circle of 1875") << tens << symmetric << 1875.0 << 1875.0 << -1;
    QTest::newRow("amplitudes 5: circle of 937.5") << QStringList{"5", "5", "5"} << symmetric << 937.5 << 937.5 << -1;
    // Phase 1 acts only vertically, so the width stays 1875. Phases 2 and 3 together leave 0.5 ×
    // sin θ upwards, a half-height of 625.
    QTest::newRow("phase 1 off: ellipse") << QStringList{"0", "10", "10"} << symmetric << 1875.0 << 625.0 << -1;
    // Phase 2 alone acts sideways, with 1250 × cos θ. Phase 3 is reversed both in current and in
    // axis, so it adds to phase 1: 2500 × sin θ.
    QTest::newRow("shifts 90 and 180: ellipse") << tens << QStringList{"90", "180", "90", "180"} << 1250.0 << 2500.0
                                                << -1;
    QTest::newRow("swapped phase shifts: clockwise") << tens << QStringList{"240", "120", "120", "240"} << 1875.0
                                                     << 1875.0 << 1;
    // −120 is the same angle as 240, and −240 as 120. Currents and axes are both swapped, which
    // amounts to the default set and its direction.
    QTest::newRow("negative symmetric set") << tens << QStringList{"-120", "-240", "-120", "-240"} << 1875.0
                                            << 1875.0 << -1;
    // Equal currents on axes 120° apart cancel in every frame; in the next row it is the currents
    // that sum to zero on one axis.
    QTest::newRow("currents in phase: no field") << tens << QStringList{"0", "0", "120", "240"} << 0.0 << 0.0 << 0;
    QTest::newRow("windings on one axis: no field") << tens << QStringList{"120", "240", "0", "0"} << 0.0 << 0.0
                                                    << 0;
    QTest::newRow("shift 360 is shift 0") << tens << QStringList{"360", "-360", "120", "240"} << 0.0 << 0.0 << 0;
    QTest::newRow("all amplitudes 0") << QStringList{"0", "0", "0"} << symmetric << 0.0 << 0.0 << 0;
}

// The dots of a revolution lie on the axis-aligned ellipse (x/a)² + (y/b)² = 1 around the centre,
// reach its half-axes, and turn the named way.
void FrameTest::loci()
{
    QFETCH(QStringList, amplitudes);
    QFETCH(QStringList, shifts);
    QFETCH(double, halfWidth);
    QFETCH(double, halfHeight);
    QFETCH(int, turn);

    Animation animation;
    for (int i = 0; i < 3; ++i)
        animation.window.field(Item(FieldArray::Amplituda, i)) = amplitudes[i];
    animation.window.field(Field::Fazni_pomak_2) = shifts[0];
    animation.window.field(Field::Fazni_pomak_3) = shifts[1];
    animation.window.field(Field::Prostorni_pomak_2) = shifts[2];
    animation.window.field(Field::Prostorni_pomak_3) = shifts[3];
    const QList<QPointF> dots = animation.locus();
    QCOMPARE(dots.size(), 360);

    double widest = 0, tallest = 0, area = 0;
    for (qsizetype i = 0; i < dots.size(); ++i) {
        const QPointF p = dots[i] - QPointF(6960, 6500);
        // The last dot pairs with the first, which closes the curve for the area.
        const QPointF q = dots[(i + 1) % dots.size()] - QPointF(6960, 6500);
        widest = std::max(widest, std::abs(p.x()));
        tallest = std::max(tallest, std::abs(p.y()));
        // Sums twice the signed area. As y grows downwards, a negative sum is counter-clockwise on
        // the screen: (1, 0) followed by (0, −1) gives −1.
        area += p.x() * q.y() - q.x() * p.y();
        // The rows without a field have both half-axes 0 and would divide by zero here; the
        // extents below check them instead.
        if (halfWidth > 0) {
            const double onEllipse = std::pow(p.x() / halfWidth, 2) + std::pow(p.y() / halfHeight, 2);
            QVERIFY2(std::abs(onEllipse - 1) < 1e-5, qPrintable(QStringLiteral("dot %1 off the locus").arg(i)));
        }
    }
    QVERIFY(std::abs(widest - halfWidth) < 0.01);
    QVERIFY(std::abs(tallest - halfHeight) < 0.01);
    // The band from −1 to 1 takes up rounding when the dots stay at the centre. The smallest
    // circle, of radius 937.5, gives about 5.5 million.
    QCOMPARE(area < -1 ? -1 : area > 1 ? 1 : 0, turn);
}

// The graph adds the phase shifts, reads the amplitudes strictly, and starts each chord where the
// last one ended.
void FrameTest::graphFollowsTheCurrents()
{
    Animation animation;
    animation.window.field(Field::Fazni_pomak_2) = "90";
    // Amplitudes count from 0, phase shifts from 2: this halves the third chord, to 500, while the
    // shift above moves the second.
    animation.window.field(Field::Amplituda_2) = "5";
    QPointF greenEnd, redEnd;
    for (int angle = 0; angle < 720; ++angle) {
        // The chords follow 6 + 6 + 3 + 9 = 24 calls at angle 0 and 9 calls afterwards, at 360
        // too.
        const QList<Call> chords = animation.frame().mid(angle == 0 ? 24 : 9, 3);
        const double theta = angle * M_PI / 180;
        compareLine(chords[0], 4656 + 8 * angle, 2000 - 1000 * std::sin(theta), 4664 + 8 * angle,
                    2000 - 1000 * std::sin(theta + M_PI / 180), green);
        QVERIFY(near(chords[1].y1, 2000 - 1000 * std::sin(theta + M_PI / 2)));
        QVERIFY(near(chords[2].y1, 2000 - 500 * std::sin(theta + 4 * M_PI / 3)));
        if (angle > 0) {
            QCOMPARE(QPointF(chords[0].x1, chords[0].y1), greenEnd);
            QCOMPARE(QPointF(chords[1].x1, chords[1].y1), redEnd);
        }
        greenEnd = QPointF(chords[0].x2, chords[0].y2);
        redEnd = QPointF(chords[1].x2, chords[1].y2);
    }
    // The last chord, at angle 719, ends at 4664 + 8 × 719.
    QCOMPARE(greenEnd.x(), 10416.0f);
}

void FrameTest::pacing_data()
{
    QTest::addColumn<QString>("brzina");
    QTest::addColumn<int>("pausefactor");
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("Brzina %d", k) << QString::number(k) << 3 * (k - 1);
    // The field counts by its numeric value, not its spelling: 30e-1 with spaces around it is 3,
    // so the factor is 3 × 2 = 6.
    QTest::newRow("3 written otherwise") << " 30e-1 " << 6;
}

void FrameTest::pacing()
{
    QFETCH(QString, brzina);
    QFETCH(int, pausefactor);
    Animation animation;
    animation.window.field(Field::Brzina) = brzina;
    // Taken after the start, so that only the frame's own reads are counted; one frame must read
    // the field ten times.
    const int readsBefore = animation.window.reads[std::size_t(Field::Brzina)];
    const Call pause = animation.frame().last();
    QCOMPARE(animation.window.reads[std::size_t(Field::Brzina)] - readsBefore, 10);
    QCOMPARE(animation.state().pausefactor, pausefactor);
    QCOMPARE(pause.kind, Call::Pause);
    // Speed 10 has factor 27, so 810001 steps of 100 ns, or 81.0001 ms.
    QCOMPARE(pause.pause, (30000LL * pausefactor + 1) * std::chrono::nanoseconds(100));
}

void FrameTest::fractionalSpeedKeepsTheLastFactor()
{
    Animation animation;
    animation.window.field(Field::Brzina) = "2.5";
    animation.frame();
    // 2.5 matches no whole speed, so the factor from before stays, here still 0.
    QCOMPARE(animation.state().pausefactor, 0);
    animation.window.field(Field::Brzina) = "4";
    animation.frame();
    animation.window.field(Field::Brzina) = "4.5";
    // 4.5 keeps the factor 9 that speed 4 set: 30000 × 9 + 1 = 270001 steps.
    QCOMPARE(animation.frame().last().pause, 270001 * countingStep);
    QCOMPARE(animation.state().pausefactor, 9);
    animation.module.Stop_Click();
    animation.module.Start_Click(0);
    animation.window.field(Field::Brzina) = "6";
    animation.frame();
    // After a stop and a new start a whole speed is taken up again: 3 × 5 = 15.
    QCOMPARE(animation.state().pausefactor, 15);
}

// Start while running clears the drawing but keeps the angle: no first-frame block until the wrap.
void FrameTest::startWhileRunningLeavesTheMarksAway()
{
    Animation animation;
    // Moves the angle well past 0, where the captions and marks would be drawn anyway.
    for (int i = 0; i < 30; ++i)
        animation.module.animationPass();
    animation.module.Start_Click(0);
    // Drops what Start itself drew, leaving only the next pass to be counted.
    animation.window.calls.clear();
    animation.module.animationPass();
    QVERIFY(animation.window.callsOf(Call::Caption).isEmpty());
    QCOMPARE(animation.window.drawing().size(), 9 + 3);
}

void FrameTest::farAnglesStayExact_data()
{
    QTest::addColumn<qint64>("angle");
    // The powers pass the range of signed 16-bit and 32-bit integers; 2^53 is where a double stops
    // telling neighbouring whole numbers apart, so the angle must be counted as an integer.
    QTest::newRow("2^15") << (qint64(1) << 15);
    QTest::newRow("2^31") << (qint64(1) << 31);
    QTest::newRow("2^53") << (qint64(1) << 53);
}

// With a graph length of 0 the angle grows without end; the graph's x grows with it, exactly as
// wide as the angle, and every coordinate stays finite.
void FrameTest::farAnglesStayExact()
{
    QFETCH(qint64, angle);
    Animation animation;
    animation.window.field(Field::Duljina) = "0";
    animation.module.animationPass();
    // Starting one short lets a pass at the far angle store its end points, so the recorded pass
    // has its erasers at far angles as well.
    animation.state().angle = angle - 1;
    animation.module.animationPass();
    animation.window.calls.clear();
    animation.module.animationPass();
    QCOMPARE(animation.state().angle, angle + 1);
    const QList<Call> drawing = animation.window.drawing();
    QCOMPARE(drawing.size(), 12);
    for (const Call &call : drawing)
        QVERIFY(std::isfinite(call.x1) && std::isfinite(call.y1) && std::isfinite(call.x2) && std::isfinite(call.y2));
    // The green chord comes right after the nine vector calls.
    const Call &chord = drawing[9];
    // The expected value is summed in 64-bit integers and rounded once to float. At 2^15 the chord
    // runs from 266800 to 266808; at 2^31 floats lie 2048 apart and both ends round to the same
    // number.
    QCOMPARE(chord.x1, float(4656 + 8 * angle));
    QCOMPARE(chord.x2, float(4656 + 8 * (angle + 1)));
}

// The recording window takes the place of a real one, so the tests run without a GUI application
// or a screen.
QTEST_GUILESS_MAIN(FrameTest)
#include "tst_Frame.moc"
