// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingWindow.h"
#include "app/FieldCheck.h"

#include <QTest>

// Sets texts in a RecordingWindow, runs CheckFields on it and inspects what the window recorded:
// the boxes shown in calls and the number of times each field was read in reads. Each test builds
// its own window, so nothing carries over between tests or data rows. A passing check returns true
// and shows no box; a failing one returns false and shows a single warning for the first field out
// of range.
class FieldCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void startTextsPass();
    void boundsAndValues_data();
    void boundsAndValues();
    void firstFailureAloneIsReported();
    void everyFieldIsReadAnewEachTime();
};

namespace {

// Compared in full with the recorded box, so a change of one letter in the program's wording fails
// the rows that expect a warning.
const QString title = QStringLiteral("Kriva vrijednost unešena!");
const QString duljinaPrompt = QStringLiteral("Izaberite vrijednost broja perioda između 0 i 5!");
const QString amplitudaPrompt = QStringLiteral("Izaberite vrijednost amplitude između 0 i 10!");
const QString fazniPrompt = QStringLiteral("Izaberite vrijednost faznog pomaka između -360 i 360!");
const QString prostorniPrompt = QStringLiteral("Izaberite vrijednost prostornog pomaka između -360 i 360!");
const QString brzinaPrompt = QStringLiteral("Izaberite vrijednost brzine prikaza između 1 i 10!");

} // namespace

void FieldCheckTest::startTextsPass()
{
    // The window keeps the texts it was built with. boundsAndValues relies on these passing, as it
    // replaces a single field and expects no warning from the others.
    RecordingWindow window;
    QVERIFY(CheckFields(window));
    QVERIFY(window.calls.isEmpty());
}

void FieldCheckTest::boundsAndValues_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning"); // empty when the text passes

    QTest::newRow("Duljina 0") << Field::Duljina << "0" << "";
    QTest::newRow("Duljina 5") << Field::Duljina << "5" << "";
    // Limits are inclusive and fractions count: cut to a whole number, 5.001 would become 5 and
    // pass, as -0.1 would as 0.
    QTest::newRow("Duljina 5.001") << Field::Duljina << "5.001" << duljinaPrompt;
    QTest::newRow("Duljina -0.1") << Field::Duljina << "-0.1" << duljinaPrompt;
    QTest::newRow("Duljina 7") << Field::Duljina << "7" << duljinaPrompt;
    QTest::newRow("amplitude 0") << Field::Amplituda_0 << "0" << "";
    QTest::newRow("amplitude 10") << Field::Amplituda_1 << "10" << "";
    QTest::newRow("amplitude -0.5") << Field::Amplituda_0 << "-0.5" << amplitudaPrompt;
    QTest::newRow("phase 3 amplitude 105") << Field::Amplituda_2 << "105" << amplitudaPrompt;
    QTest::newRow("phase shift -360") << Field::Fazni_pomak_2 << "-360" << "";
    QTest::newRow("phase shift 360") << Field::Fazni_pomak_3 << "360" << "";
    QTest::newRow("phase shift 360.5") << Field::Fazni_pomak_3 << "360.5" << fazniPrompt;
    QTest::newRow("phase shift -361") << Field::Fazni_pomak_2 << "-361" << fazniPrompt;
    QTest::newRow("space shift -360") << Field::Prostorni_pomak_2 << "-360" << "";
    QTest::newRow("space shift 360.5") << Field::Prostorni_pomak_2 << "360.5" << prostorniPrompt;
    QTest::newRow("space shift 3 -400") << Field::Prostorni_pomak_3 << "-400" << prostorniPrompt;
    QTest::newRow("Brzina 1") << Field::Brzina << "1" << "";
    QTest::newRow("Brzina 10") << Field::Brzina << "10" << "";
    QTest::newRow("Brzina 2.5") << Field::Brzina << "2.5" << "";
    QTest::newRow("Brzina 0.9") << Field::Brzina << "0.9" << brzinaPrompt;
    QTest::newRow("Brzina 10.5") << Field::Brzina << "10.5" << brzinaPrompt;
    // Text that is no number counts as out of range.
    QTest::newRow("empty") << Field::Duljina << "" << duljinaPrompt;
    QTest::newRow("blanks") << Field::Amplituda_1 << "   " << amplitudaPrompt;
    QTest::newRow("letters") << Field::Fazni_pomak_2 << "abc" << fazniPrompt;
    QTest::newRow("lone sign") << Field::Prostorni_pomak_3 << "-" << prostorniPrompt;
    // The leading 1 alone would be within 1 to 10, so this row passes only if the whole text has
    // to be a number.
    QTest::newRow("digits and letters") << Field::Brzina << "1a" << brzinaPrompt;
    // Beyond the largest double, about 1.8e308.
    QTest::newRow("too large for a double") << Field::Duljina << "1e999" << duljinaPrompt;
}

void FieldCheckTest::boundsAndValues()
{
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(QString, warning);

    RecordingWindow window;
    window.field(field) = text;
    QCOMPARE(CheckFields(window), warning.isEmpty());
    if (warning.isEmpty()) {
        QVERIFY(window.calls.isEmpty());
        return;
    }
    // QCOMPARE leaves the function on failure, so first() below is never called on an empty list.
    QCOMPARE(window.calls.size(), 1);
    const RecordingWindow::Call &box = window.calls.first();
    QCOMPARE(box.kind, RecordingWindow::Call::MsgBox);
    QCOMPARE(box.text, warning);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style, 48);
}

void FieldCheckTest::firstFailureAloneIsReported()
{
    RecordingWindow window;
    // Both fields are out of range, 7 above 5 and 0 below 1, so the order of checking decides
    // which is reported.
    window.field(Field::Duljina) = "7";
    window.field(Field::Brzina) = "0";
    QVERIFY(!CheckFields(window));
    QCOMPARE(window.calls.size(), 1);
    QCOMPARE(window.calls.first().text, duljinaPrompt);
    // The check stops at the first failure: Brzina's text isn't even read.
    QCOMPARE(window.reads[std::size_t(Field::Brzina)], 0);

    // With Duljina mended, the same window's next check gets as far as Brzina. calls keeps the
    // earlier box, hence two.
    window.field(Field::Duljina) = "2";
    QVERIFY(!CheckFields(window));
    QCOMPARE(window.calls.size(), 2);
    QCOMPARE(window.calls.last().text, brzinaPrompt);
}

void FieldCheckTest::everyFieldIsReadAnewEachTime()
{
    RecordingWindow window;
    QVERIFY(CheckFields(window));
    QVERIFY(CheckFields(window));
    // Two passing checks make two reads of each field: one per check, with no text kept from the
    // first.
    for (int reads : window.reads)
        QCOMPARE(reads, 2);
}

// Runs without a GUI application, since the boxes are recorded rather than shown.
QTEST_GUILESS_MAIN(FieldCheckTest)
#include "tst_FieldCheck.moc"
