// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingWindow.h"
#include "app/Module1.h"
#include "app/ViewCaptions.h"
#include "app/ViewsInMotion.h"
#include "layout/VornelikLayout.h"

#include <QTest>

using VornelikLayout::ViewOf;

// The views' life as every front-end drives it: the animation's calls and the user's commands,
// in sequences, and what a front-end is told of them.
class ViewsInMotionTest : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void captionsAreToldWhatChanged();
};

namespace {

// The recording window with the views' life behind it, as a front-end holds it.
class ViewedWindow : public RecordingWindow
{
public:
    void Cls() override
    {
        RecordingWindow::Cls();
        motion.cleared();
    }
    void DrawViews(double angle, float x, float y) override
    {
        FieldTexts texts;
        for (int i = 0; i < fieldCount; ++i)
            texts[std::size_t(i)] = Text(Field(i));
        motion.frameDrawn(texts, angle, {x, y});
    }
    void AnimationStarted() override
    {
        RecordingWindow::AnimationStarted();
        motion.started();
    }
    void PushRotor(double speed) override
    {
        RecordingWindow::PushRotor(speed);
        Announce(motion.push(speed));
    }
    void Announce(const std::string &status) override
    {
        if (!status.empty())
            RecordingWindow::Announce(status);
    }

    ViewsInMotion motion;
};

struct Run
{
    ViewedWindow window;
    Module1 module{window};

    Run()
    {
        window.handlers = &module;
        module.startUp();
    }

    // "start", "stop", "pause", "step", "push", "frames N", "on VIEW", "off VIEW", "p N".
    void give(const QString &command)
    {
        const QStringList words = command.split(u' ');
        const auto view = [&] {
            const QString name = words.value(1);
            return name == "rotor" ? ViewOf::Rotor : name == "wave" ? ViewOf::Wave
                : name == "components" ? ViewOf::Components : ViewOf::CrossSection;
        };
        if (words[0] == "start") {
            module.Start_Click(0);
        } else if (words[0] == "stop") {
            module.Stop_Click();
        } else if (words[0] == "pause") {
            module.Pause_Click();
        } else if (words[0] == "step") {
            module.Step_Click();
        } else if (words[0] == "push") {
            module.PushRotor_Click(+1);
        } else if (words[0] == "frames") {
            for (int frame = 0; frame < words[1].toInt(); ++frame)
                module.animationPass();
        } else if (words[0] == "on" || words[0] == "off") {
            window.Announce(window.motion.setShown(view(), words[0] == "on"));
        } else if (words[0] == "p") {
            ViewSwitches views = window.motion.views();
            views.polePairs = words[1].toInt();
            window.Announce(window.motion.switchTo(views));
        } else {
            QFAIL(qPrintable("no such command: " + command));
        }
    }
};

bool atRest(const Rotor::State &state)
{
    return state.speed == 0 && state.angle == 0;
}

} // namespace

void ViewsInMotionTest::sequences_data()
{
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<int>("framesShown");
    QTest::addColumn<bool>("rotorAtRest");
    QTest::addColumn<QStringList>("announced"); // a trailing "*" stands for a number the run decides
    const QString rotorOn = "Presjek stroja: uključeno; Rotor (kavezni): uključeno";
    QTest::newRow("a rotor turned on runs a step a frame")
        << QStringList{"on rotor", "start", "frames 30"} << 30 << false << QStringList{rotorOn};
    QTest::newRow("Start starts it at rest, the picture cleared")
        << QStringList{"on rotor", "start", "frames 30", "start"} << 0 << true << QStringList{rotorOn};
    QTest::newRow("turned off and on again, it stands at rest")
        << QStringList{"on rotor", "start", "frames 30", "off rotor", "frames 5", "on rotor"} << 35 << true
        << QStringList{rotorOn, "Rotor (kavezni): isključeno", "Rotor (kavezni): uključeno"};
    QTest::newRow("the cross-section taken away takes the rotor")
        << QStringList{"on rotor", "off section"} << 0 << true
        << QStringList{rotorOn, "Presjek stroja: isključeno; Rotor (kavezni): isključeno"};
    QTest::newRow("pushed while it runs, said with its speed")
        << QStringList{"on rotor", "start", "frames 5", "push"} << 5 << false
        << QStringList{rotorOn, "Rotor gurnut: n = *"};
    QTest::newRow("paused, a push shows at once")
        << QStringList{"on rotor", "start", "pause", "push"} << 0 << false
        << QStringList{rotorOn, "Animacija pauzirana", "Rotor gurnut: n = *"};
    QTest::newRow("no push without the rotor") << QStringList{"start", "frames 5", "push"} << 5 << true
                                               << QStringList{};
    QTest::newRow("stopped, a push is lost")
        << QStringList{"on rotor", "start", "frames 5", "stop", "push"} << 5 << false << QStringList{rotorOn};
    QTest::newRow("a pause holds the frame, a step draws the next")
        << QStringList{"on rotor", "start", "frames 20", "pause", "frames 10", "step"} << 21 << false
        << QStringList{rotorOn, "Animacija pauzirana", "Korak: 20°"};
    QTest::newRow("the pole pairs, while it runs")
        << QStringList{"on section", "start", "frames 3", "p 3"} << 3 << true
        << QStringList{"Presjek stroja: uključeno", "3 para polova"};
    QTest::newRow("a view that is already on says nothing")
        << QStringList{"on wave", "on wave"} << 0 << true << QStringList{"Val protjecanja u zračnom rasporu: uključeno"};
}

void ViewsInMotionTest::sequences()
{
    QFETCH(QStringList, sequence);
    QFETCH(int, framesShown);
    QFETCH(bool, rotorAtRest);
    QFETCH(QStringList, announced);
    Run run;
    for (const QString &command : sequence)
        run.give(command);
    const ViewsInMotion &motion = run.window.motion;
    QCOMPARE(motion.framesShown(), framesShown);
    QCOMPARE(atRest(motion.rotor().state()), rotorAtRest);
    QCOMPARE(run.window.announced.size(), announced.size());
    for (qsizetype i = 0; i < announced.size(); ++i) {
        const QString &said = run.window.announced[i], &expected = announced[i];
        QVERIFY2(expected.endsWith('*') ? said.startsWith(expected.chopped(1)) : said == expected, qPrintable(said));
    }
    // The frame the views are drawn from is the one the animation drew last.
    if (framesShown > 0)
        QCOMPARE(motion.angle(), double(framesShown - 1));
    // Running, the rotor has run exactly as many steps as frames were drawn since it was last at
    // rest: as a rotor stepped by hand over the same frames.
    if (sequence == QStringList{"on rotor", "start", "frames 30"}
        || sequence == QStringList{"on rotor", "start", "frames 20", "pause", "frames 10", "step"}) {
        Rotor::Motion byHand;
        FieldTexts texts;
        for (int i = 0; i < fieldCount; ++i)
            texts[std::size_t(i)] = run.window.Text(Field(i));
        for (int frame = 0; frame < framesShown; ++frame)
            byHand.advance(texts, 1);
        QCOMPARE(motion.rotor().state().speed, byHand.state().speed);
        QCOMPARE(motion.rotor().state().angle, byHand.state().angle);
    }
}

// What a front-end is told of the captions as the views are turned on, run and taken away: only
// what changed, and the rotor's running caption named at most once a second, with its last text
// when its second has come though no frame follows.
void ViewsInMotionTest::captionsAreToldWhatChanged()
{
    using namespace std::chrono_literals;
    Run run;
    ViewCaptions captions;
    const auto at = [](std::chrono::milliseconds time) { return ViewCaptions::Clock::time_point(time); };
    const auto update = [&](std::chrono::milliseconds time) {
        const Views::ViewBoxes boxes = Views::viewBoxes(Size{9000, 8000}, run.window.motion.views(), Views::Side::Right);
        return captions.update(run.window.motion, boxes, at(time));
    };
    const auto labels = VornelikLayout::viewLabels();
    const auto rotorIndex = std::size_t(std::find_if(labels.begin(), labels.end(), Views::showsTheRotor) - labels.begin());
    QVERIFY(rotorIndex < labels.size());
    const ViewCaptions::Caption &rotor = captions.captions()[rotorIndex];

    for (const ViewCaptions::Changes &changes : update(0ms))
        QVERIFY(!changes.shown);
    QVERIFY(update(10ms)[rotorIndex].any() == false); // nothing changed, nothing told

    run.give("on rotor");
    const std::vector<ViewCaptions::Changes> turnedOn = update(20ms);
    const Views::ViewBoxes boxes = Views::viewBoxes(Size{9000, 8000}, run.window.motion.views(), Views::Side::Right);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool inSection = labels[i].view == ViewOf::Rotor || labels[i].view == ViewOf::CrossSection;
        QCOMPARE(turnedOn[i].shown, inSection);
        QCOMPARE(captions.captions()[i].shown, inSection);
        if (inSection)
            QCOMPARE(boxes.crossSection.united(captions.captions()[i].place), boxes.crossSection);
    }
    QCOMPARE(rotor.spokenName, rotor.text);

    // Running, its text follows every change of speed, its name once a second.
    run.give("start");
    int textsTold = 0, namesTold = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        run.give("frames 1");
        const ViewCaptions::Changes changes = update(20ms + frame * 20ms)[rotorIndex];
        textsTold += changes.text;
        namesTold += changes.spokenName;
        QVERIFY(!changes.shown);
    }
    QVERIFY2(textsTold > 50, qPrintable(QString::number(textsTold)));
    QCOMPARE(namesTold, 2); // at 1.02 s and 2.02 s, the 2 s of frames since it was named
    QVERIFY(rotor.spokenName != rotor.text);
    const std::optional<ViewCaptions::Clock::duration> left = captions.waiting(at(2020ms));
    QVERIFY(left && *left > 0ms && *left <= 1s);
    QVERIFY(!captions.nameWhenDue(at(2030ms))[rotorIndex].spokenName);
    QVERIFY(captions.nameWhenDue(at(2020ms) + *left)[rotorIndex].spokenName);
    QCOMPARE(rotor.spokenName, rotor.text);

    // The pole pairs change the captions that name them; taken away, the views' captions hide.
    const auto speedIndex = std::size_t(std::find_if(labels.begin(), labels.end(), [](const auto &label) {
                                            return std::string_view(label.caption).find("{speed}") != std::string_view::npos;
                                        }) - labels.begin());
    QVERIFY(captions.captions()[speedIndex].text.starts_with("n = 3000 "));
    run.give("p 2");
    run.give("off section");
    const std::vector<ViewCaptions::Changes> off = update(5s);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(off[i].shown, labels[i].view == ViewOf::Rotor || labels[i].view == ViewOf::CrossSection);
        QVERIFY(!captions.captions()[i].shown);
    }
    QVERIFY(off[speedIndex].text);
    QVERIFY(captions.captions()[speedIndex].text.starts_with("n = 1500 "));
    QVERIFY(!update(6s)[rotorIndex].any());
}

QTEST_GUILESS_MAIN(ViewsInMotionTest)
#include "tst_ViewsInMotion.moc"
