// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"

#include <array>
#include <string>

// The texts of the nine fields, UTF-8, in the order of Field.
using FieldTexts = std::array<std::string, fieldCount>;

// What the fields hold when the window opens.
inline FieldTexts fieldStartTexts()
{
    return {"2", "10", "10", "10", "120", "240", "120", "240", "1"};
}
