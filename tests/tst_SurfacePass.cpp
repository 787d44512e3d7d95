// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Module1.h"
#include "window/DrawingSurface.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>

// A whole pass of the default fields on the real drawing surface, at 96 dpi.
class SurfacePassTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void locusDotsStandOnTheCircle();
    void greenCurveFollowsTheSine();
    void wrapClearsAndStartsAgain();
    void farAnglesDrawOnTheCircle_data();
    void farAnglesDrawOnTheCircle();

private:
    QtWindowServices m_services;
    Module1 m_module{m_services};
};

namespace {

constexpr QRgb black = 0xFF000000;
constexpr QRgb green = 0xFF008000;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;

QPoint pixelOf(double xTwips, double yTwips)
{
    return QPoint(int(std::floor(float(xTwips) / 15.0 + 0.5)), int(std::floor(float(yTwips) / 15.0 + 0.5)));
}

} // namespace

void SurfacePassTest::initTestCase()
{
    m_services.handleEventsWith(m_module);
    m_services.setWaitsEnabled(false);
    m_module.startUp();
    QVERIFY(QTest::qWaitForWindowExposed(m_services.window()));
    QCOMPARE(m_services.window()->surface()->logicalDpiX(), 96);
    m_module.Start_Click(0);
    for (int frame = 0; frame < 720; ++frame)
        QVERIFY(m_module.animationPass());
    QCOMPARE(m_module.state.angle, 720);
}

// Every frame's dot is left standing by the line that erased its resultant.
void SurfacePassTest::locusDotsStandOnTheCircle()
{
    const QImage &drawing = m_services.window()->surface()->drawing();
    for (int angle = 0; angle < 360; ++angle) {
        const double theta = angle * M_PI / 180;
        const QPoint dot = pixelOf(6960 + 1875 * std::cos(theta), 6500 - 1875 * std::sin(theta));
        QVERIFY2(drawing.pixel(dot) == black, qPrintable(QStringLiteral("no dot at angle %1").arg(angle)));
        QVERIFY(std::abs(std::hypot(dot.x() - 464, dot.y() - 433.33) - 125) < 1.0);
    }
    // Nothing else of the resultant is left but the last one drawn.
    int blackPixels = 0;
    for (int y = 250; y < 620; ++y) {
        for (int x = 280; x < 650; ++x)
            blackPixels += drawing.pixel(x, y) == black;
    }
    QVERIFY2(blackPixels <= 360 + 126, qPrintable(QString::number(blackPixels)));
}

// Where the curves cross, the later chord covers the green one.
void SurfacePassTest::greenCurveFollowsTheSine()
{
    const QImage &drawing = m_services.window()->surface()->drawing();
    int onGreen = 0;
    for (int angle = 0; angle < 720; ++angle) {
        const QPoint start = pixelOf(4656 + 8 * angle, 2000 - 1000 * std::sin(angle * M_PI / 180));
        const QRgb colour = drawing.pixel(start);
        QVERIFY2(colour == green || colour == red || colour == blue,
                 qPrintable(QStringLiteral("angle %1: %2").arg(angle).arg(colour, 0, 16)));
        onGreen += colour == green;
    }
    QVERIFY2(onGreen > 680, qPrintable(QString::number(onGreen)));
}

void SurfacePassTest::wrapClearsAndStartsAgain()
{
    QVERIFY(m_module.animationPass());
    QCOMPARE(m_module.state.angle, 1);
    const QImage &drawing = m_services.window()->surface()->drawing();
    const QPoint lateDot = pixelOf(6960, 6500 + 1875);
    QCOMPARE(drawing.pixel(lateDot), 0xFFFFE0C0);
    QCOMPARE(drawing.pixel(pixelOf(8835, 6500)), black);
}

void SurfacePassTest::farAnglesDrawOnTheCircle_data()
{
    QTest::addColumn<qint64>("angle");
    QTest::newRow("2^15") << (qint64(1) << 15);
    QTest::newRow("2^31") << (qint64(1) << 31);
    QTest::newRow("2^53") << (qint64(1) << 53);
}

// With a graph length of 0 the angle grows without end: the diagram goes on on its circle while
// the graph's chords fall far beyond the window, and nothing overflows on the way.
void SurfacePassTest::farAnglesDrawOnTheCircle()
{
    QFETCH(qint64, angle);
    Vornelik *window = m_services.window();
    window->field(Field::Duljina)->setText(QStringLiteral("0"));
    m_module.Start_Click(0);
    m_module.state.angle = angle;
    for (int frame = 0; frame < 3; ++frame)
        QVERIFY(m_module.animationPass());
    QCOMPARE(m_module.state.angle, angle + 3);
    window->field(Field::Duljina)->setText(QStringLiteral("2"));

    const QImage &drawing = window->surface()->drawing();
    const QPoint dot = pixelOf(m_module.state.xr, m_module.state.yr);
    QCOMPARE(drawing.pixel(dot), black);
    QVERIFY(std::abs(std::hypot(dot.x() - 464, dot.y() - 433.33) - 125) < 1.0);
    for (int y = 60; y < 210; ++y) {
        for (int x = 311; x < 760; ++x)
            QVERIFY(drawing.pixel(x, y) != green);
    }
}

QTEST_MAIN(SurfacePassTest)
#include "tst_SurfacePass.moc"
