// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The separators of the user's number rules, and its minus sign, as UTF-8; "-" and U+2212 are
// always read as minus signs too.
struct NumberSeparators
{
    std::string decimal;
    std::string group;
    std::string minus = std::string();

    // The user's, as the front-end found them in its platform's locale; "." and "," until then.
    static const NumberSeparators &ofUser();
    static void setUser(NumberSeparators separators);
};

// The whole text as one number by the user's rules: blanks around it, a sign, digits with group
// separators among them, a decimal separator, an exponent. Anything else cannot be read.
std::optional<double> StrictNumber(std::string_view text, const NumberSeparators &separators);
std::optional<double> StrictNumber(std::string_view text);

// The number the text begins with, "." as the decimal point, "-" or U+2212 as the minus sign and
// white space skipped everywhere; 0 when it begins with none.
double LeadingNumber(std::string_view text);

// A field's value as every part of the picture reads it: as StrictNumber reads it by the user's
// rules, so that "7,5" is seven and a half where the decimal separator is a comma, in the diagram
// as in the check and the graph. A text that cannot be read whole (which the check keeps from
// any frame) gives the number it begins with.
double FieldNumber(std::string_view text, const NumberSeparators &separators);
double FieldNumber(std::string_view text);

// Rounded to the nearest whole number, an exact half to the even one; nothing outside 16 bits.
std::optional<std::int16_t> ToInteger16(double value);

// A number written in the user's format, so that StrictNumber reads the same double back:
// the shortest digits that do, in positional notation (the diagram would read "1,5e-05" up to
// its comma, and a narrow field show only "-05"), the locale's decimal separator, no group
// separators; -0 is 0.
std::string NumberText(double value, const NumberSeparators &separators);
std::string NumberText(double value);

// A field's text added to a number: the text is read as StrictNumber reads it.
double TextPlusNumber(std::string_view text, double number);
