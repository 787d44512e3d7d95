// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShownText.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 character at the start of `text`, and its code point;
// 0 when the bytes there are not one.
std::size_t decodeOne(std::string_view text, char32_t &codePoint)
{
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < lowest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// Unicode's format characters (general category Cf) and the separators that break a line:
// invisible, and some of them reorder or hide the text around them.
bool isFormat(char32_t c)
{
    return c == 0x00AD || (c >= 0x0600 && c <= 0x0605) || c == 0x061C || c == 0x06DD || c == 0x070F
        || c == 0x0890 || c == 0x0891 || c == 0x08E2 || c == 0x180E || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F)
        || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0x110BD || c == 0x110CD
        || (c >= 0x13430 && c <= 0x1343F) || (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A)
        || c == 0xE0001 || (c >= 0xE0020 && c <= 0xE007F);
}

std::string escape(const char *format, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string shownText(std::string_view utf8, std::size_t longest)
{
    if (utf8.empty())
        return "\"\"";
    std::string shown;
    std::size_t characters = 0;
    while (!utf8.empty()) {
        if (characters == longest)
            return shown + "…";
        char32_t c = 0;
        const std::size_t length = decodeOne(utf8, c);
        if (length == 0)
            shown += escape("\\x%02X", std::uint8_t(utf8.front()));
        else if (c < 0x20 || c == 0x7F)
            shown += escape("\\x%02X", unsigned(c));
        else if ((c >= 0x80 && c <= 0x9F) || isFormat(c))
            shown += escape(c > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(c));
        else
            shown += utf8.substr(0, length);
        utf8.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return shown;
}
