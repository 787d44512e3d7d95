// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoHandlers.h"
#include "app/Module1.h"
#include "base/FieldTexts.h"
#include "window/DrawingSurface.h"
#include "window/QtWindowServices.h"
#include "window/Vornelik.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

// What a screen reader learns of the drawing: its name, and a description of the locus that
// follows the fields' texts as they are typed and stays as it is while the animation runs.
// (That a change is announced is heard through AT-SPI in tst_ScreenReader.)
class DiagramDescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameAndStartDescription();
    void followsTheFields_data();
    void followsTheFields();
    void framesLeaveItAlone();

private:
    QString description() const;

    // Declared before the module, which is constructed with a reference to it and must be
    // destroyed first.
    QtWindowServices m_services;
    Module1 m_module{m_services};
};

namespace {

// Three phases of amplitude 10, displaced by 120° in space and in time, give a circle of radius
// 3/2 · 10 = 15.
const QString circle15 =
    QStringLiteral("Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke na satu.");

// For cases that need two fields changed: this one is set beforehand, the other is typed by the
// test.
FieldTexts startedWith(Field field, const QString &text)
{
    FieldTexts texts = fieldStartTexts();
    texts[std::size_t(field)] = text.toStdString();
    return texts;
}

} // namespace

// Runs once, so the tests share one window and one module, and each has to put the fields into the
// state it needs.
void DiagramDescriptionTest::initTestCase()
{
    m_services.handleEventsWith(m_module);
    m_services.setWaitsEnabled(false);
    m_module.startUp();
    QVERIFY(QTest::qWaitForWindowExposed(m_services.window()));
}

QString DiagramDescriptionTest::description() const
{
    // Asked of the accessibility interface, as an assistive program would, and not of the code
    // that composes the sentence.
    return QAccessible::queryAccessibleInterface(m_services.window()->surface())->text(QAccessible::Description);
}

void DiagramDescriptionTest::nameAndStartDescription()
{
    QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(m_services.window()->surface());
    QCOMPARE(drawing->text(QAccessible::Name), QStringLiteral("Dijagram rezultantnog protjecanja"));
    QCOMPARE(drawing->text(QAccessible::Description), circle15);
}

void DiagramDescriptionTest::followsTheFields_data()
{
    QTest::addColumn<FieldTexts>("before");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heard");

    const FieldTexts start = fieldStartTexts();
    // Each phase of amplitude 10 gives 5 to either direction of rotation. With all three the
    // forward parts add up to 15 and the backward ones cancel; without phase 1 they are 10 and 5,
    // so the semi-axes are 10 + 5 = 15 and 10 - 5 = 5.
    QTest::newRow("phase 1 missing") << start << Field::Amplituda_0 << "0"
                                     << QStringLiteral("Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 15 i "
                                                "malom poluosi 5, velika os pod kutom 90° prema osi faze A, vrti se "
                                                "suprotno od kazaljke na satu. Direktna komponenta 10, inverzna "
                                                "komponenta 5.");
    // The two phase shifts change places, 120 and 240 becoming 240 and 120, which turns the
    // rotation round.
    QTest::newRow("reversed sequence") << startedWith(Field::Fazni_pomak_3, "120") << Field::Fazni_pomak_2 << "240"
                                       << "Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se u smjeru "
                                          "kazaljke na satu.";
    // A lone minus is not yet a number and gets the same sentence as a value out of range. The
    // amplitude fields count from 0, so Amplituda_1 belongs to phase 2, while the shift fields
    // carry the phase's own number.
    QTest::newRow("half-typed number") << start << Field::Amplituda_1 << "-"
                                       << "Vrijednost u polju „Amplituda faze 2“ nije u dopuštenom rasponu.";
    QTest::newRow("too large") << start << Field::Prostorni_pomak_3 << "361"
                               << "Vrijednost u polju „Prostorni pomak faze 3“ nije u dopuštenom rasponu.";
    // The speed has no part in the locus, yet an invalid one still replaces its description.
    QTest::newRow("display speed too") << start << Field::Brzina << "0"
                                       << "Vrijednost u polju „Brzina prikaza (1-5)“ nije u dopuštenom rasponu.";
    // Phase 1 alone leaves 5 in each direction: the minor semi-axis is 5 - 5 = 0 and the line is 2
    // · (5 + 5) = 20 long.
    QTest::newRow("one phase alone") << startedWith(Field::Amplituda_1, "0") << Field::Amplituda_2 << "0"
                                     << QStringLiteral("Hodograf rezultantnog protjecanja: dužina duljine 20 pod kutom 0° "
                                                "prema osi faze A (pulsirajuće protjecanje). Direktna i inverzna "
                                                "komponenta jednake su, 5.");
}

// Typed into a field of the window, one edit after the start texts: the description follows at
// once, and a change is announced.
void DiagramDescriptionTest::followsTheFields()
{
    QFETCH(FieldTexts, before);
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, heard);

    Vornelik *window = m_services.window();
    // Every field is set, since the previous row left its own texts in the shared window.
    for (int i = 0; i < fieldCount; ++i)
        window->field(Field(i))->setText(QString::fromStdString(before[std::size_t(i)]));
    QLineEdit *edit = window->field(field);
    edit->setFocus();
    // Makes the first key replace the old text instead of adding to it. The later keys append, so
    // 361 passes through 3 and 36, and only the final description is compared.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(description(), heard);
}

void DiagramDescriptionTest::framesLeaveItAlone()
{
    Vornelik *window = m_services.window();
    // Undoes what the field tests typed, so that the circle is described whichever test ran
    // before.
    for (int i = 0; i < fieldCount; ++i)
        window->field(Field(i))->setText(QString::fromStdString(fieldStartTexts()[std::size_t(i)]));
    // Checked before the start too, so a difference after the frames can come only from starting
    // or animating.
    QCOMPARE(description(), circle15);
    m_module.Start_Click(0);
    for (int frame = 0; frame < 400; ++frame)
        QVERIFY(m_module.animationPass());
    QCOMPARE(description(), circle15);
}

// Creates the QApplication before the test object, whose members include the window services and
// so need it first.
QTEST_MAIN(DiagramDescriptionTest)
#include "tst_DiagramDescription.moc"
