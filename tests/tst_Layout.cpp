// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/DrawingSurface.h"
#include "NoHandlers.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <cmath>

// The window as it opens, against the layout's table in twips (15 twips a pixel at 96 dpi).
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slots in the order they stand here, each test once for every row of its
    // _data function. They share one window, so a test that draws on it clears it again.
    void initTestCase();
    void fields_data();
    void fields();
    void labels_data();
    void labels();
    void buttons_data();
    void buttons();
    void menuBarHoldsThreeCommands();
    void focusOrder();
    void captionsAreTheFieldsBuddies();
    void fixedLinesStandOverTheDrawing();
    void labelsStandOverTheDrawing();
    // Last, because it takes the window out of the maximised state the other tests measure it in.
    void restoredWindowKeepsTheLayout();

private:
    // Declared before the services, so it is destroyed after them and outlives the window whose
    // events it is given.
    NoHandlers m_handlers;
    QtWindowServices m_services;

    Vornelik *window() const { return m_services.window(); }
    // What the surface shows with its child widgets and fixed lines on top, not just the image
    // that Line and Cls work on.
    QImage screen() const { return window()->surface()->grab().toImage(); }
};

namespace {

constexpr QRgb background = 0xFFFFE0C0;
constexpr QRgb black = 0xFF000000;

// Each of the four values is rounded on its own, so the right edge is the rounded left plus the
// rounded width. For the first field, (2640, 960, 492, 288) gives 176, 64, 32.8 and 19.2, hence
// QRect(176, 64, 33, 19).
QRect pixels(int left, int top, int width, int height)
{
    const auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    return QRect(px(left), px(top), px(width), px(height));
}

// The layout's colours hold red in the low byte and blue in the third, the reverse of QRgb:
// 0xC0E0FF becomes red 0xFF, green 0xE0, blue 0xC0, which is the same colour as background above.
QColor colourOf(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

void LayoutTest::initTestCase()
{
    m_services.handleEventsWith(m_handlers);
    m_services.setWaitsEnabled(false);
    m_services.Show();
    // Active, not merely exposed: focusOrder reads QApplication::focusWidget(), which is null
    // while no window of the application is active.
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // The 15 twips a pixel in pixels() hold at 96 dpi alone (1440 twips an inch / 96), so at
    // another resolution the tables would not apply.
    QCOMPARE(window()->surface()->logicalDpiX(), 96);
}

void LayoutTest::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The name is both the row's title and the object name by which fields() finds the widget,
    // index in brackets included.
    QTest::newRow("Duljina") << "Duljina" << pixels(2640, 960, 492, 288) << "2";
    QTest::newRow("Amplituda(0)") << "Amplituda(0)" << pixels(2760, 1680, 372, 288) << "10";
    QTest::newRow("Amplituda(1)") << "Amplituda(1)" << pixels(2760, 2280, 372, 288) << "10";
    QTest::newRow("Amplituda(2)") << "Amplituda(2)" << pixels(2760, 3000, 372, 288) << "10";
    QTest::newRow("Fazni_pomak_2") << "Fazni_pomak_2" << pixels(2640, 3840, 492, 288) << "120";
    QTest::newRow("Fazni_pomak_3") << "Fazni_pomak_3" << pixels(2640, 4680, 492, 288) << "240";
    QTest::newRow("Prostorni_pomak_2") << "Prostorni_pomak_2" << pixels(2640, 5520, 492, 288) << "120";
    QTest::newRow("Prostorni_pomak_3") << "Prostorni_pomak_3" << pixels(2640, 6360, 492, 288) << "240";
    QTest::newRow("Brzina") << "Brzina" << pixels(2760, 7200, 372, 288) << "1";
}

void LayoutTest::fields()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto *field = window()->findChild<QLineEdit *>(name);
    QVERIFY(field);
    // Geometry is relative to the parent, so the table's positions hold only while the field is a
    // direct child of the surface.
    QCOMPARE(field->parentWidget(), window()->surface());
    QCOMPARE(field->geometry(), geometry);
    QCOMPARE(field->text(), text);
    // The mask drops the vertical flags, which the table does not cover.
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(field->palette().color(QPalette::Base), colourOf(0xC0E0FF));
    QCOMPARE(field->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(field->font().pointSizeF(), 9.0);
    QVERIFY(field->font().bold());
}

void LayoutTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption"); // as the window opens
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("horizontal"); // alignment
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("textColour"); // invalid: the scheme's

    const QString comic = "Comic Sans MS";
    const int centre = Qt::AlignHCenter, left = Qt::AlignLeft;
    // The nine field captions differ in name, place and text alone; the rest of the row is fixed
    // here. The invalid QColor makes labels() skip the text colour.
    const auto caption = [&](const char *name, QRect at, const char *text) {
        QTest::newRow(name) << name << at << QString::fromUtf8(text) << comic << 9.0 << true << false << centre << true
                            << QColor();
    };
    caption("Label1", pixels(720, 840, 1812, 492), "Duljina grafa u periodama (0-5)");
    caption("Label2(0)", pixels(840, 1680, 1572, 252), "Amplituda faze 1");
    // The indices do not follow the phases: Label2(2) stands beside the second amplitude and
    // Label2(1) beside the third, and Label3(3) and Label3(2) are swapped in the same way.
    caption("Label2(2)", pixels(840, 2280, 1572, 372), "Amplituda faze 2");
    caption("Label2(1)", pixels(840, 3000, 1572, 372), "Amplituda faze 3");
    caption("Label3(0)", pixels(840, 3720, 1452, 492), "Fazni pomak faze 2");
    caption("Label3(1)", pixels(840, 4560, 1452, 492), "Fazni pomak faze 3");
    caption("Label3(3)", pixels(840, 5400, 1572, 492), "Prostorni pomak faze 2");
    caption("Label3(2)", pixels(840, 6240, 1572, 492), "Prostorni pomak faze 3");
    caption("Label5", pixels(840, 7080, 1572, 492), "Brzina prikaza (1-5)");

    const auto heading = [&](const char *name, QRect at, const char *text) {
        QTest::newRow(name) << name << at << QString::fromUtf8(text) << comic << 12.0 << true << false << left << true
                            << QColor();
    };
    heading("Label4(0)", pixels(5280, 120, 4932, 372), "Vremenska promjena struja sve tri faze");
    heading("Label4(1)", pixels(5640, 3120, 2892, 372), "Rezultantno vornelik");
    heading("Label4(3)", pixels(960, 0, 1812, 372), "Unos podataka");
    heading("Label4(4)", pixels(4440, 0, 132, 372), "I");
    heading("Label4(5)", pixels(10920, 2160, 252, 372), "wt");

    // These labels open without text, so the caption is an empty string and the text colour is
    // what tells them apart: 0x008000 is green, 0xFF0000 blue and 0x0000FF red, in the layout's
    // byte order.
    const auto phase = [&](const char *name, QRect at, quint32 colour) {
        QTest::newRow(name) << name << at << QString() << comic << 7.8 << false << false << centre << true
                            << colourOf(colour);
    };
    phase("Label7(6)", pixels(4920, 720, 732, 252), 0x008000);
    phase("Label7(7)", pixels(5880, 720, 732, 252), 0xFF0000);
    phase("Label7(8)", pixels(6840, 720, 732, 252), 0x0000FF);
    phase("Label7(9)", pixels(6600, 3600, 732, 252), 0x008000);
    phase("Label7(10)", pixels(4440, 8160, 732, 252), 0xFF0000);
    phase("Label7(11)", pixels(8760, 8160, 732, 252), 0x0000FF);

    // The last two labels are not opaque, so what is drawn beneath them shows between their
    // letters. labels() therefore skips the background check for them.
    QTest::newRow("Label9(0)") << "Label9(0)" << pixels(4800, 1320, 6492, 1572) << "Okretno protjecanje" << comic
                               << 24.0 << false << false << centre << false << colourOf(0xCCEEEF);
    QTest::newRow("Label9(1)") << "Label9(1)" << pixels(120, 8160, 3972, 252)
                               << QString::fromUtf8("Vornelik - električni strojevi") << "Courier New" << 9.0 << false
                               << true << centre << false << colourOf(0x0080FF);
}

void LayoutTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, horizontal);
    QFETCH(bool, opaque);
    QFETCH(QColor, textColour);

    auto *label = window()->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->font().family(), family);
    // QCOMPARE compares doubles with a relative tolerance, so sizes such as 7.8 need not match to
    // the last bit.
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontal);
    QCOMPARE(label->autoFillBackground(), opaque);
    if (opaque)
        QCOMPARE(label->palette().color(QPalette::Window), colourOf(0xC0E0FF));
    if (textColour.isValid())
        QCOMPARE(label->palette().color(QPalette::WindowText), textColour);
    // Labels must stay out of the Tab chain that focusOrder walks.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void LayoutTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Start(0)") << "Start(0)" << pixels(9840, 4320, 1212, 492);
    QTest::newRow("Stop") << "Stop" << pixels(9840, 5160, 1212, 492);
    QTest::newRow("Exit") << "Exit" << pixels(9840, 6000, 1212, 492);
}

void LayoutTest::buttons()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto *button = window()->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->geometry(), geometry);
    // The caption is the name up to its bracket: "Start(0)" gives "Start", while "Stop", having
    // none, is taken whole.
    QCOMPARE(button->text(), name.section('(', 0, 0));
    QCOMPARE(button->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(button->font().pointSizeF(), 10.2);
    QVERIFY(button->font().bold());
    // The whole face is light orange; its middle lies between the caption's letters' rows.
    const QImage face = button->grab().toImage();
    // Two opposite corners, four pixels in from the edges to keep clear of the frame: on a face of
    // 81 by 33 pixels these are (4, 4) and (76, 28).
    QCOMPARE(QColor(face.pixel(4, 4)), colourOf(0x80C0FF));
    QCOMPARE(QColor(face.pixel(face.width() - 5, face.height() - 5)), colourOf(0x80C0FF));
}

void LayoutTest::menuBarHoldsThreeCommands()
{
    const QList<QAction *> items = window()->menuBar()->actions();
    QCOMPARE(items.size(), 3);
    const QStringList names{"mnuStart", "mnuStop", "mnuExit"};
    const QStringList captions{"Start", "Stop", "Exit"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        // No submenu, so a click on the item in the bar is the command itself; no shortcut, so no
        // key combination is taken from the fields.
        QVERIFY(!items[i]->menu());
        QVERIFY(items[i]->shortcut().isEmpty());
    }
}

void LayoutTest::focusOrder()
{
    // The walk below starts here, so the tests before this one must leave the focus where the
    // window put it on opening.
    QCOMPARE(QApplication::focusWidget(), window()->findChild<QWidget *>("Duljina"));
    // The first field closes the list as well, so the last of the twelve Tab presses checks that
    // the focus wraps round from Exit.
    const QStringList order{"Duljina",           "Amplituda(0)",      "Amplituda(1)", "Amplituda(2)",
                            "Fazni_pomak_2",     "Fazni_pomak_3",     "Prostorni_pomak_2",
                            "Prostorni_pomak_3", "Brzina",            "Start(0)",     "Stop",
                            "Exit",              "Duljina"};
    for (qsizetype i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now, so each step builds on the one
        // before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// A screen reader names each field by its caption, also where the labels' indices cross.
void LayoutTest::captionsAreTheFieldsBuddies()
{
    // Amplituda(1) has to get its name from Label2(2), not from Label2(1), whose index matches.
    // Pairing labels and fields by index would swap the names of the second and third phase.
    const QList<QPair<const char *, const char *>> pairs{
        {"Amplituda(0)", "Amplituda faze 1"},   {"Amplituda(1)", "Amplituda faze 2"},
        {"Amplituda(2)", "Amplituda faze 3"},   {"Prostorni_pomak_2", "Prostorni pomak faze 2"},
        {"Prostorni_pomak_3", "Prostorni pomak faze 3"}, {"Brzina", "Brzina prikaza (1-5)"},
    };
    for (const auto &[field, caption] : pairs) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(window()->findChild<QLineEdit *>(field));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(caption));
    }
}

// The axes are painted over the drawing: erasing across them, or Cls, leaves them standing.
void LayoutTest::fixedLinesStandOverTheDrawing()
{
    // The first line runs along the time axis in the background colour and would wipe it out if
    // the axis were part of the drawing. The second covers the vertical axis in red.
    m_services.Line(4000, 2004, 11500, 2004, 0xC0E0FF);
    m_services.Line(4656, 0, 4656, 3500, 0xFF);
    m_services.Present();
    // Cls comes after Present, so the image first holds both lines and is then cleared; DoEvents
    // lets the surface repaint before it is grabbed.
    m_services.Cls();
    m_services.DoEvents();
    const QImage shown = screen();
    const int axisY = int(std::lround(2004 / 15.0));
    // The faint title lies over the time axis, and its letters over the axis where they meet.
    const QRect faintTitle = window()->findChild<QLabel *>("Label9(0)")->geometry();
    // The time axis is at 2004 / 15 = 133.6, so row 134, and the vertical one at 4656 / 15 =
    // 310.4, so column 310. The title spans columns 320 to 752 and rows 88 to 192, which leaves
    // columns 311 to 319 to compare.
    for (int x = 311; x < 740; ++x) {
        if (!faintTitle.contains(x, axisY))
            QCOMPARE(shown.pixel(x, axisY), black);
    }
    for (int y = 10; y < 222; y += 7)
        QCOMPARE(shown.pixel(310, y), black);
    // Off both axes the background is back, so the lines are black because they were painted there
    // and not because the area is.
    QCOMPARE(shown.pixel(320, axisY - 5), background);
}

void LayoutTest::labelsStandOverTheDrawing()
{
    const QRect heading = window()->findChild<QLabel *>("Label4(3)")->geometry();
    const QImage before = screen().copy(heading);
    // One line for each pixel row, 0 to 24, from x = 60 up to 187, covers the whole label, which
    // takes columns 64 to 184. Any red coming through would change the copy.
    for (int y = 0; y < 372; y += 15)
        m_services.Line(900, float(y), 2800, float(y), 0xFF);
    m_services.Present();
    QCOMPARE(screen().copy(heading), before);
    // Leaves an empty drawing for the test that follows.
    m_services.Cls();
    m_services.DoEvents();
}

// Not maximised, the client area is 3744 × 2496 twips and nothing moves.
void LayoutTest::restoredWindowKeepsTheLayout()
{
    QVERIFY(window()->isMaximized());
    window()->showNormal();
    // The window system resizes in its own time, so the size is polled: 3744 / 15 = 249.6 gives
    // 250 and 2496 / 15 = 166.4 gives 166.
    QTRY_COMPARE(window()->surface()->size(), QSize(250, 166));
    QCOMPARE(window()->findChild<QLineEdit *>("Duljina")->geometry(), pixels(2640, 960, 492, 288));
    // Exit starts at (656, 400), well outside the 250 by 166 surface, and still must not be moved
    // or shrunk to fit.
    QCOMPARE(window()->findChild<QPushButton *>("Exit")->geometry(), pixels(9840, 6000, 1212, 492));
    window()->showMaximized();
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(LayoutTest)
#include "tst_Layout.moc"
