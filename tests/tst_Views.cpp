// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/DrawingExtent.h"
#include "app/Module1.h"
#include "commandline/CommandLine.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"
#include "window/DrawingSurface.h"
#include "window/QtGeometry.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QAction>
#include <QImageReader>
#include <QInputDialog>
#include <QProcess>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

// The views on the desktop: drawn on a layer of their own, they leave the specified drawing as it
// is, frame by frame; F2 and F3 turn them on and off from anywhere in the window, fields too.
class ViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void theDrawingIsTheSameWithViewsOnAndOff_data();
    void theDrawingIsTheSameWithViewsOnAndOff();
    void functionKeysTurnTheViewsOnAndOff();
    void theCommandLineOpensWithTheViews();
    void theWaveShowsOnItsPanel();
    void theComponentsShowWhereTheirLayerHasThem();
    void thePictureIsTheDrawingWithTheViewsOverIt_data();
    void thePictureIsTheDrawingWithTheViewsOverIt();
    void thePanelsShowWholeAndOnlyWhereTheyStand();
    void theDegreesStandBelowTheCurves();
    void theDrawingShowsThroughTheViews_data();
    void theDrawingShowsThroughTheViews();
    void aStoppedFramesViewsAreDrawnFromWhatItRead();
    void theWaveIsSeenWholeInAWindowWithNoRoomBesideThePicture();
    void thePanelsBecomeSmallerBeforeTheyCoverThePicture();
    void theDrawingsContextMenuHoldsTheViewsWithTheirKeys();
    void theCrossSectionLeavesTheDrawing_data();
    void theCrossSectionLeavesTheDrawing();
    void thePolePairsChangeWhileItRuns();
    void theRotorRunsInTheCrossSectionAndLeavesTheDrawing();
    void theRotorIsPushedOnlyWhileItRuns();
    void aPushWhilePausedShowsAtOnce();
    void pauseAndStepFromTheKeysAndTheMenu();
    void theDescriptionTellsTheLastFrameAfterQuickSteps();
    void aMomentIsThePassStoppedThere_data();
    void aMomentIsThePassStoppedThere();
    void aStepBackAndForwardReturnsThePicture();
    void theAngleToGoToIsAskedAgainUntilItIsOne();
    void aSavedPictureHoldsTheDrawingAsItShows_data();
    void aSavedPictureHoldsTheDrawingAsItShows();
    void aPictureThatCannotBeWrittenIsSaidAndLeavesNoFile();
    void theAnimationIsSavedAsTheWindowStands();
    void theProjectorDrawsOnWhiteWithThickerDarkerLines();
    void theProjectorDrawsThePassSoFarAgain_data();
    void theProjectorDrawsThePassSoFarAgain();
    void aPictureSavedAsSvgIsThePassSoFarInVectors();
    void theGifsPicturesAreTheWindowsFrames();
};

namespace {

struct OpenedWindow
{
    explicit OpenedWindow(const QStringList &arguments)
    {
        const CommandLine commandLine = readCommandLine(QStringList{"vornelik"} + arguments);
        services.setOpeningState(commandLine.opening);
        services.handleEventsWith(module);
        services.setWaitsEnabled(false);
        module.startUp();
        services.window()->showNormal();
        services.window()->resize(1900, 1400);
        QTRY_VERIFY(services.window()->surface()->drawing().width() >= 1900);
    }

    QtWindowServices services;
    Module1 module{services};
};

// A pass of frames from Start; a hash of the specified drawing after each.
std::vector<std::size_t> pass(OpenedWindow &opened, int frames)
{
    std::vector<std::size_t> hashes;
    opened.module.Start_Click(0);
    for (int frame = 0; frame < frames; ++frame) {
        opened.module.animationPass();
        const QImage &drawing = opened.services.window()->surface()->drawing();
        hashes.push_back(qHash(QByteArrayView(drawing.constBits(), drawing.sizeInBytes())));
    }
    opened.module.Stop_Click();
    return hashes;
}

// What the views drew: the layer's pixels that are not transparent, and the wave panel's that
// are not its background (its corner, in the margin).
int viewPixels(const OpenedWindow &opened)
{
    const auto count = [](const QImage &image, QRgb empty) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            pixels += int(std::count_if(row, row + image.width(), [empty](QRgb pixel) { return pixel != empty; }));
        }
        return pixels;
    };
    const DrawingSurface *surface = opened.services.window()->surface();
    const QImage &panel = surface->wavePanel();
    return count(surface->viewLayer(), 0) + (panel.isNull() ? 0 : count(panel, panel.pixel(0, 0)));
}

bool labelShown(const OpenedWindow &opened, const char *name)
{
    return opened.services.window()->findChild<QLabel *>(QString::fromLatin1(name))->isVisible();
}

// The GIF that "Spremi animaciju…" has the program write of the window as it stands, in
// `folder`; empty where the program did not end with status 0.
QString savedAnimation(OpenedWindow &opened, const QTemporaryDir &folder)
{
    opened.services.setExportingProgram(QStringLiteral(VORNELIK_PROGRAM));
    const QString path = folder.filePath(QStringLiteral("prolaz.gif"));
    QProcess *exporting = opened.services.startExport(path);
    if (!exporting->waitForFinished(60000) || exporting->exitStatus() != QProcess::NormalExit
        || exporting->exitCode() != 0)
        return {};
    return path;
}

} // namespace

void ViewsTest::theDrawingIsTheSameWithViewsOnAndOff_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("zoom 1, unequal amplitudes") << QStringList{"--amplituda-2", "6", "--amplituda-3", "3"};
    QTest::newRow("zoom 2, general") << QStringList{"--zoom",          "2",   "--amplituda-1",      "7.5",
                                                    "--fazni-pomak-2", "100", "--prostorni-pomak-3", "250"};
    QTest::newRow("zoom 1, a single phase, a long pass")
        << QStringList{"--duljina", "3", "--amplituda-2", "0", "--amplituda-3", "0"};
}

// The same frames from the same state: a pass, then the same pass again, then with both views.
void ViewsTest::theDrawingIsTheSameWithViewsOnAndOff()
{
    QFETCH(QStringList, arguments);
    OpenedWindow opened(arguments);
    constexpr int frames = 400;
    pass(opened, frames);
    const std::vector<std::size_t> without = pass(opened, frames);
    opened.services.setViews({true, true});
    const std::vector<std::size_t> with = pass(opened, frames);
    QVERIFY(viewPixels(opened) > 500);
    for (int frame = 0; frame < frames; ++frame)
        QVERIFY2(with[std::size_t(frame)] == without[std::size_t(frame)], qPrintable(QString::number(frame)));
}

void ViewsTest::functionKeysTurnTheViewsOnAndOff()
{
    OpenedWindow opened({});
    Vornelik *window = opened.services.window();
    window->activateWindow();
    QLineEdit *field = window->field(Field::Amplituda_1);
    field->setFocus();
    opened.module.Start_Click(0);
    opened.module.animationPass();
    QCOMPARE(viewPixels(opened), 0);

    QTest::keyClick(field, Qt::Key_F2);
    QVERIFY(opened.services.views().components);
    QCOMPARE(field->text(), QStringLiteral("10"));
    QVERIFY(labelShown(opened, "Legenda(0)"));
    QVERIFY(viewPixels(opened) > 0); // at once, on the last frame
    QVERIFY(window->surface()->accessibleDescription().contains(QStringLiteral("Inverzna komponenta jednaka je nuli")));

    QTest::keyClick(field, Qt::Key_F3);
    QVERIFY(opened.services.views().wave);
    QVERIFY(labelShown(opened, "Naslov_vala"));
    QVERIFY(window->surface()->accessibleDescription().contains(QStringLiteral("Val protjecanja u zračnom rasporu putuje")));
    opened.module.animationPass();

    QTest::keyClick(field, Qt::Key_F2);
    QTest::keyClick(field, Qt::Key_F3);
    QCOMPARE(opened.services.views(), ViewSwitches{});
    QCOMPARE(viewPixels(opened), 0);
    QVERIFY(!labelShown(opened, "Legenda(0)"));
    QVERIFY(!labelShown(opened, "Naslov_vala"));
    QVERIFY(!window->surface()->accessibleDescription().contains(QStringLiteral("komponenta jednaka je nuli")));
    opened.module.Stop_Click();
}

void ViewsTest::theCommandLineOpensWithTheViews()
{
    OpenedWindow opened({"--komponente", "--val"});
    QCOMPARE(opened.services.views(), (ViewSwitches{true, true}));
    QVERIFY(labelShown(opened, "Legenda(1)"));
    pass(opened, 10);
    QVERIFY(viewPixels(opened) > 0);
}

// What the window shows where the wave stands is its panel, pixel for pixel, and the drawing
// elsewhere; turned off, the drawing shows there again.
void ViewsTest::theWaveShowsOnItsPanel()
{
    OpenedWindow opened({"--val", "--amplituda-2", "4"});
    pass(opened, 30);
    DrawingSurface *surface = opened.services.window()->surface();
    const QImage &panel = surface->wavePanel();
    QVERIFY(!panel.isNull());
    QVERIFY(QRect(QPoint(), surface->drawing().size()).contains(surface->wavePanelRect()));
    // Between its caption and its axis's degrees, labels over it.
    const auto labelPlace = [&](const char *name) {
        const QLabel *label = opened.services.window()->findChild<QLabel *>(name);
        return QRect(label->mapTo(opened.services.window()->surface(), QPoint()), label->size());
    };
    const int captionBottom = labelPlace("Naslov_vala").bottom();
    const QRect place(surface->wavePanelRect().left(), captionBottom + 1, surface->wavePanelRect().width(),
                      labelPlace("Kut_vala(0)").top() - captionBottom - 1);
    QVERIFY(!place.isEmpty());
    const QRect onPanel = place.translated(-surface->wavePanelRect().topLeft());
    const auto shown = [surface] { return surface->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QImage screen = shown();
    QCOMPARE(screen.copy(place), panel.copy(onPanel));
    QVERIFY(panel.copy(onPanel) != surface->drawing().copy(place));

    opened.services.setViews({});
    pass(opened, 1);
    QVERIFY(surface->wavePanel().isNull());
    screen = shown();
    QCOMPARE(screen.copy(place), surface->drawing().copy(place));
}

// Wherever the components' layer holds a stroke, and neither a widget nor a fixed line of the
// layout stands over the drawing, the window shows the stroke's colour.
void ViewsTest::theComponentsShowWhereTheirLayerHasThem()
{
    OpenedWindow opened({"--komponente"});
    pass(opened, 40);
    DrawingSurface *surface = opened.services.window()->surface();
    const QImage &layer = surface->viewLayer();
    QVERIFY(!layer.isNull());
    QCOMPARE(surface->devicePixelRatioF(), 1.0);
    QRegion covered;
    for (QWidget *child : surface->findChildren<QWidget *>()) {
        if (child->isVisibleTo(surface))
            covered += QRect(child->mapTo(surface, QPoint()), child->size());
    }
    const QRgb fixedLines = surface->palette().color(QPalette::WindowText).rgb();
    const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int strokes = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb stroke = layer.pixel(x, y);
            if (qAlpha(stroke) < 255 || covered.contains(QPoint(x, y)) || shown.pixel(x, y) == fixedLines)
                continue;
            QCOMPARE(shown.pixel(x, y), stroke);
            ++strokes;
        }
    }
    QVERIFY(strokes > 300);
}

void ViewsTest::thePictureIsTheDrawingWithTheViewsOverIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("frames");
    // What happens to the views midway: nothing, the window grown (or once the pass stopped), the
    // reference frames turned on while the pass stands, their speed changed.
    QTest::addColumn<QString>("midway");
    QTest::newRow("the components") << QStringList{"--komponente"} << 200 << QString();
    QTest::newRow("the reference frames, turning") << QStringList{"--okviri"} << 250 << QString();
    QTest::newRow("every view, zoom 2") << QStringList{"--komponente", "--val", "--okviri", "--zoom", "2",
                                                       "--amplituda-2", "6"}
                                        << 150 << QString();
    QTest::newRow("the window grown") << QStringList{"--komponente", "--okviri"} << 120 << QStringLiteral("grow");
    QTest::newRow("the window grown once it stopped") << QStringList{"--komponente", "--okviri"} << 120
                                                      << QStringLiteral("grow stopped");
    QTest::newRow("turned on while it stands") << QStringList{"--komponente"} << 90 << QStringLiteral("F12");
    QTest::newRow("the frame's speed changed") << QStringList{"--okviri", "--fazni-pomak-2", "240", "--fazni-pomak-3", "120"} << 140
                                               << QStringLiteral("backward");
}

// At every pixel of the picture, the window shows the views' layer where it holds a stroke and the
// drawing elsewhere, however the strokes have moved over the drawing since they were first drawn.
void ViewsTest::thePictureIsTheDrawingWithTheViewsOverIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, frames);
    QFETCH(QString, midway);
    OpenedWindow opened(arguments);
    opened.services.window()->resize(1500, 1000);
    DrawingSurface *surface = opened.services.window()->surface();
    QTRY_COMPARE(surface->width(), 1500);
    opened.module.Start_Click(0);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == frames / 2 && midway == QStringLiteral("grow")) {
            opened.services.window()->resize(1900, 1400);
            QTRY_VERIFY(surface->drawing().width() >= 1900);
        }
        if (frame == frames / 2 && midway == QStringLiteral("backward")) {
            ViewSwitches views = opened.services.views();
            views.frameSpeed = FrameSpeed::Backward;
            opened.services.setViews(views);
        }
        opened.module.animationPass();
    }
    if (midway == QStringLiteral("F12")) {
        opened.module.Pause_Click();
        QTest::keyClick(opened.services.window(), Qt::Key_F12);
        QVERIFY(opened.services.views().frames);
    }
    opened.module.Stop_Click();
    if (midway == QStringLiteral("grow stopped")) {
        opened.services.window()->resize(1900, 1400);
        QTRY_VERIFY(surface->drawing().width() >= 1900);
    }
    QApplication::processEvents();
    QImage screen(surface->size() * surface->devicePixelRatioF(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(surface->devicePixelRatioF());
    surface->render(&screen, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QImage &layer = surface->viewLayer();
    const QImage drawing = surface->drawing();
    QVERIFY(!layer.isNull());
    QRegion panels;
    for (const VornelikLayout::ViewSwitchSpec &row : VornelikLayout::viewSwitches()) {
        if (Views::hasPanel(row.view))
            panels += surface->panelRect(row.view);
    }
    const QRgb fixedLines = surface->palette().color(QPalette::WindowText).rgb();
    int strokes = 0, drawn = 0;
    const QRgb background = drawing.pixel(drawing.width() - 1, drawing.height() - 1);
    for (int y = 0; y < std::min(screen.height(), drawing.height()); ++y) {
        for (int x = 0; x < std::min(screen.width(), drawing.width()); ++x) {
            if (panels.contains(QPoint(x, y)))
                continue;
            const QRgb stroke = layer.valid(x, y) ? layer.pixel(x, y) : 0;
            const QRgb expected = qAlpha(stroke) == 255 ? stroke : drawing.pixel(x, y);
            const QRgb seen = screen.pixel(x, y);
            if (seen != expected && seen == fixedLines)
                continue;
            QVERIFY2(seen == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            strokes += qAlpha(stroke) == 255;
            drawn += qAlpha(stroke) < 255 && expected != background;
        }
    }
    QVERIFY(strokes > 300);
    QVERIFY(drawn > 500);
}

// Beside the picture, the window shows each panel's pixels wherever the panel stands and no
// widget stands over it, and round it the drawing: also at a scale that puts logical pixels
// across device pixels (the test runs a second time so).
void ViewsTest::thePanelsShowWholeAndOnlyWhereTheyStand()
{
    OpenedWindow opened({"--val", "--presjek"});
    pass(opened, 40);
    DrawingSurface *surface = opened.services.window()->surface();
    const double ratio = surface->devicePixelRatioF();
    QRegion covered;
    for (QWidget *child : surface->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(surface))
            continue;
        const QRectF logical(child->mapTo(surface, QPoint()), child->size());
        covered += QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    }
    const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &drawing = surface->drawing();
    const std::pair<QRect, QImage> panels[] = {{surface->wavePanelRect(), surface->wavePanel()},
                                               {surface->crossSectionPanelRect(), surface->crossSectionPanel()}};
    for (const auto &[place, panel] : panels) {
        QVERIFY(!panel.isNull());
        int compared = 0;
        for (int y = place.top() - 3; y <= place.bottom() + 3; ++y) {
            for (int x = place.left() - 3; x <= place.right() + 3; ++x) {
                if (covered.contains(QPoint(x, y)))
                    continue;
                const QRgb expected = place.contains(x, y) ? panel.pixel(x - place.left(), y - place.top())
                                                            : drawing.pixel(x, y);
                QCOMPARE(shown.pixel(x, y), expected);
                ++compared;
            }
        }
        QVERIFY(compared > place.width() * place.height() / 2);
    }
}

// The axis's degrees stand on the panel below the curves: a symmetric set's resultant, as large
// as the scale allows at every frame, reaches down to them without touching their row.
void ViewsTest::theDegreesStandBelowTheCurves()
{
    OpenedWindow opened({"--val"});
    pass(opened, 30);
    DrawingSurface *surface = opened.services.window()->surface();
    const QImage &panel = surface->wavePanel();
    const QRect panelRect = surface->wavePanelRect();
    const auto labelPlace = [&](const char *name) {
        const QLabel *label = opened.services.window()->findChild<QLabel *>(name);
        return QRect(label->mapTo(opened.services.window()->surface(), QPoint()), label->size());
    };
    QVERIFY(panelRect.contains(labelPlace("Kut_vala(0)")));
    QVERIFY(panelRect.contains(labelPlace("Kut_vala(4)")));
    const int degreesTop = labelPlace("Kut_vala(0)").top() - panelRect.top();
    const QRgb background = panel.pixel(0, 0);
    for (int y = degreesTop; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x)
            QCOMPARE(panel.pixel(x, y), background);
    }
    // and the curves come within a few pixels of it.
    bool strokeAbove = false;
    for (int x = 0; x < panel.width(); ++x)
        strokeAbove = strokeAbove || panel.pixel(x, degreesTop - 12) != background;
    QVERIFY(strokeAbove);
}

void ViewsTest::theDrawingShowsThroughTheViews_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("window");
    // The direct component's path lies on a symmetric set's locus, its vector along the resultant.
    QTest::newRow("the components, symmetric") << QStringList{"--komponente"} << QSize(1900, 1400);
    QTest::newRow("the components, zoom 2") << QStringList{"--komponente", "--zoom", "2", "--amplituda-3", "3"}
                                            << QSize(1900, 1400);
    QTest::newRow("the wave over the picture") << QStringList{"--val"} << QSize(900, 800);
}

// Wherever the specified drawing has a pixel of its own, the window shows it, views on or off.
void ViewsTest::theDrawingShowsThroughTheViews()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, window);
    OpenedWindow opened(arguments);
    opened.services.window()->resize(window);
    QTRY_COMPARE(opened.services.window()->surface()->width(), window.width());
    pass(opened, 361);
    DrawingSurface *surface = opened.services.window()->surface();
    QVERIFY(viewPixels(opened) > 100); // where the drawing has not drawn
    // The surface's own pixels, without the labels and fields over it, with the views and without.
    const auto shown = [surface] {
        QImage screen(surface->size(), QImage::Format_RGB32);
        surface->render(&screen, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return screen;
    };
    const QImage withViews = shown();
    opened.services.setViews({});
    const QImage without = shown();
    const QImage &drawing = surface->drawing();
    const QRgb background = drawing.pixel(drawing.width() - 1, drawing.height() - 1);
    int drawn = 0;
    for (int y = 0; y < std::min(without.height(), drawing.height()); ++y) {
        for (int x = 0; x < std::min(without.width(), drawing.width()); ++x) {
            if (drawing.pixel(x, y) == background && without.pixel(x, y) == background)
                continue;
            ++drawn;
            QVERIFY2(withViews.pixel(x, y) == without.pixel(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    QVERIFY(drawn > 1000);
}

// Stopped, then edited: a view turned on shows the frame as it was drawn, as it would have without
// the edit, never the old frame's tip with the new fields.
void ViewsTest::aStoppedFramesViewsAreDrawnFromWhatItRead()
{
    const auto stoppedThenComponents = [](bool edit) {
        OpenedWindow opened({"--amplituda-3", "4"});
        pass(opened, 100);
        if (edit)
            opened.services.window()->field(Field::Amplituda_1)->setText(QStringLiteral("0"));
        QTest::keyClick(opened.services.window(), Qt::Key_F2);
        return opened.services.window()->surface()->viewLayer().copy();
    };
    const QImage edited = stoppedThenComponents(true);
    QVERIFY(!edited.isNull());
    QCOMPARE(edited, stoppedThenComponents(false));
}

// With no room beside the picture on either side, the wave stands whole within the window.
void ViewsTest::theWaveIsSeenWholeInAWindowWithNoRoomBesideThePicture()
{
    OpenedWindow opened({"--val", "--zoom", "1.3"});
    opened.services.window()->resize(1000, 800);
    QTRY_COMPARE(opened.services.window()->surface()->width(), 1000);
    pass(opened, 10);
    const DrawingSurface *surface = opened.services.window()->surface();
    QVERIFY(!surface->wavePanel().isNull());
    QVERIFY(surface->rect().contains(surface->wavePanelRect()));
    const QLabel *caption = opened.services.window()->findChild<QLabel *>("Naslov_vala");
    QVERIFY(caption->isVisible());
    QVERIFY(surface->rect().contains(QRect(caption->mapTo(surface, QPoint()), caption->size())));
}

// On a laptop's screen the panels and their captions become smaller, and stand beside the
// picture, not over it.
void ViewsTest::thePanelsBecomeSmallerBeforeTheyCoverThePicture()
{
    OpenedWindow opened({"--val", "--presjek", "--rotor"});
    Vornelik *window = opened.services.window();
    DrawingSurface *surface = window->surface();
    const QLabel *rotorCaption = window->findChild<QLabel *>("Brzina_rotora");
    pass(opened, 10);
    const int fullWidth = surface->crossSectionPanelRect().width();
    const double fullPoints = rotorCaption->font().pointSizeF();

    window->resize(1366, 720);
    QTRY_COMPARE(surface->width(), 1366);
    pass(opened, 10);
    const QRect panels[] = {surface->wavePanelRect(), surface->crossSectionPanelRect()};
    const QRect picture = toQRect(window->zoomedTwips().toLogical(
        Rect{0, 0, drawingExtent(window->fieldTexts()).width, drawingExtent(window->fieldTexts()).height}));
    for (const QRect &panel : panels) {
        QVERIFY(surface->rect().contains(panel));
        QVERIFY(!panel.intersects(picture));
    }
    const double scale = double(panels[1].width()) / fullWidth;
    QVERIFY2(scale >= 0.59 && scale < 0.95, qPrintable(QString::number(scale)));
    QVERIFY(std::abs(rotorCaption->font().pointSizeF() - fullPoints * scale) < 0.1);
    QVERIFY(panels[1].contains(QRect(rotorCaption->mapTo(surface, QPoint()), rotorCaption->size())));

    // Given the room again, full size.
    window->resize(1900, 1400);
    QTRY_COMPARE(surface->width(), 1900);
    pass(opened, 10);
    QCOMPARE(surface->crossSectionPanelRect().width(), fullWidth);
    QCOMPARE(rotorCaption->font().pointSizeF(), fullPoints);
}

// Found without --help: the drawing's context menu names each view with its key, shows which are
// on, and turns them on and off.
void ViewsTest::theDrawingsContextMenuHoldsTheViewsWithTheirKeys()
{
    OpenedWindow opened({"--val"});
    DrawingSurface *surface = opened.services.window()->surface();
    QCOMPARE(surface->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction *> items = surface->actions();
    // The views with the pole pairs and the winding after the cross-section and the frame's speed
    // after the reference frames, the rotor's pushes, a separator, the pause, the step, the step
    // back, the angle to go to, the picture, the animation and the projector.
    QCOMPARE(items.size(), 18);
    QCOMPARE(items[6]->text(), QStringLiteral("Referentni okviri"));
    QCOMPARE(items[6]->shortcut(), QKeySequence(Qt::Key_F12));
    QVERIFY(items[7]->menu());
    QCOMPARE(items[2]->text(), QStringLiteral("Presjek stroja"));
    QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::Key_F4));
    QVERIFY(items[3]->menu());
    QCOMPARE(items[0]->text(), QStringLiteral("Direktna i inverzna komponenta"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(items[1]->text(), QStringLiteral("Val protjecanja u zračnom rasporu"));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F3));
    QVERIFY(!items[0]->isChecked() && items[1]->isChecked());

    items[0]->trigger();
    QCOMPARE(opened.services.views(), (ViewSwitches{true, true}));
    QVERIFY(items[0]->isChecked());
    opened.services.window()->activateWindow();
    opened.services.window()->field(Field::Brzina)->setFocus();
    QTRY_VERIFY(opened.services.window()->isActiveWindow());
    QTest::keyClick(opened.services.window()->field(Field::Brzina), Qt::Key_F3);
    QCOMPARE(opened.services.views(), (ViewSwitches{true, false}));
    QVERIFY(!items[1]->isChecked());
}

void ViewsTest::theCrossSectionLeavesTheDrawing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("zoom 1, two poles, with the wave") << QStringList{"--val", "--amplituda-2", "6"};
    QTest::newRow("zoom 2, eight poles, shifted axes")
        << QStringList{"--zoom", "2", "--parovi-polova", "4", "--prostorni-pomak-2", "100"};
}

// Beside the picture, and beside the wave, never over either: the specified drawing is the same,
// frame for frame, and each panel stands whole on the surface, apart from the other.
void ViewsTest::theCrossSectionLeavesTheDrawing()
{
    QFETCH(QStringList, arguments);
    OpenedWindow opened(arguments);
    constexpr int frames = 200;
    pass(opened, frames);
    const std::vector<std::size_t> without = pass(opened, frames);
    ViewSwitches views = opened.services.views();
    views.crossSection = true;
    opened.services.setViews(views);
    const std::vector<std::size_t> with = pass(opened, frames);
    for (int frame = 0; frame < frames; ++frame)
        QVERIFY2(with[std::size_t(frame)] == without[std::size_t(frame)], qPrintable(QString::number(frame)));

    const DrawingSurface *surface = opened.services.window()->surface();
    const QRect panel = surface->crossSectionPanelRect();
    QVERIFY(surface->rect().contains(panel));
    QVERIFY(!panel.intersects(surface->wavePanelRect()));
    const QImage image = surface->crossSectionPanel();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != image.pixel(0, 0);
    }
    QVERIFY(drawn > 1000);
    const QLabel *speed = opened.services.window()->findChild<QLabel *>("Brzina_polja");
    QVERIFY(speed->isVisible());
    QVERIFY(panel.contains(QRect(speed->mapTo(surface, QPoint()), speed->size())));
}

// From the context menu, while the animation runs: the view, its caption, the wave's note and
// the diagram's description follow.
void ViewsTest::thePolePairsChangeWhileItRuns()
{
    OpenedWindow opened({"--presjek", "--val", "--start"});
    Vornelik *window = opened.services.window();
    opened.module.Start_Click(0);
    opened.module.animationPass();
    const QLabel *speed = window->findChild<QLabel *>("Brzina_polja");
    const QLabel *note = window->findChild<QLabel *>("Napomena_vala");
    QCOMPARE(speed->text(), QStringLiteral("n = 3000 min⁻¹ pri 50 Hz, 3600 min⁻¹ pri 60 Hz"));
    QCOMPARE(note->text(), QString());
    QVERIFY(window->surface()->accessibleDescription().contains(QStringLiteral("s 1 parom polova")));

    const QList<QAction *> items = window->surface()->actions();
    const auto polePairs = std::find_if(items.begin(), items.end(), [](QAction *item) { return item->menu(); });
    QVERIFY(polePairs != items.end());
    const QList<QAction *> choices = (*polePairs)->menu()->actions();
    QCOMPARE(choices.size(), 4);
    QCOMPARE(choices[3]->text(), QStringLiteral("4 para polova"));
    QVERIFY(choices[0]->isChecked());
    choices[3]->trigger();
    opened.module.animationPass();
    QCOMPARE(opened.services.views().polePairs, 4);
    QVERIFY(choices[3]->isChecked() && !choices[0]->isChecked());
    QCOMPARE(speed->text(), QStringLiteral("n = 750 min⁻¹ pri 50 Hz, 900 min⁻¹ pri 60 Hz"));
    QCOMPARE(note->text(), QStringLiteral("Jedan okretaj stroja: 4 periode"));
    QVERIFY(window->surface()->accessibleDescription().contains(QStringLiteral("s 4 para polova")));
}

// F5 from a field turns the rotor on with the cross-section it turns in. The specified drawing is
// the same, frame for frame; the rotor runs as the core's model runs, a step a frame from rest at
// Start; its caption and sentence tell how.
void ViewsTest::theRotorRunsInTheCrossSectionAndLeavesTheDrawing()
{
    OpenedWindow opened({"--amplituda-3", "7"});
    Vornelik *window = opened.services.window();
    constexpr int frames = 150;
    const std::vector<std::size_t> without = pass(opened, frames);
    window->activateWindow();
    window->field(Field::Brzina)->setFocus();
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(window->field(Field::Brzina), Qt::Key_F5);
    QCOMPARE(opened.services.views(), (ViewSwitches{.crossSection = true, .rotor = true}));
    QCOMPARE(opened.services.rotor().speed, 0.0);
    const std::vector<std::size_t> with = pass(opened, frames);
    for (int frame = 0; frame < frames; ++frame)
        QVERIFY2(with[std::size_t(frame)] == without[std::size_t(frame)], qPrintable(QString::number(frame)));

    Rotor::Motion model;
    for (int frame = 0; frame < frames; ++frame)
        model.advance(window->fieldTexts(), 1);
    QCOMPARE(opened.services.rotor().speed, model.state().speed);
    QCOMPARE(opened.services.rotor().angle, model.state().angle);
    QVERIFY(model.state().speed > 0.2);

    const DrawingSurface *surface = window->surface();
    const QRect panel = surface->crossSectionPanelRect();
    QVERIFY(surface->rect().contains(panel));
    const QLabel *caption = window->findChild<QLabel *>("Brzina_rotora");
    QVERIFY(caption->isVisible());
    QVERIFY(panel.contains(QRect(caption->mapTo(surface, QPoint()), caption->size())));
    // Its numbers as the language writes them, whatever the user's locale: "44,9" in Croatian.
    const NumberSeparators spoken = Catalogue::numberFormat();
    const std::string told =
        Catalogue::tr("Rotor: n = {n} min⁻¹, s = {slip} %",
                      {{"n", NumberText(std::round(model.state().speed * 3000), spoken)},
                       {"slip", NumberText(std::round((1 - model.state().speed) * 1000) / 10, spoken)}});
    QVERIFY(told.find(',') != std::string::npos);
    QCOMPARE(caption->text(), QString::fromStdString(told));
    for (const char *name : {"Naslov_momenta", "Legenda_momenta(2)", "Brzina_momenta(2)"}) {
        const QLabel *label = window->findChild<QLabel *>(name);
        QVERIFY2(label->isVisible() && panel.contains(QRect(label->mapTo(surface, QPoint()), label->size())), name);
    }
    opened.module.Start_Click(0);
    opened.module.animationPass();
    QVERIFY(surface->accessibleDescription().contains(QStringLiteral("Rotor se zalijeće: n = ")));

    // Taking the cross-section away takes the rotor with it.
    QTest::keyClick(window->field(Field::Brzina), Qt::Key_F4);
    QCOMPARE(opened.services.views(), ViewSwitches{});
    QVERIFY(!caption->isVisible());
}

// F9 and F10, and the context menu's items named as a screen reader says them: a push shows at
// the next frame while the animation runs, paused or not; a stopped one loses it, and Start sets
// the rotor at rest.
void ViewsTest::theRotorIsPushedOnlyWhileItRuns()
{
    OpenedWindow opened({"--rotor", "--amplituda-2", "0", "--amplituda-3", "0"});
    Vornelik *window = opened.services.window();
    QAction *counterClockwise = window->surface()->findChild<QAction *>("Gurni_lijevo");
    QAction *clockwise = window->surface()->findChild<QAction *>("Gurni_desno");
    QVERIFY(counterClockwise && clockwise);
    QCOMPARE(counterClockwise->text(), QStringLiteral("Gurni rotor suprotno od kazaljke na satu"));
    QCOMPARE(counterClockwise->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(clockwise->shortcut(), QKeySequence(Qt::Key_F10));
    QVERIFY(counterClockwise->isEnabled());

    window->activateWindow();
    window->field(Field::Brzina)->setFocus();
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(window->field(Field::Brzina), Qt::Key_F9);
    QCOMPARE(opened.services.rotor().speed, 0.0); // stopped
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 20; ++frame)
        opened.module.animationPass();
    QCOMPARE(opened.services.rotor().speed, 0.0); // a single phase does not start it
    QTest::keyClick(window->field(Field::Brzina), Qt::Key_F10);
    opened.module.animationPass();
    QVERIFY(opened.services.rotor().speed < -0.29);
    opened.module.Pause_Click();
    counterClockwise->trigger();
    counterClockwise->trigger();
    const double pushed = opened.services.rotor().speed;
    QVERIFY(pushed > 0.29);
    opened.module.Step_Click();
    QVERIFY(opened.services.rotor().speed != pushed);
    QVERIFY(window->surface()->accessibleDescription().contains(QStringLiteral("Rotor se zalijeće")));
    opened.module.Stop_Click();
    const double frozen = opened.services.rotor().speed;
    clockwise->trigger();
    QCOMPARE(opened.services.rotor().speed, frozen);
    opened.module.Start_Click(0);
    QCOMPARE(opened.services.rotor().speed, 0.0);

    QTest::keyClick(window->field(Field::Brzina), Qt::Key_F5);
    QVERIFY(opened.services.views().crossSection && !opened.services.views().rotor);
    QVERIFY(!counterClockwise->isEnabled() && !clockwise->isEnabled());
}

// Paused, each push shows at once, in the caption and the torque curve's dot, and the next step
// goes on from there: pushes never pile up to show all at once.
void ViewsTest::aPushWhilePausedShowsAtOnce()
{
    OpenedWindow opened({"--rotor"});
    Vornelik *window = opened.services.window();
    QAction *counterClockwise = window->surface()->findChild<QAction *>("Gurni_lijevo");
    const QLabel *caption = window->findChild<QLabel *>("Brzina_rotora");
    // The panel of the machine and its torque curves, without the caption's label.
    const auto shown = [&] {
        const QImage picture = window->surface()->grab(window->surface()->crossSectionPanelRect()).toImage();
        return qHash(QByteArrayView(picture.constBits(), picture.sizeInBytes()));
    };
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 60; ++frame)
        opened.module.animationPass();
    opened.module.Pause_Click();
    for (int push = 0; push < 3; ++push) {
        const QString before = caption->text();
        const std::size_t picture = shown();
        const double speed = opened.services.rotor().speed;
        counterClockwise->trigger();
        QVERIFY(std::abs(opened.services.rotor().speed - (speed + 0.3)) < 1e-12);
        const QString told = QStringLiteral("n = %1 ").arg(std::lround(opened.services.rotor().speed * 3000));
        QVERIFY2(caption->text() != before && caption->text().contains(told), qPrintable(caption->text()));
        QVERIFY(shown() != picture);
        for (int pass = 0; pass < 5; ++pass)
            opened.module.animationPass();
    }
    const double pushed = opened.services.rotor().speed;
    opened.module.Step_Click();
    QVERIFY2(std::abs(opened.services.rotor().speed - pushed) < 0.01,
             qPrintable(QStringLiteral("%1 after %2").arg(opened.services.rotor().speed).arg(pushed)));
}

// F7 and F8 from a field, which does not take them, and the context menu's items: the picture and
// the angle hold, a step draws one frame, the description and the tick say so.
// Told once a second at most: paused after quick steps, the last frame's words come when their
// second has, though no frame follows.
void ViewsTest::theDescriptionTellsTheLastFrameAfterQuickSteps()
{
    OpenedWindow opened({"--presjek"});
    DrawingSurface *surface = opened.services.window()->surface();
    const auto north = [surface] {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("pod kutom (\\d+)°")).match(surface->accessibleDescription());
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 30; ++frame)
        opened.module.animationPass();
    opened.module.Pause_Click();
    QTest::qWait(1100);
    opened.module.Step_Click();
    const int first = north();
    QVERIFY(first >= 0);
    opened.module.Step_Click();
    opened.module.Step_Click();
    QCOMPARE(north(), first); // held back within the second
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(north() - first) == 2, 2000);
}

void ViewsTest::pauseAndStepFromTheKeysAndTheMenu()
{
    OpenedWindow opened({});
    Vornelik *window = opened.services.window();
    DrawingSurface *surface = window->surface();
    QAction *pause = surface->findChild<QAction *>("Pauza");
    QVERIFY(pause && pause->shortcut() == QKeySequence(Qt::Key_F7));
    QCOMPARE(surface->findChild<QAction *>("Korak")->shortcut(), QKeySequence(Qt::Key_F8));
    const auto hash = [surface] {
        return qHash(QByteArrayView(surface->drawing().constBits(), surface->drawing().sizeInBytes()));
    };
    window->activateWindow();
    QLineEdit *field = window->field(Field::Amplituda_1);
    field->setFocus();
    QTRY_VERIFY(window->isActiveWindow());
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 100; ++frame)
        opened.module.animationPass();

    QTest::keyClick(field, Qt::Key_F7);
    QVERIFY(opened.module.state.paused && pause->isChecked());
    QVERIFY(surface->accessibleDescription().startsWith(QStringLiteral("Animacija je pauzirana.")));
    const std::size_t held = hash();
    for (int pass = 0; pass < 20; ++pass)
        opened.module.animationPass();
    QCOMPARE(hash(), held);
    QCOMPARE(opened.module.state.angle, 100);
    QTest::keyClick(field, Qt::Key_F8);
    QCOMPARE(opened.module.state.angle, 101);
    QVERIFY(hash() != held);
    QCOMPARE(field->text(), QStringLiteral("10"));

    pause->trigger();
    QVERIFY(!opened.module.state.paused && !pause->isChecked());
    QVERIFY(!surface->accessibleDescription().contains(QStringLiteral("pauzirana")));
    opened.module.animationPass();
    QCOMPARE(opened.module.state.angle, 102);
    // Stopped, the pause does nothing.
    opened.module.Stop_Click();
    pause->trigger();
    QVERIFY(!opened.module.state.paused && !pause->isChecked());
}

void ViewsTest::aMomentIsThePassStoppedThere_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("from"); // where the pass stands, paused, when it is sent there
    QTest::newRow("the first frame, from further on") << 0 << 400;
    QTest::newRow("back from the second period") << 90 << 500;
    QTest::newRow("forward") << 359 << 20;
    QTest::newRow("the pass's end, from its start") << 719 << 0;
}

// Every view, the rotor too: the picture at an angle gone to, by the menu's command or by the
// opening's, is the picture of a pass that ran to it without a break, and the rotor runs as fast.
void ViewsTest::aMomentIsThePassStoppedThere()
{
    QFETCH(int, angle);
    QFETCH(int, from);
    const QStringList everyView{"--komponente", "--val", "--presjek", "--rotor", "--parovi-polova", "2"};
    OpenedWindow uninterrupted(everyView);
    uninterrupted.module.Start_Click(0);
    for (int frame = 0; frame <= angle; ++frame)
        uninterrupted.module.animationPass();
    const QImage expected = uninterrupted.services.shownPicture();

    OpenedWindow scrubbed(everyView);
    scrubbed.module.Start_Click(0);
    for (int frame = 0; frame <= from; ++frame)
        scrubbed.module.animationPass();
    scrubbed.module.Pause_Click();
    scrubbed.module.GoTo_Click(angle);
    QVERIFY(scrubbed.module.state.paused);
    QCOMPARE(scrubbed.module.state.angle, angle + 1);
    QCOMPARE(scrubbed.services.rotor().speed, uninterrupted.services.rotor().speed);
    QCOMPARE(scrubbed.services.rotor().angle, uninterrupted.services.rotor().angle);
    QVERIFY(scrubbed.services.shownPicture() == expected);
    QVERIFY(scrubbed.services.window()->surface()->accessibleDescription().startsWith(
        QStringLiteral("Animacija je pauzirana.")));

    // Opened at that angle, stopped and never started; and exported there, the same picture.
    const QStringList atTheAngle = everyView + QStringList{"--kut", QString::number(angle)};
    OpenedWindow opened(atTheAngle);
    opened.module.GoTo_Click(*opened.services.openingAngle());
    QVERIFY(opened.module.state.running == 1 && opened.module.state.paused);
    QVERIFY(opened.services.shownPicture() == expected);
    QTemporaryDir folder;
    const QString shown = folder.filePath(QStringLiteral("shown.png")), exported = folder.filePath("exported.png");
    QCOMPARE(opened.services.writePicture(shown), QString());
    QProcess program;
    program.start(QStringLiteral(VORNELIK_PROGRAM), atTheAngle + QStringList{"--export", exported});
    QVERIFY(program.waitForFinished(60000) && program.exitCode() == 0);
    QVERIFY(!QImage(exported).isNull());
    QCOMPARE(QImage(exported).convertToFormat(QImage::Format_RGB32), QImage(shown).convertToFormat(QImage::Format_RGB32));
}

// A step back, Shift+F8, and a step forward, F8, come back to the picture they left; at the
// pass's first frame there is nothing to step back to.
void ViewsTest::aStepBackAndForwardReturnsThePicture()
{
    OpenedWindow opened({"--presjek", "--val"});
    Vornelik *window = opened.services.window();
    QAction *back = window->surface()->findChild<QAction *>("Korak_natrag");
    QVERIFY(back && back->shortcut() == QKeySequence(Qt::SHIFT | Qt::Key_F8));
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 50; ++frame)
        opened.module.animationPass();
    back->trigger(); // running: no step back
    QCOMPARE(opened.module.state.angle, 50);
    opened.module.Pause_Click();
    const QImage held = opened.services.shownPicture();
    back->trigger();
    QCOMPARE(opened.module.state.angle, 49);
    QVERIFY(opened.services.shownPicture() != held);
    window->surface()->findChild<QAction *>("Korak")->trigger();
    QCOMPARE(opened.module.state.angle, 50);
    QVERIFY(opened.services.shownPicture() == held);
    opened.module.GoTo_Click(0);
    const QImage first = opened.services.shownPicture();
    back->trigger();
    QCOMPARE(opened.module.state.angle, 1);
    QVERIFY(opened.services.shownPicture() == first);
}

// Typed as the fields take numbers; what is no angle of the pass is said, and asked again. A
// stopped animation is started there, paused.
void ViewsTest::theAngleToGoToIsAskedAgainUntilItIsOne()
{
    OpenedWindow opened({"--presjek"});
    QAction *goTo = opened.services.window()->surface()->findChild<QAction *>("Idi_na_kut");
    QVERIFY(goTo);
    QStringList answers{"pola", "900", "90"}, prompts;
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, answer);
            return;
        }
        prompts << dialog->labelText();
        dialog->setTextValue(answers.takeFirst());
        dialog->accept();
        if (!answers.isEmpty())
            QTimer::singleShot(10, answer);
    };
    QTimer::singleShot(10, answer);
    goTo->trigger();
    QCOMPARE(prompts.size(), 3);
    QCOMPARE(prompts[0], QStringLiteral("Kut u stupnjevima, od 0 do 720:"));
    QCOMPARE(prompts[1], QStringLiteral("pola: nije broj (dopušteno: 0 do 720)\nKut u stupnjevima, od 0 do 720:"));
    QCOMPARE(prompts[2], QStringLiteral("900: izvan raspona (dopušteno: 0 do 720)\nKut u stupnjevima, od 0 do 720:"));
    QVERIFY(opened.module.state.running == 1 && opened.module.state.paused);
    QCOMPARE(opened.module.state.angle, 91);
}

void ViewsTest::aSavedPictureHoldsTheDrawingAsItShows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("zoom 1, the wave") << QStringList{"--val"};
    QTest::newRow("zoom 2, the components") << QStringList{"--zoom", "2", "--komponente"};
}

// Every pixel the drawing has drawn, where no caption stands over it, is in the file as on the
// screen; the buttons are left out, and so are the fields, left of where the drawing begins.
void ViewsTest::aSavedPictureHoldsTheDrawingAsItShows()
{
    QFETCH(QStringList, arguments);
    OpenedWindow opened(arguments);
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 300; ++frame)
        opened.module.animationPass();
    opened.module.Stop_Click();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("slika.png"));
    QCOMPARE(opened.services.writePicture(path), QString());
    QImage saved;
    QVERIFY(saved.load(path, "PNG"));

    Vornelik *window = opened.services.window();
    DrawingSurface *surface = window->surface();
    const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = surface->devicePixelRatioF();
    const int left = int(std::lround(window->zoomedTwips().toLogical(Rect{VornelikLayout::drawingLeftTwips, 0, 1, 1}).left * ratio));
    QRegion covered;
    for (QWidget *child : surface->findChildren<QWidget *>()) {
        if (child->isVisibleTo(surface) && !child->inherits("QLabel") && child->findChildren<QLabel *>().isEmpty())
            covered += QRect(child->mapTo(surface, QPoint()) * ratio, child->size() * ratio);
    }
    const QImage &drawing = surface->drawing();
    const QRgb background = drawing.pixel(0, 0);
    int compared = 0;
    for (int y = 0; y < std::min(saved.height(), shown.height()); ++y) {
        for (int x = 0; x < saved.width() && x + left < shown.width(); ++x) {
            if (drawing.pixel(x + left, y) == background || covered.contains(QPoint(x + left, y)))
                continue;
            QCOMPARE(saved.pixel(x, y), shown.pixel(x + left, y));
            ++compared;
        }
    }
    QVERIFY(compared > 1000);
    // Where the Start button stands, the picture shows its background.
    const QPushButton *start = window->findChild<QPushButton *>("Start(0)");
    const QPoint middle = (start->mapTo(surface, start->rect().center()) * ratio) - QPoint(left, 0);
    QCOMPARE(saved.pixel(middle), background);
}

void ViewsTest::aPictureThatCannotBeWrittenIsSaidAndLeavesNoFile()
{
    OpenedWindow opened({});
    const QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("nowhere/slika.png"));
    QVERIFY(!opened.services.writePicture(missing).isEmpty());
    QVERIFY(!QFile::exists(missing));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// "Spremi animaciju…" has the program draw a pass of the window as it stands, edited fields and
// views with it, while this one runs on.
void ViewsTest::theAnimationIsSavedAsTheWindowStands()
{
    OpenedWindow opened({"--rotor", "--zoom", "1.5"});
    opened.services.window()->field(Field::Duljina)->setText(QStringLiteral("0.5"));
    opened.services.window()->field(Field::Amplituda_1)->setText(QStringLiteral("6"));
    opened.module.Start_Click(0);
    opened.module.animationPass();
    QTemporaryDir folder;
    const QString path = savedAnimation(opened, folder);
    QVERIFY(!path.isEmpty());
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 90); // 180 frames, two to a picture
    const QImage first = reader.read();
    // At zoom 1 whatever the window's (1.5 here), as a GIF is made unless a scale is asked for: the
    // picture's 466 pixels and the cross-section's beside them.
    QVERIFY2(first.width() > 466 + 340 && first.width() < 1.2 * (466 + 340), qPrintable(QString::number(first.width())));
    opened.module.animationPass();
}

// F6, and --projektor: white behind the drawing and the window, phase 3's red darkened, the faint
// title behind the curves still faint, the lines twice as thick; the description the same.
// Switched back, the window is as it was.
void ViewsTest::theProjectorDrawsOnWhiteWithThickerDarkerLines()
{
    const auto look = [](OpenedWindow &opened) {
        pass(opened, 120);
        const QImage drawing = opened.services.window()->surface()->drawing();
        struct Look
        {
            QRgb background;
            int red, darkRed;
            QRgb title;
            QString description;
        } seen{drawing.pixel(drawing.width() - 2, drawing.height() - 2), 0, 0, 0, {}};
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                seen.red += drawing.pixel(x, y) == qRgb(0xFF, 0, 0);
                seen.darkRed += drawing.pixel(x, y) == qRgb(0xC0, 0, 0);
            }
        }
        const QLabel *title = opened.services.window()->findChild<QLabel *>("Label9(0)");
        seen.title = title->palette().color(QPalette::WindowText).rgb();
        seen.description = opened.services.window()->surface()->accessibleDescription();
        return seen;
    };
    OpenedWindow projected({"--projektor"});
    const auto on = look(projected);
    QCOMPARE(on.background, qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(on.red, 0);
    QVERIFY(on.darkRed > 100);
    QCOMPARE(on.title, qRgb(0xEF, 0xEE, 0xCC));
    QCOMPARE(projected.services.window()->palette().color(QPalette::Window), QColor(Qt::white));

    Vornelik *window = projected.services.window();
    window->activateWindow();
    window->field(Field::Brzina)->setFocus();
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(window->field(Field::Brzina), Qt::Key_F6);
    QVERIFY(!window->surface()->findChild<QAction *>("Projektor")->isChecked());
    const auto off = look(projected);
    QCOMPARE(off.background, qRgb(0xFF, 0xE0, 0xC0));
    QVERIFY(off.red > 50);
    QCOMPARE(off.darkRed, 0);
    // The same curve and vector, twice as thick.
    QVERIFY2(on.darkRed > 1.7 * off.red && on.darkRed < 2.3 * off.red,
             qPrintable(QStringLiteral("%1 against %2").arg(on.darkRed).arg(off.red)));
    QCOMPARE(off.title, qRgb(0xEF, 0xEE, 0xCC));
    QCOMPARE(off.description, on.description);
}

void ViewsTest::theProjectorDrawsThePassSoFarAgain_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("running, with the wave") << QStringList{"--val"} << 200 << false;
    QTest::newRow("stopped, unequal") << QStringList{"--amplituda-2", "6", "--komponente"} << 150 << true;
    QTest::newRow("a single phase, past a pass's end")
        << QStringList{"--duljina", "0.5", "--amplituda-2", "0", "--amplituda-3", "0"} << 250 << false;
}

// F6 draws the pass so far again in the other profile: the same picture a window opened in that
// profile draws in as many frames, and back again the one it had. The pass goes on from there.
void ViewsTest::theProjectorDrawsThePassSoFarAgain()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, frames);
    QFETCH(bool, stopped);
    const auto run = [&](OpenedWindow &opened) {
        opened.module.Start_Click(0);
        for (int frame = 0; frame < frames; ++frame)
            opened.module.animationPass();
        if (stopped)
            opened.module.Stop_Click();
        return opened.services.window()->surface()->drawing().copy();
    };
    QImage projected;
    {
        OpenedWindow opened(arguments + QStringList{"--projektor"});
        projected = run(opened);
    }
    OpenedWindow opened(arguments);
    const QImage plain = run(opened);
    QAction *projector = opened.services.window()->surface()->findChild<QAction *>("Projektor");
    projector->trigger();
    QVERIFY(projector->isChecked());
    // Compared where both windows have room: after a zoomed window, the menu bar of each window a
    // test opens is a little taller, which leaves the drawing a little shorter.
    const auto same = [](const QImage &a, const QImage &b) {
        const QRect both = a.rect().intersected(b.rect());
        return both.height() > 500 && a.copy(both) == b.copy(both);
    };
    QVERIFY(same(opened.services.window()->surface()->drawing(), projected));
    projector->trigger();
    QVERIFY(!projector->isChecked());
    QVERIFY(same(opened.services.window()->surface()->drawing(), plain));
    if (!stopped) {
        const int angle = opened.module.state.angle;
        opened.module.animationPass();
        QCOMPARE(opened.module.state.angle, angle + 1);
    }
}

// "Spremi sliku…" with a name ending in .svg: the pass drawn again to the frame the window shows,
// in vectors, with the views and the captions.
void ViewsTest::aPictureSavedAsSvgIsThePassSoFarInVectors()
{
    OpenedWindow opened({"--komponente", "--presjek"});
    opened.module.Start_Click(0);
    for (int frame = 0; frame < 100; ++frame)
        opened.module.animationPass();
    QCOMPARE(opened.services.framesShown(), 100);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("slika.svg"));
    QCOMPARE(opened.services.writeSvg(path, opened.services.framesShown()), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.startsWith(QStringLiteral("<?xml")));
    // A dot a frame, the captions as text, the cross-section's letters of its poles among the views.
    QCOMPARE(svg.count(QStringLiteral("<circle")), 100);
    QVERIFY(svg.contains(QStringLiteral(">Rezultantno vornelik</text>")));
    QVERIFY(svg.contains(QStringLiteral(">direktna komponenta</text>")));
    QVERIFY(svg.contains(QStringLiteral(">n = 3000 min⁻¹ pri 50 Hz, 3600 min⁻¹ pri 60 Hz</text>")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("slika.svg")});
}

// The exported GIF's pictures, decoded, are the window's own frames, every second one, wherever
// the window draws in its exact colours (smoothed letters may take the nearest in its palette).
void ViewsTest::theGifsPicturesAreTheWindowsFrames()
{
    OpenedWindow opened({"--duljina", "0.25"});
    opened.module.Start_Click(0);
    QList<QImage> frames;
    for (int frame = 1; frame <= 90; ++frame) {
        opened.module.animationPass();
        if (frame % 2 == 1)
            frames.append(opened.services.shownPicture().convertToFormat(QImage::Format_RGB32));
    }
    QTemporaryDir folder;
    const QString path = savedAnimation(opened, folder);
    QVERIFY(!path.isEmpty());
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), int(frames.size()));
    const QList<QRgb> drawn{qRgb(0xFF, 0xE0, 0xC0), qRgb(0, 0, 0), qRgb(0, 0x80, 0), qRgb(0, 0, 0xFF),
                            qRgb(0xFF, 0, 0)};
    for (const QImage &frame : frames) {
        const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), frame.size());
        int differing = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb ours = frame.pixel(x, y) | 0xFF000000;
                differing += drawn.contains(ours) && picture.pixel(x, y) != ours;
            }
        }
        QCOMPARE(differing, 0);
    }
}

QTEST_MAIN(ViewsTest)
#include "tst_Views.moc"
