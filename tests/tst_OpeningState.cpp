// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpenedWindow.h"
#include "window/Vornelik.h"

#include <QLocale>
#include <QTest>

// The window as a command line opens it: the fields hold the values given, in the user's number
// format, and --start presses Start once, after the window is shown.
class OpeningStateTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsShowTheGivenValues();
    void startIsPressedOnceWhenShown();
};

void OpeningStateTest::fieldsShowTheGivenValues()
{
    OpenedWindow opened({"--amplituda-1", "7.5", "--fazni-pomak-2", "-120", "--duljina", "0.5", "--brzina", "10"});
    const QString decimal = QLocale::system().decimalPoint();
    const QStringList shown{"0" + decimal + "5", "7" + decimal + "5", "10", "10", "-120", "240", "120", "240", "10"};
    for (int i = 0; i < fieldCount; ++i)
        QCOMPARE(QString::fromStdString(opened.services.Text(Field(i))), shown[i]);
}

void OpeningStateTest::startIsPressedOnceWhenShown()
{
    OpenedWindow opened({"--start"});
    QCOMPARE(opened.handlers.ran, QStringList{"Form_Load"});
    QVERIFY(QTest::qWaitForWindowExposed(opened.services.window()));
    for (int pump = 0; pump < 5; ++pump)
        QCOMPARE(opened.services.DoEvents(), 1);
    QCOMPARE(opened.handlers.ran, (QStringList{"Form_Load", "Start_Click(0)"}));
}

QTEST_MAIN(OpeningStateTest)
#include "tst_OpeningState.moc"
