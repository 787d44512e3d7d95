// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/DrawingSurface.h"
#include "NoHandlers.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// At two device pixels to a logical one the layout keeps its size in twips, and lines, drawn or
// fixed, are one device pixel wide.
class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutKeepsItsTwips();
    void drawnLinesAreOneDevicePixelWide();
    void fixedLinesAreOneDevicePixelWide();

private:
    NoHandlers m_handlers;
    QtWindowServices m_services;
};

namespace {
constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb black = 0xFF000000;
} // namespace

// Qt Test runs this first and skips the tests if a check here fails. The ratio of 2 is checked,
// not set, so the platform has to supply it.
void HighDpiTest::initTestCase()
{
    m_services.handleEventsWith(m_handlers);
    m_services.setWaitsEnabled(false);
    m_services.Show();
    QVERIFY(QTest::qWaitForWindowExposed(m_services.window()));
    QCOMPARE(m_services.window()->surface()->devicePixelRatioF(), 2.0);
}

void HighDpiTest::layoutKeepsItsTwips()
{
    // Logical pixels, so the ratio does not show: 2640 twips / 15 = 176, and a width of 492 twips
    // is 32.8, rounded to 33.
    QCOMPARE(m_services.window()->findChild<QLineEdit *>("Duljina")->geometry(), QRect(176, 64, 33, 19));
    QCOMPARE(m_services.window()->findChild<QPushButton *>("Exit")->geometry(), QRect(656, 400, 81, 33));
}

void HighDpiTest::drawnLinesAreOneDevicePixelWide()
{
    // In device pixels the line runs from x = 1500 / 15 * 2 = 200 to 240, at y = 80. Red is the
    // low byte of the colour, so 0xFF reads back as 0xFFFF0000.
    m_services.Line(1500, 600, 1800, 600, 0xFF);
    m_services.Present();
    const QImage &drawing = m_services.window()->surface()->drawing();
    QCOMPARE(drawing.size(), m_services.window()->surface()->size() * 2);
    for (int x = 200; x < 240; ++x) {
        QCOMPARE(drawing.pixel(x, 79), background);
        QCOMPARE(drawing.pixel(x, 80), 0xFFFF0000);
        QCOMPARE(drawing.pixel(x, 81), background);
    }
    // The end pixel of a line is left out.
    QCOMPARE(drawing.pixel(240, 80), background);
}

void HighDpiTest::fixedLinesAreOneDevicePixelWide()
{
    // The fixed lines are painted over the drawing, so they are looked for in a grab of the
    // surface.
    const QImage shown = m_services.window()->surface()->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // The time axis at y = 2004 twips, from x = 4656.
    for (int x = 630; x < 635; ++x) {
        // 2004 / 15 * 2 = 267.2, so the axis fills row 267 alone.
        QCOMPARE(shown.pixel(x, 266), background);
        QCOMPARE(shown.pixel(x, 267), black);
        QCOMPARE(shown.pixel(x, 268), background);
    }
}

QTEST_MAIN(HighDpiTest)
#include "tst_HighDpi.moc"
