// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberRules.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Only the ten ASCII digits pass, so the narrowing to char in the collectors below loses nothing;
// digits of other scripts end a number.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Collects the parts of a number as plain ASCII for std::from_chars, and enough about its size
// to tell an overflow from an underflow when from_chars gives up.
class AsciiNumber
{
public:
    void setNegative() { m_negative = true; }

    void addIntegerDigit(QChar c)
    {
        m_digits += char(c.unicode());
        // Leading zeros don't count towards the size: 007 has one significant integer digit, 120
        // has three.
        if (c != u'0' || m_significantIntegerDigits > 0)
            ++m_significantIntegerDigits;
    }

    // The point is written with the first fraction digit, not when a separator is read. So "5." is
    // collected as "5", and a lone separator leaves hasDigits() false.
    void addFractionDigit(QChar c)
    {
        if (!m_inFraction) {
            m_digits += '.';
            m_inFraction = true;
        }
        m_digits += char(c.unicode());
        if (c == u'0' && !m_seenSignificantFraction)
            ++m_leadingFractionZeros;
        else
            m_seenSignificantFraction = true;
    }

    bool isNegative() const { return m_negative; }
    bool hasDigits() const { return !m_digits.empty(); }

    void setExponent(bool negative, const std::string &digits)
    {
        m_exponent.assign(negative ? "e-" : "e");
        m_exponent.append(digits);
        std::int64_t magnitude = 0;
        // The cap keeps an exponent of any length from overflowing the 64-bit sum. It affects only
        // the size estimate; from_chars still gets all the digits.
        for (char d : digits)
            magnitude = std::min<std::int64_t>(magnitude * 10 + (d - '0'), 1'000'000'000);
        m_exponentValue = negative ? -magnitude : magnitude;
    }

    // Empty when the number is too large for a double. A number too small gives a zero that keeps
    // its sign.
    std::optional<double> value() const
    {
        const std::string text = (m_negative ? "-" : "") + m_digits + m_exponent;
        double result = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (error == std::errc() && end == text.data() + text.size())
            return result;
        if (error != std::errc::result_out_of_range)
            return std::nullopt;
        // Out of range: too large cannot be read, too small is the nearest double, zero.
        const std::int64_t order = m_exponentValue
            + (m_significantIntegerDigits > 0 ? m_significantIntegerDigits : -m_leadingFractionZeros);
        if (order > 0)
            return std::nullopt;
        return m_negative ? -0.0 : 0.0;
    }

private:
    bool m_negative = false;
    bool m_inFraction = false;
    bool m_seenSignificantFraction = false;
    std::string m_digits;
    std::string m_exponent;
    std::int64_t m_significantIntegerDigits = 0;
    std::int64_t m_leadingFractionZeros = 0;
    std::int64_t m_exponentValue = 0;
};

// The length of the minus sign at text[at], 0 when none stands there: "-", the minus sign
// U+2212 that typeset text and some locales use, or the locale's own.
qsizetype minusAt(QStringView text, qsizetype at, QStringView localeMinus)
{
    if (at >= text.size())
        return 0;
    if (text[at] == u'-' || text[at] == u'\u2212')
        return 1;
    // The locale's minus may be longer than one character, hence a length is returned and not a
    // flag.
    return !localeMinus.isEmpty() && text.sliced(at).startsWith(localeMinus) ? localeMinus.size() : 0;
}

// Reads an optional sign at text[at] and returns the position after it.
template <typename SkipFn>
qsizetype readSign(QStringView text, qsizetype at, QStringView localeMinus, bool &negative, SkipFn skip)
{
    if (at < text.size() && text[at] == u'+')
        return skip(at + 1);
    const qsizetype minus = minusAt(text, at, localeMinus);
    negative = minus > 0;
    return minus > 0 ? skip(at + minus) : at;
}

// Reads "E" or "e", an optional sign and digits at text[at]; returns the position after it, or
// `at` itself when no exponent stands there.
template <typename SkipFn>
qsizetype readExponent(QStringView text, qsizetype at, QStringView localeMinus, AsciiNumber &number, SkipFn skip)
{
    qsizetype i = skip(at);
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return at;
    i = skip(i + 1);
    bool negative = false;
    i = readSign(text, i, localeMinus, negative, skip);
    std::string digits;
    while (i < text.size() && isDigit(text[i])) {
        digits += char(text[i].unicode());
        i = skip(i + 1);
    }
    // An "e" without digits is no exponent: nothing is stored and the position stays before it.
    // "5e" is then refused by StrictNumber, which must reach the end of the text, while
    // LeadingNumber reads it as 5.
    if (digits.empty())
        return at;
    number.setExponent(negative, digits);
    return i;
}

bool isStrictBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLeadingBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

const NumberSeparators &NumberSeparators::ofSystem()
{
    // Read once, at the first call, and kept for the life of the process; a later change of the
    // system's locale is not seen.
    static const NumberSeparators separators = [] {
        const QLocale system = QLocale::system();
        return NumberSeparators{system.decimalPoint(), system.groupSeparator(), system.negativeSign()};
    }();
    return separators;
}

// The whole text must be one number, with blanks only around it: "- 5" and "5 x" give nothing, as
// does empty text.
std::optional<double> StrictNumber(QStringView text, const NumberSeparators &separators)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isStrictBlank(text[begin]))
        ++begin;
    while (end > begin && isStrictBlank(text[end - 1]))
        --end;
    const QStringView body = text.sliced(begin, end - begin);

    AsciiNumber number;
    bool negative = false;
    const auto noBlanks = [](qsizetype at) { return at; };
    qsizetype i = readSign(body, 0, separators.minus, negative, noBlanks);
    if (negative)
        number.setNegative();
    bool seenDigit = false;
    while (i < body.size()) {
        if (isDigit(body[i])) {
            number.addIntegerDigit(body[i]);
            seenDigit = true;
            // Group separators are skipped anywhere after the first integer digit, without a check
            // of the group's length: with a comma as separator, "1,2,3" reads as 123. They are not
            // accepted in the fraction. This test comes before the decimal one, so it wins if both
            // separators are the same.
            ++i;
        } else if (seenDigit && !separators.group.isEmpty() && body.sliced(i).startsWith(separators.group)) {
            i += separators.group.size();
        } else {
            break;
        }
    }
    if (!separators.decimal.isEmpty() && body.sliced(i).startsWith(separators.decimal)) {
        i += separators.decimal.size();
        while (i < body.size() && isDigit(body[i]))
            number.addFractionDigit(body[i++]);
    }
    if (!number.hasDigits())
        return std::nullopt;
    i = readExponent(body, i, separators.minus, number, noBlanks);
    if (i != body.size())
        return std::nullopt;
    return number.value();
}

std::optional<double> StrictNumber(QStringView text)
{
    return StrictNumber(text, NumberSeparators::ofSystem());
}

// Reads as much of the start of the text as makes a number and ignores the rest; without any digit
// the result is 0. Blanks are skipped even between digits, so "1 2 abc" gives 12. The decimal
// separator is a point whatever the locale.
double LeadingNumber(QStringView text)
{
    const auto skip = [text](qsizetype at) {
        while (at < text.size() && isLeadingBlank(text[at]))
            ++at;
        return at;
    };
    AsciiNumber number;
    bool negative = false;
    qsizetype i = readSign(text, skip(0), {}, negative, skip);
    if (negative)
        number.setNegative();
    while (i < text.size() && isDigit(text[i])) {
        number.addIntegerDigit(text[i]);
        i = skip(i + 1);
    }
    if (i < text.size() && text[i] == u'.') {
        i = skip(i + 1);
        while (i < text.size() && isDigit(text[i])) {
            number.addFractionDigit(text[i]);
            i = skip(i + 1);
        }
    }
    if (!number.hasDigits())
        return 0;
    // The position returned is not needed, since whatever follows the number is ignored.
    readExponent(text, i, {}, number, skip);
    // Too large for a double: the largest value of its sign, so that nothing downstream sees infinity.
    return number.value().value_or(number.isNegative() ? std::numeric_limits<double>::lowest()
                                                       : std::numeric_limits<double>::max());
}

// Rounds to the nearest whole number, halves to the even one: 2.5 gives 2, 3.5 gives 4, -2.5 gives
// -2. Empty for NaN, infinities and results outside 16 bits.
std::optional<std::int16_t> ToInteger16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // floor leaves a fraction from 0 up to 1 for negative values too, so one rule serves both
    // signs: -2.5 splits into -3 and 0.5, and the odd -3 goes up to -2.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // Checked after rounding: 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768
    // and is accepted.
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(whole);
}

// The text must be one that StrictNumber reads with the system's separators; otherwise value()
// throws std::bad_optional_access.
double TextPlusNumber(QStringView text, double number)
{
    return StrictNumber(text).value() + number;
}

QString NumberText(double value, const NumberSeparators &separators)
{
    // to_chars without a precision writes the shortest text that reads back as the same double, at
    // most 24 characters, so 32 are enough and its error code is not looked at.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    QString text = QString::fromLatin1(digits, end - digits);
    // Only the decimal point follows the locale. No group separators are added, and the minus
    // stays "-", which minusAt accepts under every locale.
    text.replace(u'.', separators.decimal);
    return text;
}

QString NumberText(double value)
{
    return NumberText(value, NumberSeparators::ofSystem());
}
