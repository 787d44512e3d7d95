// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandlerLog.h"
#include "app/Module1.h"
#include "window/DrawingSurface.h"
#include "window/QtTranslations.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the real window through its services and checks what reaches the handlers, the fields and
// the pixels. Most tests build a ShownWindow, which puts a log in the place of the program's
// handlers; the last two run Module1's Main instead, to see that it returns. Each test makes its
// own services, so no window or drawing is carried over to the next. Modal boxes and endings block
// the caller, so whatever dismisses or closes them is queued on a timer beforehand.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showLoadsFirstThenOpensMaximised();
    void buttonsAndMenuItemsReachTheirHandlers_data();
    void buttonsAndMenuItemsReachTheirHandlers();
    void doEventsCountsTheOpenWindow();
    void warningBoxCarriesTitlePromptAndIcon();
    void fieldsAndLabelsThroughTheServices();
    void qtsOwnTextsSpeakTheLanguageButTheWarningSaysOk_data();
    void qtsOwnTextsSpeakTheLanguageButTheWarningSaysOk();
    void drawingLandsOnTwipsPixels();
    void dotSurvivesTheErasingLine();
    void clsClearsTheDrawingOnly();
    void closingTheWindowEndsMain();
    void exitEndsTheProgram();
};

namespace {

struct ShownWindow
{
    // Declared before the services, so it is destroyed after them and stays valid for as long as
    // they may call it.
    HandlerLog handlers;
    QtWindowServices services;

    // The handlers have to be connected before Show, which already runs Form_Load. The end action
    // writes to the log instead of ending the process, so a click on Exit can be tested like the
    // others.
    ShownWindow()
    {
        services.handleEventsWith(handlers);
        services.setWaitsEnabled(false);
        services.setEndAction([this] { handlers.ran << "End"; });
        services.Show();
        QVERIFY(QTest::qWaitForWindowExposed(services.window()));
    }

    DrawingSurface *surface() const { return services.window()->surface(); }

    // Renders the widget afresh and so reads what the user would see, whereas surface()->drawing()
    // gives the drawing alone.
    QRgb pixel(int x, int y) const { return surface()->grab().toImage().pixel(x, y); }
};

// What a modal box showed, read from inside its own event loop, and then dismissed.
struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    QString ok;
};

// Call this before opening the box: MsgBox does not return until the box is closed, and the timer
// fires inside the box's own event loop. The caller's SeenBox is filled by reference and must live
// until then.
void dismissNextBox(SeenBox &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The values follow the order of SeenBox's members, and are copied before the click
        // because the box need not outlive it.
        seen = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()), box->isModal(),
                box->button(QMessageBox::Ok)->text()};
        box->button(QMessageBox::Ok)->click();
    });
}

constexpr QRgb black = 0xFF000000;
// QRgb holds red above green above blue, while the services take colours the other way round: this
// same colour is passed to Line as 0xC0E0FF, and red as 0x0000FF.
constexpr QRgb background = 0xFFFFE0C0;

} // namespace

void WindowTest::showLoadsFirstThenOpensMaximised()
{
    ShownWindow shown;
    // Comparing the whole list also shows that Form_Load ran once and that nothing else ran.
    QCOMPARE(shown.handlers.ran, QStringList{"Form_Load"});
    QVERIFY(shown.services.window()->isMaximized());
    QCOMPARE(shown.services.window()->windowTitle(), QStringLiteral("Vornelik"));
}

void WindowTest::buttonsAndMenuItemsReachTheirHandlers_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("handler");
    QTest::newRow("Start") << "Start(0)" << "Start_Click(0)";
    QTest::newRow("Stop") << "Stop" << "Stop_Click";
    QTest::newRow("Exit") << "Exit" << "Exit_Click";
    QTest::newRow("mnuStart") << "mnuStart" << "mnuStart_Click";
    QTest::newRow("mnuStop") << "mnuStop" << "mnuStop_Click";
    QTest::newRow("mnuExit") << "mnuExit" << "mnuExit_Click";
}

void WindowTest::buttonsAndMenuItemsReachTheirHandlers()
{
    QFETCH(QString, control);
    QFETCH(QString, handler);
    ShownWindow shown;
    Vornelik *window = shown.services.window();
    // Buttons are found by their object name. A menu item is an action without a widget of its
    // own, so the click goes to the menu bar, at the middle of the rectangle the item takes up
    // there.
    if (auto *button = window->findChild<QPushButton *>(control)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        auto *item = window->findChild<QAction *>(control);
        QVERIFY(item);
        QMenuBar *bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    }
    QCOMPARE(shown.handlers.ran, (QStringList{"Form_Load", handler}));
}

void WindowTest::doEventsCountsTheOpenWindow()
{
    ShownWindow shown;
    QCOMPARE(shown.services.DoEvents(), 1);
    shown.services.window()->close();
    // Asked twice, to see that the count stays at 0 once the window has gone.
    QCOMPARE(shown.services.DoEvents(), 0);
    QCOMPARE(shown.services.DoEvents(), 0);
}

void WindowTest::warningBoxCarriesTitlePromptAndIcon()
{
    ShownWindow shown;
    SeenBox seen;
    dismissNextBox(seen);
    const QString prompt = QStringLiteral("Izaberite vrijednost broja perioda između 0 i 5!");
    const QString title = QStringLiteral("Kriva vrijednost unešena!");
    // The texts travel as UTF-8, and letters such as ž and š would come out changed if either end
    // took them for another encoding. The 48 must bring up the warning icon, and 1 is the answer
    // for OK.
    QCOMPARE(shown.services.MsgBox(prompt.toStdString(), 48, title.toStdString()), 1);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, prompt);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.modal);
}

void WindowTest::qtsOwnTextsSpeakTheLanguageButTheWarningSaysOk_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("saveAs"); // the file dialog's title, as Qt's translation has it
    QTest::newRow("hr") << "hr" << "Spremi kao";
    QTest::newRow("de") << "de" << "Speichern unter";
    QTest::newRow("es") << "es" << "Guardar como";
    QTest::newRow("fr") << "fr" << "Enregistrer sous";
    QTest::newRow("en") << "en" << "Save As";
}

// The file dialogs in the program's language; the warning box's button says OK in all of them,
// though Qt's Croatian would say "U redu" and its Spanish "Aceptar".
void WindowTest::qtsOwnTextsSpeakTheLanguageButTheWarningSaysOk()
{
    QFETCH(QString, language);
    QFETCH(QString, saveAs);
    QVERIFY(useQtTranslations(language.toStdString()));
    // Shows that the language really took effect; otherwise the check for OK below could pass on
    // Qt's untranslated text.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), saveAs);
    ShownWindow shown;
    SeenBox seen;
    dismissNextBox(seen);
    shown.services.MsgBox("Izaberite vrijednost broja perioda između 0 i 5!", 48, "Kriva vrijednost unešena!");
    QCOMPARE(seen.ok, QStringLiteral("OK"));
    // Translations belong to the whole application, so English is put back for the tests that
    // follow.
    useQtTranslations("en");
}

void WindowTest::fieldsAndLabelsThroughTheServices()
{
    ShownWindow shown;
    // In the order of the Field enumeration, since the loop turns its index straight into a Field.
    const QStringList startTexts{"2", "10", "10", "10", "120", "240", "120", "240", "1"};
    for (int f = 0; f < fieldCount; ++f)
        QCOMPARE(QString::fromStdString(shown.services.Text(Field(f))), startTexts[f]);
    QLineEdit *duljina = shown.services.window()->field(Field::Duljina);
    // With the old text selected, the typing replaces it instead of being added to it. The comma
    // must come back as typed.
    duljina->selectAll();
    QTest::keyClicks(duljina, "4,5");
    QCOMPARE(QString::fromStdString(shown.services.Text(Field::Duljina)), QStringLiteral("4,5"));

    shown.services.Caption(Label::Label7_9, "Os faze A");
    shown.services.Refresh(Label::Label7_9);
    QCOMPARE(shown.services.window()->label(Label::Label7_9)->text(), QStringLiteral("Os faze A"));
}

// 15 twips a pixel at 96 dpi; a line leaves out its end pixel.
void WindowTest::drawingLandsOnTwipsPixels()
{
    ShownWindow shown;
    // The pixel numbers below hold at this resolution alone: 1440 twips to the inch / 96 = 15.
    QCOMPARE(shown.surface()->logicalDpiX(), 96);
    // From 1500 / 15 = 100 to 1800 / 15 = 120 at the height 600 / 15 = 40, so pixels 100 to 119
    // are red and 120 is left as it was.
    shown.services.Line(1500, 600, 1800, 600, 0x0000FF);
    // 6007.4 / 15 = 400.49, which has to land on pixel 400.
    shown.services.PSet(6000, 6007.4f);
    shown.services.Present();
    const QImage &drawing = shown.surface()->drawing();
    QCOMPARE(drawing.pixel(99, 40), background);
    for (int x = 100; x < 120; ++x)
        QCOMPARE(drawing.pixel(x, 40), 0xFFFF0000);
    QCOMPARE(drawing.pixel(120, 40), background);
    QCOMPARE(drawing.pixel(400, 400), black);
    // And the window shows it.
    QCOMPARE(shown.pixel(110, 40), 0xFFFF0000);
    QCOMPARE(shown.pixel(400, 400), black);
}

void WindowTest::dotSurvivesTheErasingLine()
{
    ShownWindow shown;
    // In pixels the line runs from 6960 / 15 = 464 to 8835 / 15 = 589, at 6500 / 15 = 433.3, which
    // is row 433.
    const float xs = 6960, ys = 6500, xr = 8835, yr = 6500;
    shown.services.PSet(xr, yr);
    shown.services.Line(xs, ys, xr, yr);
    // The same line in the background colour wipes out the first one. As it too leaves out its end
    // pixel, the dot at 589 remains.
    shown.services.Line(xs, ys, xr, yr, 0xC0E0FF);
    shown.services.Present();
    const QImage &drawing = shown.surface()->drawing();
    QCOMPARE(drawing.pixel(589, 433), black);
    for (int x = 464; x < 589; ++x)
        QCOMPARE(drawing.pixel(x, 433), background);
}

void WindowTest::clsClearsTheDrawingOnly()
{
    ShownWindow shown;
    shown.services.Caption(Label::Label7_6, "Faza A");
    // Row 4500 / 15 = 300, across 9000 / 15 = 600 pixels, which is the stretch sampled after Cls.
    shown.services.Line(0, 4500, 9000, 4500, 0xFF0000);
    shown.services.Present();
    shown.services.Cls();
    shown.services.DoEvents();
    const QImage &drawing = shown.surface()->drawing();
    for (int x = 0; x < 600; x += 7)
        QCOMPARE(drawing.pixel(x, 300), background);
    QCOMPARE(shown.services.window()->label(Label::Label7_6)->text(), QStringLiteral("Faza A"));
    // The vertical axis of the graph stands at x = 4656 twips.
    QCOMPARE(shown.pixel(310, 100), black);
}

void WindowTest::closingTheWindowEndsMain()
{
    QtWindowServices services;
    Module1 module(services);
    services.handleEventsWith(module);
    services.setWaitsEnabled(false);
    // Main does not return while the window is open, so the closing is queued first. The window is
    // looked up when the timer fires, by which time Main has opened it.
    QTimer::singleShot(50, [&services] { services.window()->close(); });
    module.Main();
    QCOMPARE(services.DoEvents(), 0);
}

void WindowTest::exitEndsTheProgram()
{
    QtWindowServices services;
    Module1 module(services);
    services.handleEventsWith(module);
    services.setWaitsEnabled(false);
    bool ended = false;
    // The real ending leaves the process; here it closes the window so that Main returns.
    services.setEndAction([&] {
        // Main would return after any closing of the window; the flag shows that it was the end
        // action that closed it.
        ended = true;
        services.window()->close();
    });
    QTimer::singleShot(50, [&services] {
        QTest::mouseClick(services.window()->findChild<QPushButton *>(QStringLiteral("Exit")), Qt::LeftButton);
    });
    module.Main();
    QVERIFY(ended);
}

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(WindowTest)
#include "tst_Window.moc"
