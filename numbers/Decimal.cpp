// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// Made once and never freed: conversions may run until the very end of the program.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool isPlainDecimal(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

namespace {

// The value in scientific notation with the given number of significant digits, correctly
// rounded: the digits alone, and the power of ten of the first.
struct Scientific
{
    std::string digits;
    int exponent = 0;
};

// printf in the "C" locale, whatever locale the process has set.
template <typename... Arguments>
std::string printed(const char *format, Arguments... arguments)
{
    char text[512];
    const locale_t previous = uselocale(cLocale());
    std::snprintf(text, sizeof text, format, arguments...);
    uselocale(previous);
    return text;
}

Scientific scientific(double magnitude, int significantDigits)
{
    const std::string text = printed("%.*e", significantDigits - 1, magnitude);
    Scientific result;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (isDigit(text[i]))
            result.digits += text[i];
    }
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

// The next larger number of the same count of digits: 1.99 becomes 2.00, 9.99 becomes 1.00e+1.
Scientific nextUp(Scientific number)
{
    std::size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9')
        number.digits[--i] = '0';
    if (i > 0) {
        ++number.digits[i - 1];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        number.digits.pop_back();
        ++number.exponent;
    }
    return number;
}

double valueOf(const Scientific &number)
{
    const std::string text = number.digits.substr(0, 1) + '.' + number.digits.substr(1) + 'e'
        + std::to_string(number.exponent);
    return strtod_l(text.c_str(), nullptr, cLocale());
}

// The fewest significant digits that read back as the magnitude: the correctly rounded
// candidate first, then, where the gap below is the narrower (at a power of two), the one above.
Scientific shortestScientific(double magnitude)
{
    for (int significant = 1; significant < 17; ++significant) {
        Scientific nearest = scientific(magnitude, significant);
        if (valueOf(nearest) == magnitude)
            return nearest;
        if (valueOf(nearest) < magnitude) {
            const Scientific above = nextUp(nearest);
            if (valueOf(above) == magnitude)
                return above;
        }
    }
    return scientific(magnitude, 17);
}

std::string withoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// A whole number that the shortest digits would pad with zeros is written with its exact digits
// instead, as long: of two texts that read back alike, the nearer.
std::string positional(double magnitude, const std::string &digits, int exponent)
{
    const int count = int(digits.size());
    if (exponent < 0)
        return "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    if (exponent + 1 >= count)
        return printed("%.0f", magnitude);
    return digits.substr(0, std::size_t(exponent + 1)) + '.' + digits.substr(std::size_t(exponent + 1));
}

std::string exponential(const std::string &digits, int exponent)
{
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1)
        text += '.' + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

} // namespace

std::optional<double> readDecimal(std::string_view text)
{
    if (!isPlainDecimal(text))
        return std::nullopt;
    const std::string terminated(text);
    const double value = strtod_l(terminated.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

std::string shortestDecimal(double value)
{
    if (std::isnan(value))
        return "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0)
        return sign + "0";
    const Scientific shortest = shortestScientific(std::abs(value));
    const std::string digits = withoutTrailingZeros(shortest.digits);
    const std::string fixed = positional(std::abs(value), digits, shortest.exponent);
    const std::string scientific = exponential(digits, shortest.exponent);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string positionalDecimal(double value)
{
    if (!std::isfinite(value))
        return shortestDecimal(value);
    if (value == 0)
        return "0";
    const Scientific shortest = shortestScientific(std::abs(value));
    return (value < 0 ? "-" : "") + positional(std::abs(value), withoutTrailingZeros(shortest.digits), shortest.exponent);
}

std::string significantDecimal(double value, int digits)
{
    return printed("%.*g", digits, value);
}
