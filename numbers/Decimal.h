// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between doubles and plain decimal text ("-", digits, ".", "e"), the same in every
// locale and on every C++ library: the C library's, through a "C" locale object of their own, so
// that a locale the process has set cannot change them.

// "-"? digits ("." digits)? (("e" | "E") ("-" | "+")? digits)?, with a digit before or after
// the point.
bool isPlainDecimal(std::string_view text);

// The double nearest to a decimal number: a number too small for a double is the nearest one
// (0 at the last); one too large, or text that is no such number, is nothing.
std::optional<double> readDecimal(std::string_view text);

// The shortest decimal that reads back as the same double, written as std::to_chars writes it:
// positional or scientific, whichever is shorter, positional on a tie.
std::string shortestDecimal(double value);

// The same shortest digits, always positional: 0.000015, not 1.5e-05; -0 is 0.
std::string positionalDecimal(double value);

// The value rounded to the given number of significant digits, as printf's "%g" writes it.
std::string significantDecimal(double value, int digits);
