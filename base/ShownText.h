// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text a user typed, as an error line shows it, all on that line and read the way it was
// written: an empty text in quotes, so that it can be seen; a control character, and a byte that
// is not UTF-8, as "\xNN"; a format or bidirectional character (which would hide, join or reverse
// what follows it) as "\uNNNN". A text longer than `longest` characters is cut there with "…".
std::string shownText(std::string_view utf8, std::size_t longest = std::string_view::npos);
