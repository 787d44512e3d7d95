// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoHandlers.h"
#include "base/Contrast.h"
#include "base/Projector.h"
#include "base/ViewSwitches.h"
#include "layout/VornelikLayout.h"
#include "window/DrawingSurface.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Colour schemes against the window's fixed light backgrounds: texts and lines take the
// scheme's colour where it reads at 4.5:1 or better, black where it does not; colours the
// layout gives keep theirs, and the warning box keeps the scheme's own.
class ColourSchemeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void contrastRatios_data();
    void contrastRatios();
    void textsStayReadable_data();
    void textsStayReadable();
    void aSchemeChangedWhileOpenIsFollowed();
    void theProjectorsColoursReadOnWhite_data();
    void theProjectorsColoursReadOnWhite();

private:
    QPalette m_standard;
};

namespace {

constexpr QRgb black = 0xFF000000;

// A scheme: its window and base backgrounds, and one colour for every kind of text.
QPalette scheme(QColor background, QColor text)
{
    QPalette palette(text, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    return palette;
}

struct OpenWindow
{
    NoHandlers handlers;
    QtWindowServices services;

    OpenWindow()
    {
        services.handleEventsWith(handlers);
        services.setWaitsEnabled(false);
        services.Show();
        QVERIFY(QTest::qWaitForWindowExposed(services.window()));
    }

    template <typename Widget>
    QColor colourOf(const char *name, QPalette::ColorRole role) const
    {
        return services.window()->findChild<Widget *>(QString::fromLatin1(name))->palette().color(role);
    }

    // Each kind of text and line the window draws with a colour of the scheme.
    QList<QRgb> schemeTexts()
    {
        Vornelik *window = services.window();
        services.PSet(6960, 6500);
        services.Present();
        const QImage shown = window->surface()->grab().toImage();
        return {colourOf<QLineEdit>("Duljina", QPalette::Text).rgb(),
                colourOf<QLabel>("Label1", QPalette::WindowText).rgb(),
                colourOf<QLabel>("Label4(0)", QPalette::WindowText).rgb(),
                colourOf<QPushButton>("Start(0)", QPalette::ButtonText).rgb(),
                window->menuBar()->palette().color(QPalette::ButtonText).rgb(),
                window->menuBar()->palette().color(QPalette::WindowText).rgb(),
                window->surface()->drawing().pixel(464, 433),
                shown.pixel(320, 134)}; // the time axis, a fixed line
    }
};

} // namespace

void ColourSchemeTest::initTestCase()
{
    m_standard = QApplication::palette();
}

void ColourSchemeTest::cleanup()
{
    QApplication::setPalette(m_standard);
}

void ColourSchemeTest::contrastRatios_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << 21.0;
    QTest::newRow("the same colour") << 0xC0E0FFu << 0xC0E0FFu << 1.0;
    QTest::newRow("grey 0x767676 on white") << 0x767676u << 0xFFFFFFu << 4.54;
    QTest::newRow("grey 0x777777 on white") << 0x777777u << 0xFFFFFFu << 4.48;
    QTest::newRow("black on the window's orange") << 0x000000u << 0xC0E0FFu << 16.68;
    QTest::newRow("white on the window's orange") << 0xFFFFFFu << 0xC0E0FFu << 1.26;
}

void ColourSchemeTest::contrastRatios()
{
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(first, second))));
    QCOMPARE(contrastRatio(first, second), contrastRatio(second, first));
}

void ColourSchemeTest::textsStayReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QRgb>("expected");

    QTest::newRow("standard") << QPalette() << black;
    QTest::newRow("dark, near-white text") << scheme(QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC)) << black;
    QTest::newRow("high contrast, yellow on black") << scheme(Qt::black, Qt::yellow) << black;
    QTest::newRow("mid grey text, 3:1") << scheme(Qt::white, QColor(0x80, 0x80, 0x80)) << black;
    QTest::newRow("navy text, readable") << scheme(Qt::white, QColor(0x00, 0x00, 0x80)) << QColor(0x00, 0x00, 0x80).rgb();
}

void ColourSchemeTest::textsStayReadable()
{
    QFETCH(QPalette, palette);
    QFETCH(QRgb, expected);

    if (palette.resolveMask() != 0)
        QApplication::setPalette(palette);
    OpenWindow open;
    for (QRgb colour : open.schemeTexts())
        QCOMPARE(QColor(colour).name(), QColor(expected).name());
    // Colours of the layout's own stay.
    QCOMPARE(open.colourOf<QLabel>("Label7(6)", QPalette::WindowText), QColor(0x00, 0x80, 0x00));

    // The warning box is a dialog on the scheme's own background, in the scheme's own text.
    QColor boxText;
    QTimer::singleShot(0, [&boxText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        boxText = box->palette().color(QPalette::WindowText);
        box->button(QMessageBox::Ok)->click();
    });
    open.services.MsgBox("Izaberite vrijednost amplitude između 0 i 10!", 48, "Kriva vrijednost unešena!");
    QCOMPARE(boxText.name(), QApplication::palette().color(QPalette::WindowText).name());
}

void ColourSchemeTest::aSchemeChangedWhileOpenIsFollowed()
{
    OpenWindow open;
    QApplication::setPalette(scheme(Qt::white, QColor(0x00, 0x00, 0x80)));
    for (QRgb colour : open.schemeTexts())
        QCOMPARE(QColor(colour).name(), QStringLiteral("#000080"));
    QApplication::setPalette(scheme(QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC)));
    for (QRgb colour : open.schemeTexts())
        QCOMPARE(QColor(colour).name(), QStringLiteral("#000000"));
}

QTEST_MAIN(ColourSchemeTest)
void ColourSchemeTest::theProjectorsColoursReadOnWhite_data()
{
    QTest::addColumn<Colour>("colour");
    // What draws lines and captions: the phases, black, the views' colours, and every caption's
    // own colour in the layout.
    QTest::newRow("phase 1") << Colour(0x00008000);
    QTest::newRow("phase 2") << Colour(0x00FF0000);
    QTest::newRow("phase 3") << Colour(0x000000FF);
    QTest::newRow("black") << Colour(0);
    QTest::newRow("direct component") << Views::directColour;
    QTest::newRow("inverse component") << Views::inverseColour;
    QTest::newRow("the gap's arrows") << Views::arrowColour;
    QTest::newRow("the rotor") << Views::rotorColour;
    // The faint title behind the graph is a watermark, faint on purpose: it stays as it is.
    for (const VornelikLayout::LabelSpec &entry : VornelikLayout::labels()) {
        if (entry.textColour && std::string_view(entry.name) != "Label9(0)")
            QTest::newRow(entry.name) << *entry.textColour;
    }
}

// 4.5:1 or better against the projector's white: the orange footer too.
void ColourSchemeTest::theProjectorsColoursReadOnWhite()
{
    QFETCH(Colour, colour);
    Projector::setOn(true);
    const Colour background = Projector::shown(VornelikLayout::backgroundColour);
    const double ratio = contrastRatio(Projector::shown(colour), background);
    Projector::setOn(false);
    QCOMPARE(background, Colour(0x00FFFFFF));
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    QCOMPARE(Projector::shown(colour), colour);
}

#include "tst_ColourScheme.moc"
