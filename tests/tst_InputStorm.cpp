// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Module1.h"
#include "window/DrawingSurface.h"
#include "numbers/NumberRules.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cmath>

// Anything typed or pasted into any field, and any command, while the animation runs: no crash,
// each warning names the first field out of range at that moment, and the animation is sound
// again once the fields are.
class InputStormTest : public QObject
{
    Q_OBJECT

private slots:
    void storm();
};

namespace {

struct Range
{
    double lowest, highest;
    const char *prompt;
};

// The fields' ranges and warnings in the order they are checked, field by field.
const Range ranges[fieldCount] = {
    {0, 5, "Izaberite vrijednost broja perioda između 0 i 5!"},
    {0, 10, "Izaberite vrijednost amplitude između 0 i 10!"},
    {0, 10, "Izaberite vrijednost amplitude između 0 i 10!"},
    {0, 10, "Izaberite vrijednost amplitude između 0 i 10!"},
    {-360, 360, "Izaberite vrijednost faznog pomaka između -360 i 360!"},
    {-360, 360, "Izaberite vrijednost faznog pomaka između -360 i 360!"},
    {-360, 360, "Izaberite vrijednost prostornog pomaka između -360 i 360!"},
    {-360, 360, "Izaberite vrijednost prostornog pomaka između -360 i 360!"},
    {1, 10, "Izaberite vrijednost brzine prikaza između 1 i 10!"},
};

const QStringList startTexts{"2", "10", "10", "10", "120", "240", "120", "240", "1"};

// Checks every warning against the fields as they stand when it is shown, then dismisses it.
class WatchedWindow : public QtWindowServices
{
public:
    int warnings = 0;
    int ends = 0;
    QStringList wrongWarnings;

    WatchedWindow()
    {
        setWaitsEnabled(false);
        setEndAction([this] { ++ends; });
    }

    std::int16_t MsgBox(const std::string &prompt, std::int16_t style, const std::string &title) override
    {
        ++warnings;
        const QString expected = firstOutOfRange();
        if (QString::fromStdString(prompt) != expected)
            wrongWarnings << QStringLiteral("shown \"%1\", expected \"%2\"").arg(QString::fromStdString(prompt), expected);
        dismissWhenShown();
        return QtWindowServices::MsgBox(prompt, style, title);
    }

private:
    // The box's own loop runs the timer; it tries again until the box is up.
    static void dismissWhenShown()
    {
        QTimer::singleShot(1, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
            else
                dismissWhenShown();
        });
    }

    QString firstOutOfRange() const
    {
        for (int f = 0; f < fieldCount; ++f) {
            const std::optional<double> value = StrictNumber(Text(Field(f)));
            if (!value || *value < ranges[f].lowest || *value > ranges[f].highest)
                return QString::fromUtf8(ranges[f].prompt);
        }
        return QStringLiteral("(no field out of range)");
    }
};

QString randomText(QRandomGenerator &random)
{
    static const QStringList pieces{
        "0", "1", "2", "5", "7", "9", "10", "360", "-", "+", ".", ",", "e", "E", "a", "x", "abc", " ", "  ",
        "\t", QString(QChar(1)), QString(QChar(0x7f)), "đš", "ČĆŽ", "Ω", "日本", "١٢٣", "٫", "1e999", "-0",
    };
    QString text;
    const int count = random.bounded(1, 6);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(pieces.size())];
    return text;
}

// Typed a character at a time, as a keyboard with any layout would send it.
void typeText(QWidget *field, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString longPaste(QRandomGenerator &random)
{
    QString text;
    text.reserve(30000);
    const QString alphabet = QStringLiteral("0123456789.,-+e aš日");
    const bool digitsOnly = random.bounded(2) == 0;
    while (text.size() < 30000)
        text += digitsOnly ? QChar(u'0' + random.bounded(10)) : alphabet[random.bounded(alphabet.size())];
    return text;
}

} // namespace

void InputStormTest::storm()
{
    WatchedWindow window;
    Module1 module(window);
    window.handleEventsWith(module);
    module.startUp();
    QVERIFY(QTest::qWaitForWindowExposed(window.window()));
    Vornelik *form = window.window();
    const QList<QPushButton *> buttons = form->findChildren<QPushButton *>();
    const QList<QAction *> menuItems = form->menuBar()->actions();
    QCOMPARE(buttons.size(), 3);

    QRandomGenerator random(20261213);
    module.Start_Click(0);
    for (int round = 0; round < 600; ++round) {
        QLineEdit *field = form->field(Field(random.bounded(fieldCount)));
        switch (random.bounded(10)) {
        case 0: case 1: case 2: case 3:
            QTest::mouseClick(field, Qt::LeftButton);
            if (random.bounded(2))
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeText(field, randomText(random));
            break;
        case 4:
            QApplication::clipboard()->setText(longPaste(random));
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case 5:
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case 6: case 7:
            QTest::mouseClick(buttons[random.bounded(buttons.size())], Qt::LeftButton);
            break;
        default: {
            QMenuBar *bar = form->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuItems[random.bounded(3)]).center());
        }
        }
        // Stopped, the loop sleeps until the next event; here the next event is the next round.
        for (int pass = random.bounded(1, 6); pass > 0 && module.state.running == 1; --pass)
            QVERIFY(module.animationPass());
    }
    QVERIFY2(window.wrongWarnings.isEmpty(), qPrintable(window.wrongWarnings.join('\n')));
    QVERIFY(window.warnings > 20);
    QVERIFY(window.ends > 0);

    // Valid again: a whole revolution traces the default circle.
    for (int f = 0; f < fieldCount; ++f)
        form->field(Field(f))->setText(startTexts[f]);
    module.Stop_Click();
    module.Start_Click(0);
    for (int frame = 0; frame < 360; ++frame)
        QVERIFY(module.animationPass());
    QCOMPARE(module.state.angle, 360);
    const QImage &drawing = form->surface()->drawing();
    for (int angle = 0; angle < 360; ++angle) {
        const double theta = angle * M_PI / 180;
        const QPoint dot(int(std::floor(float(6960 + 1875 * std::cos(theta)) / 15.0 + 0.5)),
                         int(std::floor(float(6500 - 1875 * std::sin(theta)) / 15.0 + 0.5)));
        QVERIFY2(drawing.pixel(dot) == 0xFF000000, qPrintable(QString::number(angle)));
    }
}

QTEST_MAIN(InputStormTest)
#include "tst_InputStorm.moc"
