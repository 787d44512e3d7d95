// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusPixels.h"
#include "app/Module1.h"
#include "window/DrawingSurface.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// A laptop at a device pixel ratio of 2 and a projector at 1 (the offscreen platform's two
// screens): the window dragged mid-pass from one to the other keeps nothing drawn at the old
// scale, and the frames after it are exact again.
class ScreenMoveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void movedMidPass_data();
    void movedMidPass();

private:
    void moveTo(const QString &screenName);
    QImage shownDrawing() const;

    QtWindowServices m_services;
    Module1 m_module{m_services};
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

void ScreenMoveTest::initTestCase()
{
    QVERIFY2(screenNamed("laptop") && screenNamed("projector"), "run with the two-screen configuration");
    m_services.handleEventsWith(m_module);
    m_services.setWaitsEnabled(false);
    m_module.startUp();
    QVERIFY(QTest::qWaitForWindowExposed(m_services.window()));
    m_services.window()->showNormal();
    m_services.window()->resize(800, 620);
}

void ScreenMoveTest::moveTo(const QString &screenName)
{
    QScreen *screen = screenNamed(screenName);
    m_services.window()->windowHandle()->setScreen(screen);
    m_services.window()->move(screen->geometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(m_services.window()->surface()->devicePixelRatioF(), screen->devicePixelRatio());
    QVERIFY(m_services.DoEvents() == 1);
}

// What the surface paints of the drawing, without its labels and fields.
QImage ScreenMoveTest::shownDrawing() const
{
    DrawingSurface *surface = m_services.window()->surface();
    QImage shown(surface->size() * surface->devicePixelRatioF(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(surface->devicePixelRatioF());
    surface->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return shown;
}

void ScreenMoveTest::movedMidPass_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("laptop to projector") << "laptop" << "projector";
    QTest::newRow("projector to laptop") << "projector" << "laptop";
}

void ScreenMoveTest::movedMidPass()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    moveTo(from);
    m_module.Start_Click(0);
    for (int frame = 0; frame < 200; ++frame)
        QVERIFY(m_module.animationPass());

    moveTo(to);
    DrawingSurface *surface = m_services.window()->surface();
    const double ratio = surface->devicePixelRatioF();
    QCOMPARE(surface->drawing().size(), surface->size() * ratio);
    // Nothing of the old scale: the drawing is clear, and so is what the surface shows of it
    // beyond the fixed lines, which stand where the layout puts them at the new ratio.
    const QImage &drawing = surface->drawing();
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x)
            QVERIFY2(drawing.pixel(x, y) == background, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
    const QImage shown = shownDrawing();
    const QColor lineColour = surface->palette().color(QPalette::WindowText);
    for (int y = 300 * ratio; y < 560 * ratio; ++y) {
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(shown.pixel(x, y) == background || shown.pixel(x, y) == lineColour.rgb(),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // A revolution later: the locus at the new scale, and nothing beside it.
    for (int frame = 0; frame < 400; ++frame)
        QVERIFY(m_module.animationPass());
    const LocusPixels pixels = locusPixels(surface->drawing(), m_module.state, ratio / 15, 1875, 2);
    QVERIFY2(pixels.stray.isEmpty(), qPrintable(pixels.stray));
    QVERIFY2(pixels.onCircle >= 340, qPrintable(QString::number(pixels.onCircle)));
    m_module.Stop_Click();
}

QTEST_MAIN(ScreenMoveTest)
#include "tst_ScreenMove.moc"
