// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LeadingNumber reads only what the text begins with: whatever follows a character that cannot
// continue a number changes nothing, and the result is always a finite double.
#include "numbers/NumberRules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double read = LeadingNumber(text);
    if (!std::isfinite(read))
        std::abort();
    for (const char *suffix : {"x7.5e3", ",5", "#1", "\xc4\x91" "9"}) {
        const double extended = LeadingNumber(text + suffix);
        if (std::memcmp(&read, &extended, sizeof read))
            std::abort();
    }
    return 0;
}
