// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingWindow.h"
#include "app/FieldCheck.h"
#include "app/Module1.h"
#include "frame/crtanje.h"
#include "numbers/NumberRules.h"

#include <QTest>

using Call = RecordingWindow::Call;

// Runs in a Croatian locale, where "," is the decimal separator and "." groups thousands.
class CommaLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void systemNumberRulesAreCroatian();
    void theDiagramReadsAsTheGraphDoes();
};

void CommaLocaleTest::systemNumberRulesAreCroatian()
{
    QCOMPARE(StrictNumber("12,5"), 12.5);
    QCOMPARE(StrictNumber("12.5"), 125.0);
    QCOMPARE(LeadingNumber("12,5"), 12.0);
}

// "7,5" is 7.5 to the check, the graph and the diagram alike; "120,5" likewise.
void CommaLocaleTest::theDiagramReadsAsTheGraphDoes()
{
    RecordingWindow window;
    Module1 module(window);
    window.handlers = &module;
    module.startUp();
    window.field(Field::Amplituda_0) = "7,5";
    window.field(Field::Fazni_pomak_2) = "120,5";
    QVERIFY(CheckFields(window));

    module.state.angle = 90;
    crtanje(module.state, window);
    const QList<Call> drawing = window.drawing();
    QCOMPARE(drawing[4].y2, 6500.0f - 7.5f * 125);   // the diagram's phase-1 vector
    QCOMPARE(drawing[9].y1, 2000.0f - 7.5f * 100);   // the graph's phase-1 chord
    const double tb1 = M_PI * (120.5 + 90) / 180;
    QCOMPARE(drawing[10].y1, float(2000 - 1000 * std::sin(tb1)));
    // The diagram's phase 2 lags by 120.5: at 90 degrees its current is 10 × sin(−30.5°).
    const double phase2 = 10 * std::sin(-30.5 * M_PI / 180) * 125;
    QVERIFY(std::abs(drawing[5].y2 - (6500 - phase2 * std::cos(2 * M_PI / 3))) < 0.01);
}

QTEST_GUILESS_MAIN(CommaLocaleTest)
#include "tst_CommaLocale.moc"
