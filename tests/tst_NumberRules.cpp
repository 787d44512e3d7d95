// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/NumberRules.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

// Checks the number readers against tables of texts and the values they must give. StrictNumber
// takes a whole text under given separators or refuses it with an empty optional, while
// LeadingNumber reads what it can from the front and falls back to 0. ToInteger16 is checked for
// its rounding and its range, and the last test reads the same texts under changing separators, so
// that a remembered result cannot answer for the wrong ones. The Croatian and English sets are
// shared by the tests, and a separate test holds them against Qt's locale data.
Q_DECLARE_METATYPE(std::optional<double>)

class NumberRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void separatorsComeFromTheLocale_data();
    void separatorsComeFromTheLocale();
    void strictNumber_data();
    void strictNumber();
    void leadingNumber_data();
    void leadingNumber();
    void toInteger16_data();
    void toInteger16();
    void textInASum();
    void aTextReadsByTheSeparatorsOfEachReading();
};

namespace {

// No minus sign is given here, so that member keeps its default; the rows write the ASCII hyphen.
const NumberSeparators croatian{",", "."};
const NumberSeparators english{".", ","};

std::optional<double> unreadable()
{
    return std::nullopt;
}

} // namespace

void NumberRulesTest::separatorsComeFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::newRow("hr_HR") << "hr_HR" << "," << ".";
    QTest::newRow("en_US") << "en_US" << "." << ",";
}

// The tables below stand for these two locales.
void NumberRulesTest::separatorsComeFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    // If Qt's data for these locales changes, this fails and shows that the tables no longer match
    // what users of these locales type.
    QCOMPARE(QLocale(locale).decimalPoint(), decimal);
    QCOMPARE(QLocale(locale).groupSeparator(), group);
}

void NumberRulesTest::strictNumber_data()
{
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");

    // The prefix keeps row names apart, as both tables use names such as "exponent"; the flag
    // picks the separators in the test.
    const auto hr = [](const char *name, const QString &text, std::optional<double> value) {
        QTest::newRow(qPrintable(QStringLiteral("hr: ") + QLatin1String(name))) << true << text << value;
    };
    const auto en = [](const char *name, const QString &text, std::optional<double> value) {
        QTest::newRow(qPrintable(QStringLiteral("en: ") + QLatin1String(name))) << false << text << value;
    };

    hr("whole", "2", 2.0);
    hr("blanks around, decimal comma", " 12,5 ", 12.5);
    hr("negative", "-360", -360.0);
    hr("plus sign", "+7", 7.0);
    hr("exponent", "1,5E2", 150.0);
    hr("small exponent", "25e-1", 2.5);
    hr("exponent with plus", "1e+2", 100.0);
    // Group separators are dropped without counting the digits between them, so 12.5 becomes 125.
    // One in front of the first digit is refused, as a later row shows.
    hr("dot is a group separator", "12.5", 125.0);
    hr("groups of thousands", "1.000.000", 1e6);
    hr("fraction only", ",5", 0.5);
    hr("trailing decimal separator", "5,", 5.0);
    hr("tab around", "\t3\t", 3.0);
    hr("empty", "", unreadable());
    hr("blanks alone", " ", unreadable());
    hr("lone sign", "-", unreadable());
    hr("lone decimal separator", ",", unreadable());
    hr("lone group separator", ".", unreadable());
    hr("group separator first", ".5", unreadable());
    hr("letters", "abc", unreadable());
    hr("letters behind", "12abc", unreadable());
    hr("letter behind", "10a", unreadable());
    hr("blank between digits", "1 0", unreadable());
    hr("two decimal separators", "1,2,3", unreadable());
    hr("exponent without digits", "1e", unreadable());
    hr("exponent sign without digits", "1e-", unreadable());
    hr("two signs", "--1", unreadable());
    // Beyond the largest double, about 1.8e308, the text is refused; a value too small to hold is
    // still read, as 0.
    hr("too large for a double", "1e400", unreadable());
    hr("too small is zero", "1e-400", 0.0);
    // The C function strtod would read this as 16 and the next text as infinity; the strict rule
    // takes neither.
    hr("hexadecimal is not read", "0x10", unreadable());
    hr("infinity is not read", "inf", unreadable());

    en("decimal point", "12.5", 12.5);
    en("comma is a group separator", "2,5", 25.0);
    en("thousands", "1,234.5", 1234.5);
    en("blanks around", " 10 ", 10.0);
    en("comma decimal is not read twice", "1.2.3", unreadable());
    en("exponent", "1.5E2", 150.0);
    en("negative zero point five", "-0.5", -0.5);
    // 300 nines are one less than 1e300, far closer than neighbouring doubles are to each other
    // there, so the result is 1e300.
    en("long digits", QString(300, u'9'), 1e300);
    // The excess has to survive, or a bound of 360 would let the text through. It is about 3e-10
    // of the value, well above the 1e-12 that QCOMPARE forgives.
    en("a hair above a bound", "360.0000001", 360.0000001);
}

void NumberRulesTest::strictNumber()
{
    QFETCH(bool, commaLocale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> read = StrictNumber(text.toStdString(), commaLocale ? croatian : english);
    // Has to come before the values are compared: a mismatch ends the test here, so an empty
    // result is not dereferenced below.
    QCOMPARE(read.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*read, *expected);
}

void NumberRulesTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << "120" << 120.0;
    QTest::newRow("blank between digits") << " 1 20" << 120.0;
    QTest::newRow("letters behind") << "12abc" << 12.0;
    // This reader takes no separators: the point is its decimal sign in any locale, and a comma
    // ends the number.
    QTest::newRow("comma ends the number") << "12,5" << 12.0;
    QTest::newRow("decimal point") << "2.5" << 2.5;
    QTest::newRow("negative") << "-30" << -30.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // Blanks are passed over inside the exponent too, so this reads as 1e-2.
    QTest::newRow("exponent with blanks") << "1 e - 2" << 0.01;
    QTest::newRow("exponent without digits is left") << "7e" << 7.0;
    QTest::newRow("tabs and line feeds") << "\t1\n0\r" << 10.0;
    QTest::newRow("fraction only") << ".25" << 0.25;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    // Clamped to the largest double, where StrictNumber refuses the text, so callers do not get an
    // infinity.
    QTest::newRow("too large stays finite") << "1e999" << std::numeric_limits<double>::max();
    QTest::newRow("too large negative stays finite") << "-1e999" << std::numeric_limits<double>::lowest();
    QTest::newRow("too small is zero") << "1e-999" << 0.0;
}

void NumberRulesTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text.toStdString()), expected);
}

void NumberRulesTest::toInteger16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Where this is false, the expected 0 is only a filler and is not compared.
    QTest::addColumn<bool>("convertible");

    QTest::newRow("half to even, down") << 22.5 << 22 << true;
    QTest::newRow("half to even, up") << 13.5 << 14 << true;
    QTest::newRow("2.5") << 2.5 << 2 << true;
    QTest::newRow("3.5") << 3.5 << 4 << true;
    QTest::newRow("-2.5") << -2.5 << -2 << true;
    QTest::newRow("-3.5") << -3.5 << -4 << true;
    // The largest double below one half. Adding 0.5 and rounding down would give 1, because the
    // sum itself rounds up to 1.0.
    QTest::newRow("nearest below half") << 0.49999999999999994 << 0 << true;
    QTest::newRow("nearest above half") << 7.6 << 8 << true;
    QTest::newRow("whole") << 1800.0 << 1800 << true;
    QTest::newRow("largest") << 32767.4 << 32767 << true;
    QTest::newRow("smallest") << -32768.0 << -32768 << true;
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while this half goes to
    // the even 32768 and does not.
    QTest::newRow("rounds beyond the top") << 32767.5 << 0 << false;
    QTest::newRow("below the range") << -32769.0 << 0 << false;
    QTest::newRow("not a number") << std::nan("") << 0 << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0 << false;
}

void NumberRulesTest::toInteger16()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(bool, convertible);
    const std::optional<std::int16_t> converted = ToInteger16(value);
    QCOMPARE(converted.has_value(), convertible);
    if (convertible)
        QCOMPARE(int(*converted), expected);
}

void NumberRulesTest::textInASum()
{
    // The text is read as a number and added, not joined: 125 and not 1205.
    QCOMPARE(TextPlusNumber("120", 5.0), 125.0);
    QCOMPARE(TextPlusNumber(" -90 ", 1.0), -89.0);
}

// Texts read before are not read again, but never under other separators than their own: the
// same texts, read in turn by both rules and more texts than are kept, read as each rule says.
void NumberRulesTest::aTextReadsByTheSeparatorsOfEachReading()
{
    // Shares the decimal point with the English set and differs in the group separator, so telling
    // readings apart by the decimal sign alone would not do.
    const NumberSeparators swiss{".", "'"};
    // From the second round on, the texts have all been read before.
    for (int round = 0; round < 3; ++round) {
        for (int n = 0; n < 40; ++n) {
            const std::string text = std::to_string(n) + ",5";
            QCOMPARE(StrictNumber(text, croatian), std::optional<double>(n + 0.5));
            // In English the comma only groups, so "12,5" is 125, or 12 * 10 + 5, where Croatian
            // reads 12.5.
            QCOMPARE(StrictNumber(text, english), std::optional<double>(n * 10 + 5));
        }
        QCOMPARE(StrictNumber("1'000.5", english), unreadable());
        QCOMPARE(StrictNumber("1'000.5", swiss), std::optional<double>(1000.5));
        // Asked again after the Swiss reading: neither the earlier refusal nor the value found
        // since may carry over to the other separators.
        QCOMPARE(StrictNumber("1'000.5", english), unreadable());
    }
}

QTEST_GUILESS_MAIN(NumberRulesTest)
#include "tst_NumberRules.moc"
