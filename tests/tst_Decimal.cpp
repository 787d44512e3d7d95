// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/Decimal.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Holds the decimal reader and the three decimal writers to exact results. Reading, positional and
// fixed-precision writing are compared with texts and values written out by hand, while the
// shortest form is compared with std::to_chars, first on chosen edge values and then on a sweep of
// powers of two and random doubles. The positional test also sends its text back through the
// reader, so the two halves check each other. The metatype lets an optional double, empty for a
// refused text, travel from a data row to QFETCH.
Q_DECLARE_METATYPE(std::optional<double>)

// The conversions that the browser's build relies on, where the C++ library has no
// floating-point to_chars or from_chars: checked here against the library that has them.
class DecimalTest : public QObject
{
    Q_OBJECT

private slots:
    void readDecimal_data();
    void readDecimal();
    void shortestIsToCharsOnEdges_data();
    void shortestIsToCharsOnEdges();
    void shortestIsToCharsEverywhere();
    void positional_data();
    void positional();
    void significantDigits();
};

namespace {

// Without a format or precision, to_chars gives the shortest text that reads back as the same
// double, at most 24 characters, as in -2.2250738585072014e-308. It writes no terminating null, so
// the string is built from the returned end.
std::string toChars(double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

void DecimalTest::readDecimal_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<double>>("value");

    // A named variable because a row's value must have exactly the column's type, which
    // std::nullopt has not.
    const std::optional<double> nothing;
    QTest::newRow("whole") << QByteArray("360") << std::optional(360.0);
    QTest::newRow("negative fraction") << QByteArray("-0.5") << std::optional(-0.5);
    QTest::newRow("point first") << QByteArray(".25") << std::optional(0.25);
    QTest::newRow("point last") << QByteArray("5.") << std::optional(5.0);
    QTest::newRow("exponent with sign") << QByteArray("1.5E+2") << std::optional(150.0);
    QTest::newRow("negative exponent") << QByteArray("25e-1") << std::optional(2.5);
    // Rounds to 2^-1074, about 4.94e-324, the least double above zero.
    QTest::newRow("smallest subnormal") << QByteArray("4.9e-324") << std::optional(4.9e-324);
    // Underflow is a valid reading, zero, whereas overflow below is refused.
    QTest::newRow("too small is zero") << QByteArray("1e-400") << std::optional(0.0);
    QTest::newRow("largest") << QByteArray("1.7976931348623157e308")
                             << std::optional(std::numeric_limits<double>::max());
    // The largest double is about 1.79769313486231571e308 and half a step above it lies near
    // 1.79769313486231581e308. This text is beyond that midpoint, so it would round to infinity.
    QTest::newRow("too large") << QByteArray("1.7976931348623159e308") << nothing;
    QTest::newRow("far too large") << QByteArray("1e400") << nothing;
    QTest::newRow("empty") << QByteArray("") << nothing;
    QTest::newRow("lone minus") << QByteArray("-") << nothing;
    QTest::newRow("lone point") << QByteArray(".") << nothing;
    QTest::newRow("exponent without digits") << QByteArray("1e") << nothing;
    QTest::newRow("plus is the caller's") << QByteArray("+1") << nothing;
    QTest::newRow("blank before") << QByteArray(" 1") << nothing;
    QTest::newRow("blank behind") << QByteArray("1 ") << nothing;
    QTest::newRow("infinity") << QByteArray("inf") << nothing;
    QTest::newRow("not a number") << QByteArray("nan") << nothing;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << nothing;
    QTest::newRow("comma") << QByteArray("7,5") << nothing;
}

void DecimalTest::readDecimal()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<double>, value);
    // The leading :: reaches the function under test, which this slot of the same name hides.
    const std::optional<double> read = ::readDecimal(text.toStdString());
    QCOMPARE(read.has_value(), value.has_value());
    // Bits are compared because QCOMPARE on doubles allows a small relative difference and takes
    // -0 for 0. The comparison of has_value above returns on a mismatch, so read holds a value
    // here.
    if (value)
        QCOMPARE(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*value));
}

void DecimalTest::shortestIsToCharsOnEdges_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-0") << -0.0;
    QTest::newRow("0.1") << 0.1;
    QTest::newRow("7.5") << 7.5;
    QTest::newRow("-360") << -360.0;
    QTest::newRow("1.5e-05") << 1.5e-05;
    QTest::newRow("a third") << 1.0 / 3;
    QTest::newRow("1e21") << 1e21;
    QTest::newRow("1e22") << 1e22;
    QTest::newRow("123456") << 123456.0;
    QTest::newRow("1234567") << 1234567.0;
    // to_chars takes the shorter of fixed and scientific notation, and fixed on a tie: 0.0001 has
    // six characters and 1e-04 five, so the scientific form is expected.
    QTest::newRow("0.0001") << 0.0001;
    QTest::newRow("0.00001") << 0.00001;
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("9.5 rounds up a digit") << 9.5;
    // Doubles are 16 apart here, so the literal is already 1e17 and its shortest text is 1e+17,
    // not seventeen nines.
    QTest::newRow("99999999999999999") << 99999999999999999.0;
}

void DecimalTest::shortestIsToCharsOnEdges()
{
    QFETCH(double, value);
    QCOMPARE(shortestDecimal(value), toChars(value));
}

// Random doubles of every magnitude, and every power of two, where the gap below a double is
// half the gap above and the nearest decimal of a length may not read back.
void DecimalTest::shortestIsToCharsEverywhere()
{
    // The fixed seed gives the same doubles on every run, so a failure can be repeated.
    QRandomGenerator random(15);
    int checked = 0;
    const auto check = [&checked](double value) {
        // Random bits with every exponent bit set are an infinity or a NaN, about one pattern in
        // 2048.
        if (!std::isfinite(value))
            return;
        const std::string written = shortestDecimal(value);
        const std::string expected = toChars(value);
        QVERIFY2(written == expected, (written + " instead of " + expected).c_str());
        ++checked;
    };
    // From the smallest subnormal to the largest finite power of two, 2098 values.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        check(std::ldexp(1.0, exponent));
        // A failed QVERIFY2 returns from the lambda alone, so the loop has to ask whether to stop.
        if (QTest::currentTestFailed())
            return;
    }
    for (int i = 0; i < 40000; ++i) {
        check(std::bit_cast<double>(random.generate64()));
        // Random bits seldom give everyday numbers; this adds thousandths from -500 to 499.999.
        check(random.bounded(1000000) / 1000.0 - 500);
        if (QTest::currentTestFailed())
            return;
    }
    // At most 82098 values are checked, less the skipped patterns, about 20 on average; a far
    // lower count would mean the sweep had lost its coverage.
    QVERIFY(checked > 80000);
}

void DecimalTest::positional_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("small") << 1.5e-05 << QByteArray("0.000015");
    QTest::newRow("tiny") << 1.25e-7 << QByteArray("0.000000125");
    QTest::newRow("whole") << 360.0 << QByteArray("360");
    QTest::newRow("negative fraction") << -0.5 << QByteArray("-0.5");
    // The sign of zero is dropped here, unlike in the shortest form, which keeps it as to_chars
    // does.
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("large") << 1e21 << QByteArray("1000000000000000000000");
}

// Positional text that reads back as the same double.
void DecimalTest::positional()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(positionalDecimal(value), text.toStdString());
    QCOMPARE(*::readDecimal(positionalDecimal(value)), value);
}

void DecimalTest::significantDigits()
{
    QCOMPARE(significantDecimal(10.0 / 3, 6), std::string("3.33333"));
    QCOMPARE(significantDecimal(15, 6), std::string("15"));
    QCOMPARE(significantDecimal(5.115908e-13, 6), std::string("5.11591e-13"));
    // In the default rounding -0.0 + 0.0 is positive zero, so no sign is expected.
    QCOMPARE(significantDecimal(-0.0 + 0.0, 6), std::string("0"));
}

// Needs no display: the main function creates a QCoreApplication.
QTEST_GUILESS_MAIN(DecimalTest)
#include "tst_Decimal.moc"
