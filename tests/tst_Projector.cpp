// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a projector's screen (run under xvfb-run, 1920 × 1080, with openbox), started
// as the desktop actions start it, and read from screenshots only.
#include "XDesktop.h"

#include <QTest>

#include <cmath>

class ProjectorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoomedPicture_data();
    void zoomedPicture();

private:
    WindowManager m_windowManager;
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb black = 0xFF000000;
constexpr int screenHeight = 1080;
constexpr double pixelsPerTwip = 1.0 / 15;

// The graph's vertical axis: the longest black run of a column in the left half of the screen,
// and how many columns thick it is. Nothing is drawn over it, unlike the time axis, which the
// faint title and the curves cross.
struct VerticalAxis
{
    int x = 0;
    int top = 0;
    int length = 0;
    int columns = 0;
};

VerticalAxis findVerticalAxis(const QImage &shot)
{
    VerticalAxis axis;
    for (int x = 0; x < shot.width() / 2; ++x) {
        int run = 0;
        int longest = 0;
        int top = 0;
        for (int y = 0; y < shot.height(); ++y) {
            run = shot.pixel(x, y) == black ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                top = y - run + 1;
            }
        }
        if (longest > axis.length)
            axis = {x, top, longest, 1};
        else if (longest == axis.length && longest > 0 && x == axis.x + axis.columns)
            ++axis.columns;
    }
    return axis;
}

double angleOf(QPointF v)
{
    return std::atan2(v.y(), v.x());
}

// How far p lies from the line through the centre along the given direction.
double offLine(QPointF p, QPointF direction)
{
    return std::abs(p.x() * direction.y() - p.y() * direction.x());
}

// The centre of the locus circle, more exact than the one found from the axis, from the black
// pixels near the circle around the rough one: its left, right and top ends (at a large zoom its
// bottom lies below the screen).
QPointF ringCentre(const QImage &shot, QPointF rough, double radius)
{
    int left = shot.width(), right = 0, top = shot.height();
    for (int y = int(rough.y() - 1.2 * radius); y <= std::min(int(rough.y() + 1.2 * radius), shot.height() - 1); ++y) {
        for (int x = int(rough.x() - 1.2 * radius); x <= int(rough.x() + 1.2 * radius); ++x) {
            if (shot.pixel(x, y) == black && std::abs(std::hypot(x - rough.x(), y - rough.y()) - radius) < 0.1 * radius) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        }
    }
    return QPointF((left + right) / 2.0, top + (right - left) / 2.0);
}

} // namespace

void ProjectorTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
    QVERIFY(m_windowManager.start());
}

void ProjectorTest::zoomedPicture_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::newRow("fit") << "fit";
    QTest::newRow("2") << "2";
}

// The zoom is read from the picture: the graph's vertical axis is 3240 twips long.
void ProjectorTest::zoomedPicture()
{
    QFETCH(QString, zoom);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VORNELIK_PROGRAM), {"--zoom", zoom, "--start"});
    QVERIFY(waitFor([&program] { return !visibleWindow("Vornelik", program.processId()).isEmpty(); }, 10000));
    QTest::qWait(1500);

    const VerticalAxis axis = findVerticalAxis(screenshot());
    const double z = axis.length / (3240 * pixelsPerTwip);
    const int thickness = std::max(1, int(std::lround(z)));
    const QPointF client(axis.x - 4656 * pixelsPerTwip * z, axis.top - 120 * pixelsPerTwip * z);
    if (zoom == "fit") {
        // A whole number of tenths, and one more would not fit: the height limits on this screen.
        QVERIFY2(std::abs(z * 10 - std::round(z * 10)) < 0.2, qPrintable(QString::number(z)));
        const double layoutBottom = client.y() + 8412 * pixelsPerTwip * z;
        QVERIFY2(layoutBottom <= screenHeight + thickness, qPrintable(QString::number(layoutBottom)));
        QVERIFY2(screenHeight - layoutBottom < 0.1 * (8412 * pixelsPerTwip + 40),
                 qPrintable(QString::number(layoutBottom)));
    } else {
        QVERIFY2(std::abs(z - zoom.toDouble()) < 0.02, qPrintable(QString::number(z)));
    }
    QCOMPARE(axis.columns, thickness);

    // More than a revolution at 60 frames a second, then Stop.
    QTest::qWait(6500);
    const QPoint stop = (client + QPointF(10446, 5406) * pixelsPerTwip * z).toPoint();
    run("xdotool", {"mousemove", QString::number(stop.x()), QString::number(stop.y()), "click", "1"});
    QTest::qWait(500);
    const QImage shot = screenshot();

    // Inside the axis marks: black pixels on the circle of 1875 twips or on the last resultant,
    // coloured ones on the phase axes (up, lower left, lower right).
    const double radius = 1875 * pixelsPerTwip * z;
    const QPointF centre = ringCentre(shot, client + QPointF(6960, 6500) * pixelsPerTwip * z, radius);
    const double inner = 1950 * pixelsPerTwip * z;
    // Half a cell of rounding at each end of a line, and as much again in the centre found.
    const double tolerance = thickness + 2.0;
    const QPointF axes[] = {{0, 1}, {-0.866, 0.5}, {0.866, 0.5}};
    QList<QPointF> offCircle;
    // Dots stand a degree apart, and a dot is a cell: two degrees always hold one.
    QList<bool> twoDegreeArcsWithDots(180);
    for (int y = int(centre.y() - inner); y <= std::min(int(centre.y() + inner), shot.height() - 1); ++y) {
        for (int x = int(centre.x() - inner); x <= int(centre.x() + inner); ++x) {
            const QRgb colour = shot.pixel(x, y);
            const QPointF p = QPointF(x, y) - centre;
            const double r = std::hypot(p.x(), p.y());
            if (colour == background || r > inner)
                continue;
            if (colour != black) {
                bool onAxis = false;
                for (const QPointF &direction : axes)
                    onAxis = onAxis || offLine(p, direction) <= tolerance;
                QVERIFY2(onAxis, qPrintable(QStringLiteral("stray colour at (%1, %2)").arg(x).arg(y)));
            } else if (std::abs(r - radius) <= tolerance) {
                twoDegreeArcsWithDots[int(std::floor((angleOf(p) + M_PI) * 90 / M_PI)) % 180] = true;
            } else {
                offCircle.append(p);
            }
        }
    }
    // Dots all round the part of the circle that lies on the screen.
    int visibleArcs = 0;
    for (int arc = 0; arc < 180; ++arc)
        visibleArcs += centre.y() + radius * std::sin((arc + 0.5) * M_PI / 90 - M_PI) < shot.height() - tolerance;
    QVERIFY2(twoDegreeArcsWithDots.count(true) >= visibleArcs - 1,
             qPrintable(QStringLiteral("%1 of %2").arg(twoDegreeArcsWithDots.count(true)).arg(visibleArcs)));
    // What is black off the circle is one line from the centre: the last resultant.
    QVERIFY(!offCircle.isEmpty());
    QPointF far;
    for (const QPointF &p : offCircle)
        far = std::hypot(p.x(), p.y()) > std::hypot(far.x(), far.y()) ? p : far;
    const QPointF direction = far / std::hypot(far.x(), far.y());
    for (const QPointF &p : offCircle) {
        QVERIFY2(offLine(p, direction) <= tolerance && QPointF::dotProduct(p, direction) > -tolerance,
                 qPrintable(QStringLiteral("stray black at (%1, %2)").arg(centre.x() + p.x()).arg(centre.y() + p.y())));
    }

    // The phase 1 axis mark, 500 twips long, straight up: as thick as the lines.
    const int markRow = int(centre.y() - 2250 * pixelsPerTwip * z);
    int green = 0;
    for (int x = int(centre.x()) - 10; x <= int(centre.x()) + 10; ++x)
        green += shot.pixel(x, markRow) == 0xFF008000;
    QCOMPARE(green, thickness);

    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    const QString report = sanitizerReport(program.readAllStandardError());
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

QTEST_MAIN(ProjectorTest)
#include "tst_Projector.moc"
