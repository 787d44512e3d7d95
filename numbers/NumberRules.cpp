// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberRules.h"

#include "Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// U+2212, the minus sign of typeset text and of some locales.
constexpr std::string_view typesetMinus = "\u2212";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Collects the parts of a number as plain ASCII for readDecimal.
class AsciiNumber
{
public:
    void setNegative() { m_negative = true; }
    void addIntegerDigit(char c) { m_digits += c; }

    void addFractionDigit(char c)
    {
        if (!m_inFraction) {
            m_digits += '.';
            m_inFraction = true;
        }
        m_digits += c;
    }

    bool isNegative() const { return m_negative; }
    bool hasDigits() const { return !m_digits.empty(); }

    void setExponent(bool negative, const std::string &digits) { m_exponent = (negative ? "e-" : "e") + digits; }

    // Nothing when it is too large for a double; too small is the nearest double, zero at the last.
    std::optional<double> value() const { return readDecimal((m_negative ? "-" : "") + m_digits + m_exponent); }

private:
    bool m_negative = false;
    bool m_inFraction = false;
    std::string m_digits;
    std::string m_exponent;
};

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix)
{
    return !prefix.empty() && text.substr(std::min(at, text.size())).starts_with(prefix);
}

// The length of the minus sign at text[at], 0 when none stands there: "-", U+2212, or the
// locale's own.
std::size_t minusAt(std::string_view text, std::size_t at, std::string_view localeMinus)
{
    if (at >= text.size())
        return 0;
    if (text[at] == '-')
        return 1;
    if (startsWith(text, at, typesetMinus))
        return typesetMinus.size();
    return startsWith(text, at, localeMinus) ? localeMinus.size() : 0;
}

// Reads an optional sign at text[at] and returns the position after it.
template <typename SkipFn>
std::size_t readSign(std::string_view text, std::size_t at, std::string_view localeMinus, bool &negative, SkipFn skip)
{
    if (at < text.size() && text[at] == '+')
        return skip(at + 1);
    const std::size_t minus = minusAt(text, at, localeMinus);
    negative = minus > 0;
    return minus > 0 ? skip(at + minus) : at;
}

// Reads "E" or "e", an optional sign and digits at text[at]; returns the position after it, or
// `at` itself when no exponent stands there.
template <typename SkipFn>
std::size_t readExponent(std::string_view text, std::size_t at, std::string_view localeMinus, AsciiNumber &number,
                         SkipFn skip)
{
    std::size_t i = skip(at);
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E'))
        return at;
    i = skip(i + 1);
    bool negative = false;
    i = readSign(text, i, localeMinus, negative, skip);
    std::string digits;
    while (i < text.size() && isDigit(text[i])) {
        digits += text[i];
        i = skip(i + 1);
    }
    if (digits.empty())
        return at;
    number.setExponent(negative, digits);
    return i;
}

bool isStrictBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLeadingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

NumberSeparators &userSeparators()
{
    static NumberSeparators separators{".", ",", "-"};
    return separators;
}

} // namespace

const NumberSeparators &NumberSeparators::ofUser()
{
    return userSeparators();
}

void NumberSeparators::setUser(NumberSeparators separators)
{
    userSeparators() = std::move(separators);
}

namespace {

std::optional<double> readStrictNumber(std::string_view text, const NumberSeparators &separators)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isStrictBlank(text[begin]))
        ++begin;
    while (end > begin && isStrictBlank(text[end - 1]))
        --end;
    const std::string_view body = text.substr(begin, end - begin);

    AsciiNumber number;
    bool negative = false;
    const auto noBlanks = [](std::size_t at) { return at; };
    std::size_t i = readSign(body, 0, separators.minus, negative, noBlanks);
    if (negative)
        number.setNegative();
    bool seenDigit = false;
    while (i < body.size()) {
        if (isDigit(body[i])) {
            number.addIntegerDigit(body[i]);
            seenDigit = true;
            ++i;
        } else if (seenDigit && startsWith(body, i, separators.group)) {
            i += separators.group.size();
        } else {
            break;
        }
    }
    if (startsWith(body, i, separators.decimal)) {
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

// The texts read last and what they read as, under the separators they were read with. A frame
// reads the same few fields again and again (the display speed alone ten times), and reading a
// number costs more than a hundred looks into this.
struct ReadTexts
{
    static constexpr std::size_t size = 16;
    struct Entry
    {
        std::string text;
        std::optional<double> value;
    };
    NumberSeparators separators;
    std::array<Entry, size> entries;
    std::size_t used = 0;
    std::size_t next = 0;
};

bool sameSeparators(const NumberSeparators &a, const NumberSeparators &b)
{
    return a.decimal == b.decimal && a.group == b.group && a.minus == b.minus;
}

} // namespace

std::optional<double> StrictNumber(std::string_view text, const NumberSeparators &separators)
{
    thread_local ReadTexts read;
    if (!sameSeparators(read.separators, separators)) {
        read.separators = separators;
        read.used = 0;
    }
    for (std::size_t i = 0; i < read.used; ++i) {
        if (read.entries[i].text == text)
            return read.entries[i].value;
    }
    const std::optional<double> value = readStrictNumber(text, separators);
    read.entries[read.next] = {std::string(text), value};
    read.next = (read.next + 1) % ReadTexts::size;
    read.used = std::min(read.used + 1, ReadTexts::size);
    return value;
}

std::optional<double> StrictNumber(std::string_view text)
{
    return StrictNumber(text, NumberSeparators::ofUser());
}

double LeadingNumber(std::string_view text)
{
    const auto skip = [text](std::size_t at) {
        while (at < text.size() && isLeadingBlank(text[at]))
            ++at;
        return at;
    };
    AsciiNumber number;
    bool negative = false;
    std::size_t i = readSign(text, skip(0), {}, negative, skip);
    if (negative)
        number.setNegative();
    while (i < text.size() && isDigit(text[i])) {
        number.addIntegerDigit(text[i]);
        i = skip(i + 1);
    }
    if (i < text.size() && text[i] == '.') {
        i = skip(i + 1);
        while (i < text.size() && isDigit(text[i])) {
            number.addFractionDigit(text[i]);
            i = skip(i + 1);
        }
    }
    if (!number.hasDigits())
        return 0;
    readExponent(text, i, {}, number, skip);
    // Too large for a double: the largest value of its sign, so that nothing downstream sees infinity.
    return number.value().value_or(number.isNegative() ? std::numeric_limits<double>::lowest()
                                                       : std::numeric_limits<double>::max());
}

double FieldNumber(std::string_view text, const NumberSeparators &separators)
{
    if (const std::optional<double> value = StrictNumber(text, separators))
        return *value;
    return LeadingNumber(text);
}

double FieldNumber(std::string_view text)
{
    return FieldNumber(text, NumberSeparators::ofUser());
}

std::optional<std::int16_t> ToInteger16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(whole);
}

double TextPlusNumber(std::string_view text, double number)
{
    return StrictNumber(text).value() + number;
}

std::string NumberText(double value, const NumberSeparators &separators)
{
    std::string text = positionalDecimal(value);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separators.decimal);
    return text;
}

std::string NumberText(double value)
{
    return NumberText(value, NumberSeparators::ofUser());
}
