// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusPixels.h"
#include "NoHandlers.h"
#include "app/Module1.h"
#include "commandline/CommandLine.h"
#include "window/DrawingSurface.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>

// The window opened by a command line with --zoom 2: every place, size and font twice as large,
// the menu bar and the warning box grown alike, lines and dots two pixels thick; a whole pass of
// the animation keeps the drawing's rules.
class ZoomedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldsOpenWithTheGivenTexts();
    void placesAndFontsAreTwiceAsLarge();
    void menuBarAndWarningGrowAlike();
    void linesAndDotsAreTwoPixelsThick();
    void aPassLeavesOnlyTheLocusAndTheLastVectors();

private:
    double m_applicationPoints = 0;
    int m_iconSize = 0;
    QtWindowServices m_services;
    Module1 m_module{m_services};
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb black = 0xFF000000;
constexpr double zoom = 2;

} // namespace

void ZoomedTest::initTestCase()
{
    m_applicationPoints = QApplication::font().pointSizeF();
    m_iconSize = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const CommandLine commandLine = readCommandLine(
        {"vornelik", "--zoom", "2", "--amplituda-1", "7.5", "--fazni-pomak-3", "-120", "--prostorni-pomak-3", "-120"});
    QCOMPARE(commandLine.action, CommandLine::Action::OpenWindow);
    m_services.setOpeningState(commandLine.opening);
    m_services.handleEventsWith(m_module);
    m_services.setWaitsEnabled(false);
    m_module.startUp();
    QVERIFY(QTest::qWaitForWindowExposed(m_services.window()));
    // The offscreen screen is smaller than the zoomed layout: give the window room for all of it.
    m_services.window()->showNormal();
    m_services.window()->resize(1600, 1250);
    QTRY_VERIFY(m_services.window()->surface()->drawing().width() >= 1600);
}

void ZoomedTest::fieldsOpenWithTheGivenTexts()
{
    QCOMPARE(QString::fromStdString(m_services.Text(Field::Amplituda_0)), QStringLiteral("7.5"));
    QCOMPARE(QString::fromStdString(m_services.Text(Field::Fazni_pomak_3)), QStringLiteral("-120"));
    QCOMPARE(QString::fromStdString(m_services.Text(Field::Prostorni_pomak_3)), QStringLiteral("-120"));
    QCOMPARE(QString::fromStdString(m_services.Text(Field::Duljina)), QStringLiteral("2"));
}

void ZoomedTest::placesAndFontsAreTwiceAsLarge()
{
    Vornelik *window = m_services.window();
    QCOMPARE(window->field(Field::Duljina)->geometry(), QRect(352, 128, 66, 38));
    QCOMPARE(window->field(Field::Duljina)->font().pointSizeF(), 18.0);
    auto *exit = window->findChild<QPushButton *>("Exit");
    QCOMPARE(exit->geometry(), QRect(1312, 800, 162, 66));
    QCOMPARE(exit->font().pointSizeF(), 20.4);
}

void ZoomedTest::menuBarAndWarningGrowAlike()
{
    QCOMPARE(m_services.window()->menuBar()->font().pointSizeF(), 2 * m_applicationPoints);
    QFont seenFont;
    QSize seenIcon;
    QMessageBox::Icon seenKind = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenFont = box->font();
        seenIcon = box->iconPixmap().deviceIndependentSize().toSize();
        seenKind = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    m_services.MsgBox("Izaberite vrijednost amplitude između 0 i 10!", 48, "Kriva vrijednost unešena!");
    QCOMPARE(seenFont.pointSizeF(), 2 * m_applicationPoints);
    QCOMPARE(seenIcon, QSize(2 * m_iconSize, 2 * m_iconSize));
    QCOMPARE(seenKind, QMessageBox::Warning);
}

void ZoomedTest::linesAndDotsAreTwoPixelsThick()
{
    m_services.Cls();
    m_services.Line(1500, 600, 1800, 600, 0xFF);
    const QImage &drawing = m_services.window()->surface()->drawing();
    for (int x = 200; x < 240; ++x) {
        QCOMPARE(drawing.pixel(x, 79), background);
        QCOMPARE(drawing.pixel(x, 80), 0xFFFF0000);
        QCOMPARE(drawing.pixel(x, 81), 0xFFFF0000);
        QCOMPARE(drawing.pixel(x, 82), background);
    }
    QCOMPARE(drawing.pixel(240, 80), background);

    // The dot at a line's end stands after the erasing line, as a 2 × 2 square.
    m_services.PSet(3000, 3000);
    m_services.Line(2000, 2400, 3000, 3000);
    m_services.Line(2000, 2400, 3000, 3000, 0xC0E0FF);
    for (int y = 390; y < 410; ++y) {
        for (int x = 260; x < 410; ++x) {
            const bool inDot = x >= 400 && x < 402 && y >= 400 && y < 402;
            QCOMPARE(drawing.pixel(x, y), inDot ? black : background);
        }
    }
}

// With phase 3 at -120 in time and space the set is symmetric again: a circle of radius
// 1.5 × 125 × 7.5 twips. After more than a revolution every black pixel of the diagram lies on
// that circle or on the last resultant, and every coloured one on the last phase vectors.
void ZoomedTest::aPassLeavesOnlyTheLocusAndTheLastVectors()
{
    m_services.window()->field(Field::Amplituda_1)->setText(QStringLiteral("7.5"));
    m_services.window()->field(Field::Amplituda_2)->setText(QStringLiteral("7.5"));
    m_services.window()->field(Field::Amplituda_0)->setText(QStringLiteral("7.5"));
    m_module.Start_Click(0);
    m_module.Stop_Click();
    m_module.Start_Click(0);
    for (int frame = 0; frame < 500; ++frame)
        QVERIFY(m_module.animationPass());

    // A dot is a cell of 2 × 2 pixels, within half a cell of its point in either direction.
    const LocusPixels pixels = locusPixels(m_services.window()->surface()->drawing(), m_module.state, zoom / 15,
                                           1.5 * 125 * 7.5, 3);
    QVERIFY2(pixels.stray.isEmpty(), qPrintable(pixels.stray));
    QVERIFY2(pixels.onCircle > 4 * 340, qPrintable(QString::number(pixels.onCircle)));
}

QTEST_MAIN(ZoomedTest)
#include "tst_Zoomed.moc"
