// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingWindow.h"
#include "app/Module1.h"

#include <QTest>

#include <memory>

// Runs Module1 against a window that records its calls, and compares the recorded calls and the
// module's state with what each command or pass should leave behind. Most tests build a Running,
// call the click handlers directly and then call animationPass once per frame, so no real time
// passes. Where a command has to arrive as a user's click would, it is queued in userActions and
// the window runs it while the module pumps events, before that pass draws. Two tests run Main
// itself and need a queued action that ends it, or the loop would not return.
class Module1Test : public QObject
{
    Q_OBJECT

private slots:
    void startUpLeavesItStopped();
    void stoppedPassesOnlyWaitForEvents();
    void commands_data();
    void commands();
    void passesCountTheAngleAndWrap_data();
    void passesCountTheAngleAndWrap();
    void zeroLengthWrapsOnceThenNeverAgain();
    void loweringTheLengthBelowTheAngleEndsTheWraps();
    void failedCheckStopsWithAngleAndDrawingKept();
    void exitEndsFromInsideThePump_data();
    void exitEndsFromInsideThePump();
    void closingTheWindowEndsMain();
    void pauseAndStepDrawWhatAnUninterruptedRunDraws_data();
    void pauseAndStepDrawWhatAnUninterruptedRunDraws();
    void pauseCommands_data();
    void pauseCommands();
    void aPushReachesTheRotorOnlyWhileTheAnimationRuns_data();
    void aPushReachesTheRotorOnlyWhileTheAnimationRuns();
};

// The button and menu forms of the same two commands, so a table row can name the handler to call
// and both forms are held to the same results.
enum class Command { Start, MnuStart, Stop, MnuStop };
Q_DECLARE_METATYPE(Command)

namespace {

// The module on a recording window, started up as Main starts it.
struct Running
{
    // The window has to be declared before the module: members are built in this order, and the
    // module is given the window on construction.
    RecordingWindow window;
    Module1 module{window};

    Running()
    {
        // The two refer to each other. The module got the window when it was built; the window
        // gets the module here, before start-up makes its first calls.
        window.handlers = &module;
        module.startUp();
    }

    int clears() const { return int(window.callsOf(RecordingWindow::Call::Cls).size()); }
};

void give(Module1 &module, Command command)
{
    switch (command) {
    case Command::Start:
        module.Start_Click(0);
        break;
    case Command::MnuStart:
        module.mnuStart_Click();
        break;
    case Command::Stop:
        module.Stop_Click();
        break;
    case Command::MnuStop:
        module.mnuStop_Click();
        break;
    }
}

} // namespace

void Module1Test::startUpLeavesItStopped()
{
    Running run;
    const ModuleState &state = run.module.state;
    QCOMPARE(run.window.callsOf(RecordingWindow::Call::Show).size(), 1);
    QCOMPARE(state.running, 0);
    QCOMPARE(state.angle, 0);
    QCOMPARE(state.step, 1);
    QCOMPARE(state.pi, 3.141592653589793);
    // Red sits in the lowest byte and blue in the third, as the values of red and blue below show.
    QCOMPARE(state.backcolor, 0xC0E0FFu);
    QCOMPARE(state.green, 0x8000u);
    QCOMPARE(state.red, 0xFFu);
    QCOMPARE(state.blue, 0xFF0000u);
    // Still 0 because the length field has not been read yet; a running pass works the count out.
    QCOMPARE(state.cyclesteps, 0);
    QCOMPARE(state.pausefactor, 0);
    QVERIFY(run.window.drawing().isEmpty());
}

// Nothing changes until a command comes, and the stopped loop sleeps instead of spinning.
void Module1Test::stoppedPassesOnlyWaitForEvents()
{
    Running run;
    for (int i = 0; i < 5; ++i)
        QVERIFY(run.module.animationPass());
    QCOMPARE(run.window.waits, 5);
    QCOMPARE(run.module.state.angle, 0);
    // A stopped pass does not even read the fields. The extra parentheses keep the comma of the
    // template arguments from splitting the macro's arguments.
    QCOMPARE(run.window.reads, (std::array<int, fieldCount>{}));
    QCOMPARE(run.window.calls.size(), 1); // the Show of start-up alone
}

void Module1Test::pauseAndStepDrawWhatAnUninterruptedRunDraws_data()
{
    QTest::addColumn<int>("pausedAt");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("idlePasses"); // while paused
    QTest::newRow("early, a few steps") << 40 << 5 << 30;
    // The default length gives 720 frames, so the ten steps draw 715 to 719 and then 0 to 4, with
    // the clearing of the wrap falling inside a step.
    QTest::newRow("steps across the wrap") << 715 << 10 << 3;
    QTest::newRow("held, no step") << 300 << 0 << 100;
}

// A pause holds the picture and the angle: the passes draw nothing while it lasts, each step
// draws the next frame, and after the pause the run goes on as if it had never paused.
void Module1Test::pauseAndStepDrawWhatAnUninterruptedRunDraws()
{
    QFETCH(int, pausedAt);
    QFETCH(int, steps);
    QFETCH(int, idlePasses);
    // 40 frames more than the 720 of one sweep, so both runs pass the wrap and its clearing.
    constexpr int frames = 760;

    Running straight;
    straight.module.Start_Click(0);
    for (int frame = 0; frame < frames; ++frame)
        straight.module.animationPass();

    Running paused;
    paused.module.Start_Click(0);
    for (int frame = 0; frame < pausedAt; ++frame)
        paused.module.animationPass();
    paused.module.Pause_Click();
    const qsizetype drawn = paused.window.drawing().size();
    const int waits = paused.window.waits;
    for (int pass = 0; pass < idlePasses; ++pass)
        QVERIFY(paused.module.animationPass());
    QCOMPARE(paused.window.drawing().size(), drawn);
    // A paused pass waits for events exactly once, as a stopped one does, instead of spinning.
    QCOMPARE(paused.window.waits, waits + idlePasses);
    QCOMPARE(paused.module.state.angle, qint64(pausedAt));
    for (int step = 0; step < steps; ++step)
        paused.module.Step_Click();
    // Compared modulo 720 because the wrap comes at the start of the next frame: between frames
    // the angle may rest at 720 where the remainder is 0. In the wrap row 715 + 10 leaves 5.
    QCOMPARE(paused.module.state.angle % 720, qint64((pausedAt + steps) % 720));
    paused.module.Pause_Click();
    // Each command is heard once, a step with the frame it drew.
    QStringList heard{QStringLiteral("Animacija pauzirana")};
    // A step announces the frame it drew, not the angle it leaves: the first step from 40 says 40,
    // although the angle is then 41.
    for (int step = 0; step < steps; ++step)
        heard.append(QStringLiteral("Korak: %1°").arg((pausedAt + step) % 720));
    heard.append(QStringLiteral("Animacija nastavljena"));
    QCOMPARE(paused.window.announced, heard);
    // Fills up to the same total: frames before the pause, steps and frames after it add up to 760
    // in both runs.
    for (int frame = pausedAt + steps; frame < frames; ++frame)
        paused.module.animationPass();

    QCOMPARE(paused.clears(), straight.clears());
    const QList<RecordingWindow::Call> ours = paused.window.drawing(), theirs = straight.window.drawing();
    QCOMPARE(ours.size(), theirs.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
        // Plain == and no tolerance: both runs do the same arithmetic from the same angles, so a
        // difference in the last bit already means that the pause disturbed the state. The message
        // gives the index of the first call that differs.
        QVERIFY2(ours[i].x1 == theirs[i].x1 && ours[i].y1 == theirs[i].y1 && ours[i].x2 == theirs[i].x2
                     && ours[i].y2 == theirs[i].y2 && ours[i].colour == theirs[i].colour,
                 qPrintable(QString::number(i)));
    }
}

// The command arrives inside a pass, which then goes on: after Start it draws frame 37 and leaves
// 38, after Stop it draws nothing and leaves 0.
void Module1Test::pauseCommands_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<qint64>("expectedAngle");
    // Paused at angle 37. Start and Stop keep their own effects and end the pause.
    QTest::newRow("Start: cleared, going on") << Command::Start << qint64(38);
    QTest::newRow("mnuStart") << Command::MnuStart << qint64(38);
    QTest::newRow("Stop: angle 0") << Command::Stop << qint64(0);
    QTest::newRow("mnuStop") << Command::MnuStop << qint64(0);
}

void Module1Test::pauseCommands()
{
    QFETCH(Command, command);
    QFETCH(qint64, expectedAngle);

    Running run;
    run.module.Start_Click(0);
    // Set directly to save 37 passes; the pause has to keep whatever angle it finds.
    run.module.state.angle = 37;
    run.module.Pause_Click();
    QVERIFY(run.module.state.paused);
    run.window.userActions.push_back([&] { give(run.module, command); });
    QVERIFY(run.module.animationPass());
    QVERIFY(!run.module.state.paused);
    QCOMPARE(run.module.state.angle, expectedAngle);

    // A stopped animation neither pauses nor steps, and says nothing.
    run.module.Stop_Click();
    // Taken after Stop, so that only what Pause and Step might add would show up as a difference.
    const QStringList announced = run.window.announced;
    run.module.Pause_Click();
    run.module.Step_Click();
    QCOMPARE(run.window.announced, announced);
    QVERIFY(!run.module.state.paused);
    QCOMPARE(run.module.state.angle, qint64(0));
}

void Module1Test::commands_data()
{
    QTest::addColumn<int>("running");
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("expectedRunning");
    // The angle right after the command, before the frame of the same pass; the test adds that
    // frame itself.
    QTest::addColumn<qint64>("expectedAngle");
    QTest::addColumn<int>("expectedClears");

    // From a run stopped at angle 37, or running at angle 37.
    QTest::newRow("stopped, Start: cleared, angle kept") << 0 << Command::Start << 1 << qint64(37) << 1;
    QTest::newRow("stopped, mnuStart") << 0 << Command::MnuStart << 1 << qint64(37) << 1;
    QTest::newRow("running, Start: cleared, angle kept") << 1 << Command::Start << 1 << qint64(37) << 1;
    QTest::newRow("running, mnuStart") << 1 << Command::MnuStart << 1 << qint64(37) << 1;
    QTest::newRow("running, Stop: angle 0, drawing kept") << 1 << Command::Stop << 0 << qint64(0) << 0;
    QTest::newRow("running, mnuStop") << 1 << Command::MnuStop << 0 << qint64(0) << 0;
    QTest::newRow("stopped, Stop") << 0 << Command::Stop << 0 << qint64(0) << 0;
    QTest::newRow("stopped, mnuStop") << 0 << Command::MnuStop << 0 << qint64(0) << 0;
}

void Module1Test::commands()
{
    QFETCH(int, running);
    QFETCH(Command, command);
    QFETCH(int, expectedRunning);
    QFETCH(qint64, expectedAngle);
    QFETCH(int, expectedClears);

    Running run;
    // The state is set directly and not through Start_Click, whose own clearing would be counted
    // among the clears expected of the command.
    run.module.state.running = running;
    run.module.state.angle = 37;
    run.window.userActions.push_back([&] { give(run.module, command); });
    QVERIFY(run.module.animationPass());
    QCOMPARE(run.clears(), expectedClears);
    QCOMPARE(run.module.state.running, expectedRunning);
    // A running pass draws the frame of the angle and advances it by one.
    QCOMPARE(run.module.state.angle, expectedRunning ? expectedAngle + 1 : expectedAngle);
}

// The frame count is the length times 360, rounded to the nearest whole number with halves going
// to the even one: 0.0625 gives 22.5 and so 22, 0.0375 gives 13.5 and so 14.
void Module1Test::passesCountTheAngleAndWrap_data()
{
    QTest::addColumn<QString>("duljina");
    QTest::addColumn<int>("cyclesteps");
    QTest::newRow("start text: 720 frames") << "2" << 720;
    QTest::newRow("one period") << "1" << 360;
    QTest::newRow("22.5 rounds to 22") << "0.0625" << 22;
    QTest::newRow("13.5 rounds to 14") << "0.0375" << 14;
    QTest::newRow("longest") << "5" << 1800;
}

// Each pass draws the frames 0 … cyclesteps − 1; the next one clears and draws frame 0 again.
void Module1Test::passesCountTheAngleAndWrap()
{
    QFETCH(QString, duljina);
    QFETCH(int, cyclesteps);

    Running run;
    run.window.field(Field::Duljina) = duljina;
    run.module.Start_Click(0);
    for (int frame = 0; frame < cyclesteps; ++frame)
        run.module.animationPass();
    QCOMPARE(run.module.state.cyclesteps, cyclesteps);
    // The angle rests at the full count after the last frame. The wrap is left to the next pass,
    // so the finished drawing stays visible until then.
    QCOMPARE(run.module.state.angle, qint64(cyclesteps));
    QCOMPARE(run.clears(), 1); // Start's own

    run.module.animationPass();
    QCOMPARE(run.clears(), 2);
    // 1 and not 0, because the pass that wrapped has also drawn frame 0.
    QCOMPARE(run.module.state.angle, 1);
}

void Module1Test::zeroLengthWrapsOnceThenNeverAgain()
{
    Running run;
    // 0.001 times 360 is 0.36, which rounds to a count of 0. The angle equals that count only
    // before the first frame, so the wrap happens there and not again while the angle climbs.
    run.window.field(Field::Duljina) = "0.001";
    run.module.Start_Click(0);
    run.module.animationPass();
    QCOMPARE(run.module.state.cyclesteps, 0);
    QCOMPARE(run.clears(), 2); // Start's, and the wrap before the first frame
    QCOMPARE(run.module.state.angle, 1);

    run.module.state.angle = 40000; // beyond 16 bits: no wrap, no overflow
    for (int i = 0; i < 3; ++i)
        run.module.animationPass();
    QCOMPARE(run.module.state.angle, 40003);
    QCOMPARE(run.clears(), 2);
}

void Module1Test::loweringTheLengthBelowTheAngleEndsTheWraps()
{
    Running run;
    run.module.Start_Click(0);
    run.module.state.angle = 500;
    // The count drops to 360 while the angle is already 500. The wrap asks whether the angle
    // equals the count, not whether it has passed it, so the angle runs on to 900 without a
    // clearing.
    run.window.field(Field::Duljina) = "1";
    for (int i = 0; i < 400; ++i)
        run.module.animationPass();
    QCOMPARE(run.module.state.angle, 900);
    QCOMPARE(run.clears(), 1);

    // Raised again above the angle: the wrap comes when the angle reaches the new length.
    run.window.field(Field::Duljina) = "3";
    // The new count is 3 times 360, or 1080. The loop stops with the angle at the count but the
    // wrap still to come; a wrap any earlier would send the angle back to 1 first.
    while (run.module.state.angle != 1080)
        run.module.animationPass();
    run.module.animationPass();
    QCOMPARE(run.clears(), 2);
    QCOMPARE(run.module.state.angle, 1);
}

void Module1Test::failedCheckStopsWithAngleAndDrawingKept()
{
    Running run;
    run.module.Start_Click(0);
    for (int i = 0; i < 10; ++i)
        run.module.animationPass();
    // A value the check refuses. It is entered during the run, since the fields are read again by
    // each running pass.
    run.window.field(Field::Amplituda_2) = "105";
    const qsizetype callsBefore = run.window.calls.size();
    run.module.animationPass();

    QCOMPARE(run.module.state.running, 0);
    QCOMPARE(run.module.state.angle, 10);
    const QList<RecordingWindow::Call> after = run.window.calls.mid(callsBefore);
    // The message is the only call of this pass: the check comes before any clearing or drawing,
    // so a refused value leaves no half-drawn frame.
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().kind, RecordingWindow::Call::MsgBox);

    // Corrected and started again: cleared, and it goes on from the same angle.
    run.window.field(Field::Amplituda_2) = "10";
    run.module.Start_Click(0);
    run.module.animationPass();
    QCOMPARE(run.module.state.angle, 11);
    // Still the one message from before: the corrected value passes the check.
    QCOMPARE(run.window.callsOf(RecordingWindow::Call::MsgBox).size(), 1);
}

void Module1Test::exitEndsFromInsideThePump_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("running");
    QTest::newRow("Exit, stopped") << false << 0;
    QTest::newRow("Exit, running") << false << 1;
    QTest::newRow("mnuExit, stopped") << true << 0;
    QTest::newRow("mnuExit, running") << true << 1;
}

void Module1Test::exitEndsFromInsideThePump()
{
    QFETCH(bool, menu);
    QFETCH(int, running);
    Running run;
    run.module.state.running = running;
    // The exit handler is called from within Main's own pump. End throws ProgramEnded in this
    // window, which unwinds the pump and Main together.
    run.window.userActions.push_back([&] { menu ? run.module.mnuExit_Click() : run.module.Exit_Click(); });
    // Runs only if the loop pumps a second time, and then records a failure.
    run.window.userActions.push_back([] { QFAIL("the loop ran again after End"); });
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, run.module.Main());
    QCOMPARE(run.window.pumps, 1);
    // Stays 0 in the running rows too, because events are pumped before the frame is drawn.
    QCOMPARE(run.module.state.angle, 0);
    QCOMPARE(run.window.calls.last().kind, RecordingWindow::Call::End);
}

// Closed while running: the frame under way is finished, the next pump reports no window.
void Module1Test::closingTheWindowEndsMain()
{
    // Built by hand instead of with Running, so that Main meets a module on which startUp has not
    // been called.
    RecordingWindow window;
    Module1 module(window);
    window.handlers = &module;
    // One action is run per pump: the first starts the animation, the second does nothing and the
    // third closes the window. The first two are each followed by a frame, hence angle 2 after
    // three pumps.
    window.userActions.push_back([&] { module.Start_Click(0); });
    window.userActions.push_back([] {});
    window.userActions.push_back([&] { window.open = false; });
    module.Main();
    QCOMPARE(window.pumps, 3);
    QCOMPARE(module.state.angle, 2);
}

QTEST_GUILESS_MAIN(Module1Test)
void Module1Test::aPushReachesTheRotorOnlyWhileTheAnimationRuns_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("never started") << false << false << false << false;
    QTest::newRow("running") << true << false << false << true;
    // A pause does not end the run, so the push is still passed on to the window.
    QTest::newRow("paused: shown at the next step") << true << true << false << true;
    QTest::newRow("stopped after a run") << true << false << true << false;
}

// The rotor stands still with a stopped animation: a push then is lost, not kept for the next
// Start, which sets the rotor at rest anyway. Every Start tells the window so.
void Module1Test::aPushReachesTheRotorOnlyWhileTheAnimationRuns()
{
    QFETCH(bool, started);
    QFETCH(bool, paused);
    QFETCH(bool, stopped);
    QFETCH(bool, reaches);

    Running run;
    if (started) {
        run.module.Start_Click(0);
        run.module.animationPass();
    }
    if (paused)
        run.module.Pause_Click();
    if (stopped)
        run.module.Stop_Click();
    // One push each way, so that both the size of 0.3 and its sign are checked.
    run.module.PushRotor_Click(1);
    run.module.PushRotor_Click(-1);
    QCOMPARE(run.window.rotorPushes, (reaches ? QList<double>{0.3, -0.3} : QList<double>()));
    // Counts what the window was told; neither pausing, stopping nor pushing may add to it.
    QCOMPARE(run.window.starts, started ? 1 : 0);
    // The menu command has to tell the window as well, even when the animation is already running.
    run.module.mnuStart_Click();
    QCOMPARE(run.window.starts, started ? 2 : 1);
}

#include "tst_Module1.moc"
