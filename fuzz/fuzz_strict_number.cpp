// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrictNumber against std::from_chars: a text that it reads, with the group separators taken
// out, the decimal separator made "." and the minus sign U+2212 made "-", is the same double to
// from_chars.
#include "base/NumberRules.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

#ifdef COMMA_DECIMAL
const NumberSeparators separators{QStringLiteral(","), QStringLiteral(".")};
#else
const NumberSeparators separators{QStringLiteral("."), QStringLiteral(",")};
#endif

QString plainNumber(QString text)
{
    text.replace(QChar(0x2212), u'-');
    text.remove(separators.group);
    text.replace(separators.decimal, QStringLiteral("."));
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<double> read = StrictNumber(text, separators);
    if (!read)
        return 0;
    const std::string plain = plainNumber(text).toStdString();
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
