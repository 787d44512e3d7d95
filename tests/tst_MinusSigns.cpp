// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/NumberRules.h"

#include <QLocale>
#include <QTest>

#include <optional>

// The minus signs a field may hold: the ASCII hyphen, the typeset minus U+2212 that a value
// pasted from a document often carries, and the locale's own sign.
class MinusSignsTest : public QObject
{
    Q_OBJECT

private slots:
    void strictNumber_data();
    void strictNumber();
    void leadingNumber_data();
    void leadingNumber();
    void theUsersOwnFormatReadsBack_data();
    void theUsersOwnFormatReadsBack();
};

namespace {

// The members are the decimal separator, the group separator and the minus sign. The Croatian set
// names U+2212 as its own sign and the English one the hyphen, so the rows can also try a sign the
// locale does not write.
const NumberSeparators croatian{",", ".", "\u2212"};
const NumberSeparators english{".", ",", "-"};
// A locale whose minus sign is a left-to-right mark before the hyphen.
const NumberSeparators marked{".", ",", "\u200E-"};

} // namespace

Q_DECLARE_METATYPE(std::optional<double>)

void MinusSignsTest::strictNumber_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");

    // An empty optional: the rows that use it demand a refusal, not a zero.
    const std::optional<double> unreadable;
    QTest::newRow("hyphen, Croatian") << croatian << "-360" << std::optional(-360.0);
    QTest::newRow("U+2212, Croatian") << croatian << "\u2212360" << std::optional(-360.0);
    QTest::newRow("U+2212 with a fraction") << croatian << " \u221212,5 " << std::optional(-12.5);
    // The sign behind the E counts too: 1.5 times ten to the power of minus two is 0.015.
    QTest::newRow("U+2212 in the exponent") << croatian << "1,5E\u22122" << std::optional(0.015);
    QTest::newRow("U+2212, English") << english << "\u2212120.5" << std::optional(-120.5);
    QTest::newRow("hyphen, English") << english << "-0.5" << std::optional(-0.5);
    QTest::newRow("the locale's own sign") << marked << "\u200E-5" << std::optional(-5.0);
    // This locale's sign is two characters long and has to match as a whole; the mark in front of
    // a digit makes the text unreadable.
    QTest::newRow("the mark alone is no sign") << marked << "\u200E5" << unreadable;
    QTest::newRow("two minus signs") << croatian << "\u2212\u22125" << unreadable;
    QTest::newRow("plus then minus") << croatian << "+\u22125" << unreadable;
    QTest::newRow("a minus behind") << croatian << "5\u2212" << unreadable;
    QTest::newRow("a lone minus") << croatian << "\u2212" << unreadable;
    QTest::newRow("an en dash is no minus") << croatian << "\u20135" << unreadable;
}

void MinusSignsTest::strictNumber()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    // toStdString gives UTF-8, so U+2212 reaches the reader as three bytes.
    QCOMPARE(StrictNumber(text.toStdString(), separators), value);
}

void MinusSignsTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("hyphen") << "-30" << -30.0;
    QTest::newRow("U+2212") << "\u221230" << -30.0;
    // Blanks are passed over behind the sign and between the digits, so this reads as -120.
    QTest::newRow("U+2212 before blanks and digits") << "\u2212 1 20" << -120.0;
    QTest::newRow("U+2212 in the exponent") << "1e\u22123" << 0.001;
    // LeadingNumber returns a plain double and cannot refuse: a text with no number in front gives
    // 0.
    QTest::newRow("an en dash is no minus") << "\u201330" << 0.0;
    QTest::newRow("two minus signs") << "\u2212-30" << 0.0;
}

void MinusSignsTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(LeadingNumber(text.toStdString()), value);
}

void MinusSignsTest::theUsersOwnFormatReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("-360") << -360.0;
    QTest::newRow("-12.5") << -12.5;
    QTest::newRow("-0.25") << -0.25;
}

// Whatever sign the user's locale writes (Croatian writes U+2212), the fields read it back.
void MinusSignsTest::theUsersOwnFormatReadsBack()
{
    QFETCH(double, value);
    const QString written = QLocale::system().toString(value);
    // No separators are passed, so the default of StrictNumber has to agree with the system locale
    // that wrote the text. The values stay below a thousand, which keeps group separators out of
    // it.
    QCOMPARE(StrictNumber(written.toStdString()), std::optional(value));
}

QTEST_GUILESS_MAIN(MinusSignsTest)
#include "tst_MinusSigns.moc"
