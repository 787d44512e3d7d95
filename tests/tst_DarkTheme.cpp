// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window as a GNOME user with the dark theme sees it (run under xvfb-run with openbox):
// Qt's GTK platform theme with Adwaita's dark variant. Every text and line on the window's own
// light backgrounds is dark, none near-white.
#include "XDesktop.h"

#include <QTest>

#include <cmath>

class DarkThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAndLinesAreDark_data();
    void textsAndLinesAreDark();

private:
    WindowManager m_windowManager;
    QProcess m_program;
    QImage m_shot;
    QPoint m_client;
};

namespace {

constexpr QRgb black = 0xFF000000;

int lightness(QRgb pixel)
{
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

// Near-white: what a dark scheme's text is, and none of the window's own colours.
bool nearWhite(QRgb pixel)
{
    return qRed(pixel) > 220 && qGreen(pixel) > 220 && qBlue(pixel) > 220;
}

} // namespace

void DarkThemeTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
    QVERIFY(m_windowManager.start());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_QPA_PLATFORMTHEME", "gtk3");
    environment.insert("GTK_THEME", "Adwaita:dark");
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(VORNELIK_PROGRAM), {"--start"});
    QVERIFY(waitFor([this] { return !visibleWindow("Vornelik", m_program.processId()).isEmpty(); }, 10000));
    QTest::qWait(3000);
    m_shot = screenshot();

    // The client area: 8 pixels above where the graph's vertical axis (x = 310) begins.
    const QRect frame = windowGeometry(visibleWindow("Vornelik", m_program.processId()));
    for (int y = frame.top() + 18; y < frame.top() + 100 && m_client.isNull(); ++y) {
        if (m_shot.pixel(frame.left() + 310, y) == black && m_shot.pixel(frame.left() + 310, y + 20) == black)
            m_client = QPoint(frame.left(), y - 8);
    }
    QVERIFY2(!m_client.isNull(), "the graph's axis is not black");
}

void DarkThemeTest::cleanupTestCase()
{
    m_program.terminate();
    m_program.waitForFinished(5000);
    const QString report = sanitizerReport(m_program.readAllStandardError());
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void DarkThemeTest::textsAndLinesAreDark_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::newRow("a field's value") << QRect(2640, 960, 492, 288);
    QTest::newRow("a field's caption") << QRect(840, 1680, 1572, 252);
    QTest::newRow("a heading") << QRect(960, 0, 1812, 372);
    QTest::newRow("a button's caption") << QRect(9840, 4320, 1212, 492);
    QTest::newRow("the locus and the resultant") << QRect(4900, 4500, 4100, 4000);
}

void DarkThemeTest::textsAndLinesAreDark()
{
    QFETCH(QRect, twips);
    const QRect pixels(m_client + twips.topLeft() / 15, twips.size() / 15);
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = m_shot.pixel(x, y);
            QVERIFY2(!nearWhite(pixel), qPrintable(QStringLiteral("near-white at (%1, %2)").arg(x).arg(y)));
            dark += lightness(pixel) < 80;
        }
    }
    QVERIFY2(dark > 8, qPrintable(QString::number(dark)));
}

QTEST_MAIN(DarkThemeTest)
#include "tst_DarkTheme.moc"
