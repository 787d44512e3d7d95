// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program as a person meets it: a separate process on an X display (run under
// xvfb-run, 1280 × 1024), driven only from outside with xdotool and read from screenshots.
#include "XDesktop.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void opensMaximisedWithStartTextsAndNothingDrawn();
    void startDrawsStopKeepsStartClears();
    void menuItemsDoWhatTheButtonsDo();
    void valueOutOfRangeBringsTheWarning();
    void coveredAndUncoveredKeepsTheDrawing();
    void warningBlocksTheWindowUntilDismissed();
    void endsWithStatusZero_data();
    void endsWithStatusZero();

private:
    WindowManager m_windowManager;
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb black = 0xFF000000;
constexpr QRgb green = 0xFF008000;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb red = 0xFFFF0000;
const QString warningTitle = QStringLiteral("Kriva vrijednost unešena!");

// What the sanitizers reported of the programs that a test ran; see cleanup().
QStringList sanitizerReports;

// The program under test, with the pixel of a point in twips of its client area.
class Vornelik
{
public:
    Vornelik()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VORNELIK_PROGRAM), QStringList());
    }

    ~Vornelik()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        if (const QString report = sanitizerReport(process.readAllStandardError()); !report.isEmpty())
            sanitizerReports.append(report);
    }

    // Waits for the window and finds its client area: the top of the graph's vertical axis
    // stands 120 twips below it, and the menu bar above it. A window just shown may not have its
    // final layout yet, so the same place must be found twice in a row.
    bool appear()
    {
        if (!waitFor([this] { return !(window = visibleWindow("Vornelik", process.processId())).isEmpty(); },
                     10000))
            return false;
        QPoint previous(-1, -1);
        return waitFor(
            [this, &previous] {
                const QRect frame = windowGeometry(window);
                const QImage shot = screenshot();
                const int axisX = frame.left() + 310;
                QPoint found(-1, -1);
                for (int y = frame.top() + 18; y < frame.top() + 100; ++y) {
                    if (shot.pixel(axisX, y) == black && shot.pixel(axisX, y + 20) == black) {
                        found = QPoint(frame.left(), y - 8);
                        break;
                    }
                }
                const bool settled = found.y() >= 0 && found == previous;
                previous = found;
                client = found;
                return settled;
            },
            10000);
    }

    QPoint at(double xTwips, double yTwips) const
    {
        return client + QPoint(int(std::floor(xTwips / 15 + 0.5)), int(std::floor(yTwips / 15 + 0.5)));
    }

    static void click(QPoint at)
    {
        run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    void clickButton(const char *name) const
    {
        const int top = QByteArray(name) == "Start" ? 4320 : QByteArray(name) == "Stop" ? 5160 : 6000;
        click(at(9840 + 606, top + 246));
    }

    // The menu bar's items stand side by side at its left, halfway between its top and the client area.
    void chooseMenuItem(int index) const
    {
        const int middle = (windowGeometry(window).top() + client.y()) / 2;
        click(QPoint(client.x() + (QList<int>{24, 67, 107}[index]), middle));
    }

    QPoint duljina() const { return at(2886, 1104); }
    QPoint brzina() const { return at(2946, 7344); }

    // Start, let it animate for a while, Stop, and let the last frame settle.
    void animateThenStop(int milliseconds) const
    {
        clickButton("Start");
        QTest::qWait(milliseconds);
        clickButton("Stop");
        QTest::qWait(300);
    }

    void replaceText(QPoint field, const QString &text) const
    {
        click(field);
        run("xdotool", {"key", "ctrl+a"});
        run("xdotool", {"type", "--delay", "20", text});
    }

    // What the field holds: selected by the keyboard and read from the X primary selection.
    QString textOf(QPoint field) const
    {
        click(field);
        run("xdotool", {"key", "ctrl+a"});
        QTest::qWait(100);
        return QString::fromUtf8(run("xclip", {"-o", "-selection", "primary"}));
    }

    QImage region(const QImage &shot, const QRect &twips) const
    {
        return shot.copy(QRect(at(twips.left(), twips.top()), at(twips.right(), twips.bottom())));
    }

    QProcess process;
    QString window;
    QPoint client;
};

// The diagram without its labels, and the graph's curve area.
const QRect diagramTwips(4700, 3950, 4500, 4200);
const QRect graphTwips(4700, 1000, 6400, 2000);

int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

// A locus dot of the default fields, allowing a pixel of rounding either way.
bool dotAt(const QImage &shot, const Vornelik &program, int angle)
{
    const double theta = angle * M_PI / 180;
    const QPoint p = program.at(6960 + 1875 * std::cos(theta), 6500 - 1875 * std::sin(theta));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (shot.pixel(p + QPoint(dx, dy)) == black)
                return true;
        }
    }
    return false;
}

bool unchangedFor(const Vornelik &program, const QRect &twips, int milliseconds)
{
    const QImage before = program.region(screenshot(), twips);
    QTest::qWait(milliseconds);
    return program.region(screenshot(), twips) == before;
}

} // namespace

void EndToEndTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
    QVERIFY(m_windowManager.start());
}

// A test passes only if the program it ran reported nothing to the sanitizers.
void EndToEndTest::cleanup()
{
    const QStringList reports = std::exchange(sanitizerReports, {});
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
}

void EndToEndTest::opensMaximisedWithStartTextsAndNothingDrawn()
{
    Vornelik program;
    QVERIFY(program.appear());
    const QRect frame = windowGeometry(program.window);
    QCOMPARE(frame.width(), 1280);
    QVERIFY(frame.height() > 900);
    const QByteArray state = run("xprop", {"-id", program.window, "_NET_WM_STATE"});
    QVERIFY2(state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ"),
             state.constData());

    const QImage shot = screenshot();
    for (QRgb colour : {black, green, blue, red})
        QCOMPARE(countColour(program.region(shot, diagramTwips), colour), 0);
    for (QRgb colour : {green, blue, red})
        QCOMPARE(countColour(program.region(shot, graphTwips), colour), 0);

    const QList<QPair<QPoint, QString>> fields{
        {program.duljina(), "2"},   {program.at(2946, 1824), "10"}, {program.at(2946, 2424), "10"},
        {program.at(2946, 3144), "10"},  {program.at(2886, 3984), "120"}, {program.at(2886, 4824), "240"},
        {program.at(2886, 5664), "120"}, {program.at(2886, 6504), "240"}, {program.brzina(), "1"},
    };
    for (const auto &[field, text] : fields)
        QCOMPARE(program.textOf(field), text);
}

void EndToEndTest::startDrawsStopKeepsStartClears()
{
    Vornelik program;
    QVERIFY(program.appear());
    program.animateThenStop(4000);
    const QImage shot = screenshot();

    for (int angle = 0; angle < 150; ++angle)
        QVERIFY2(dotAt(shot, program, angle), qPrintable(QStringLiteral("no locus dot at %1 degrees").arg(angle)));
    // Where the pass stopped depends on the machine's pace; a phase whose current was then near
    // zero has a vector too short to count, so only those at half their amplitude or more are.
    int stopped = 150;
    while (stopped < 360 && dotAt(shot, program, stopped + 1))
        ++stopped;
    QVERIFY2(stopped < 359, "the pass went round before it was stopped");
    const QImage diagram = program.region(shot, diagramTwips);
    const QList<QPair<QRgb, double>> phases{{green, 0}, {blue, 120}, {red, 240}};
    for (const auto &[colour, shift] : phases) {
        const double current = std::sin((stopped - shift) * M_PI / 180);
        if (std::abs(current) >= 0.5)
            QVERIFY2(countColour(diagram, colour) > 30,
                     qPrintable(QStringLiteral("stopped at %1 degrees").arg(stopped)));
    }
    const QImage graph = program.region(shot, graphTwips);
    for (QRgb colour : {green, blue, red})
        QVERIFY(countColour(graph, colour) > 100);

    // Stopped: the picture stays as it is.
    QVERIFY(unchangedFor(program, QRect(4700, 1000, 6400, 7000), 600));
    QVERIFY(dotAt(screenshot(), program, 140));

    // Start clears and begins a new pass from the angle Stop set back to 0.
    program.clickButton("Start");
    QTest::qWait(400);
    const QImage again = screenshot();
    QVERIFY(dotAt(again, program, 2));
    QVERIFY(!dotAt(again, program, 140));
}

void EndToEndTest::menuItemsDoWhatTheButtonsDo()
{
    Vornelik program;
    QVERIFY(program.appear());
    program.chooseMenuItem(0);
    QVERIFY(waitFor([&] { return dotAt(screenshot(), program, 10); }, 3000));
    program.chooseMenuItem(1);
    QTest::qWait(200);
    QVERIFY(unchangedFor(program, diagramTwips, 500));
    QVERIFY(program.process.state() == QProcess::Running);
}

void EndToEndTest::valueOutOfRangeBringsTheWarning()
{
    Vornelik program;
    QVERIFY(program.appear());
    const QPoint duljina = program.duljina();
    program.replaceText(duljina, "7");
    program.clickButton("Start");
    QVERIFY(waitFor([] { return !visibleWindow(warningTitle).isEmpty(); }, 5000));
    // The box stands over the middle of the window; the graph above it shows no frame drawn.
    for (QRgb colour : {green, blue, red})
        QCOMPARE(countColour(program.region(screenshot(), graphTwips), colour), 0);

    run("xdotool", {"key", "Return"});
    QVERIFY(waitFor([] { return visibleWindow(warningTitle).isEmpty(); }, 3000));
    QTest::qWait(500);
    const QImage shot = screenshot();
    QCOMPARE(countColour(program.region(shot, diagramTwips), black), 0);
    QCOMPARE(countColour(program.region(shot, graphTwips), green), 0);
    QCOMPARE(program.textOf(duljina), QStringLiteral("7"));
    QVERIFY(program.process.state() == QProcess::Running);
}

void EndToEndTest::coveredAndUncoveredKeepsTheDrawing()
{
    Vornelik program;
    QVERIFY(program.appear());
    program.animateThenStop(2000);
    const QImage before = program.region(screenshot(), diagramTwips);
    QVERIFY(countColour(before, black) > 50);

    run("xdotool", {"windowminimize", "--sync", program.window});
    QTest::qWait(300);
    run("wmctrl", {"-a", "Vornelik"});
    QVERIFY(waitFor([&] { return program.region(screenshot(), diagramTwips) == before; }, 3000));
}

// While the warning is open the window refuses a close request; dismissed, the window is back
// and closing it ends the program.
void EndToEndTest::warningBlocksTheWindowUntilDismissed()
{
    Vornelik program;
    QVERIFY(program.appear());
    program.replaceText(program.duljina(), "7");
    program.clickButton("Start");
    QVERIFY(waitFor([] { return !visibleWindow(warningTitle).isEmpty(); }, 5000));
    run("wmctrl", {"-c", "Vornelik"});
    QVERIFY(!program.process.waitForFinished(700));
    QVERIFY(!visibleWindow(warningTitle).isEmpty());

    run("xdotool", {"key", "Return"});
    QVERIFY(waitFor([] { return visibleWindow(warningTitle).isEmpty(); }, 3000));
    run("wmctrl", {"-c", "Vornelik"});
    QVERIFY(program.process.waitForFinished(3000));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
}

void EndToEndTest::endsWithStatusZero_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("brzina");
    QTest::addColumn<QString>("duljina");
    QTest::newRow("Exit, stopped") << "button" << false << "1" << "2";
    QTest::newRow("Exit, running") << "button" << true << "1" << "2";
    QTest::newRow("Exit, in the pause at Brzina 10") << "button" << true << "10" << "2";
    QTest::newRow("mnuExit, running") << "menu" << true << "1" << "2";
    QTest::newRow("close request, stopped") << "close" << false << "1" << "2";
    QTest::newRow("close request, in the pause at Brzina 10") << "close" << true << "10" << "2";
    QTest::newRow("SIGTERM, stopped") << "terminate" << false << "1" << "2";
    QTest::newRow("SIGTERM, in the pause at Brzina 10") << "terminate" << true << "10" << "2";
    // Four frames to a pass: one frame in four is the first of its pass.
    QTest::newRow("SIGTERM, passes of four frames") << "terminate" << true << "10" << "0.0125";
    QTest::newRow("close request, passes of four frames") << "close" << true << "10" << "0.0125";
}

void EndToEndTest::endsWithStatusZero()
{
    QFETCH(QString, how);
    QFETCH(bool, running);
    QFETCH(QString, brzina);
    QFETCH(QString, duljina);
    Vornelik program;
    QVERIFY(program.appear());
    program.replaceText(program.brzina(), brzina);
    program.replaceText(program.duljina(), duljina);
    if (running) {
        program.clickButton("Start");
        QTest::qWait(1000);
    }
    QElapsedTimer clock;
    clock.start();
    if (how == "button")
        program.clickButton("Exit");
    else if (how == "menu")
        program.chooseMenuItem(2);
    else if (how == "close")
        run("wmctrl", {"-c", "Vornelik"});
    else
        program.process.terminate();
    QVERIFY(program.process.waitForFinished(3000));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_EndToEnd.moc"
