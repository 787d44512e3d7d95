// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrictNumber against std::from_chars: a text that it reads, with the group separators taken
// out, the decimal separator made "." and the minus sign U+2212 made "-", is the same double to
// from_chars.
#include "numbers/NumberRules.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

#ifdef COMMA_DECIMAL
const NumberSeparators separators{",", "."};
#else
const NumberSeparators separators{".", ","};
#endif

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string plainNumber(std::string text)
{
    replaceAll(text, "\u2212", "-");
    replaceAll(text, separators.group, "");
    replaceAll(text, separators.decimal, ".");
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.erase(0, 1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    if (text.starts_with('+'))
        text.erase(0, 1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> read = StrictNumber(text, separators);
    if (!read)
        return 0;
    const std::string plain = plainNumber(text);
    double expected = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double: the nearest is zero. Too large could not have been read.
        if (*read != 0.0)
            std::abort();
        return 0;
    }
    if (error != std::errc() || end != plain.data() + plain.size() || std::memcmp(&expected, &*read, sizeof expected))
        std::abort();
    return 0;
}
