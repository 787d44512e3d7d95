// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Colour.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// SVG as the program writes it: a document of a size in whole pixels, on a background, lines as
// paths and captions as text, numbers to two decimals at most.
namespace Svg {

// The document's opening, with the background filling it; its end is `end`.
std::string begin(long width, long height, Colour background);
inline constexpr std::string_view end = "</svg>\n";

std::string number(double value);
std::string colour(Colour colour);
std::string escaped(std::string_view text);

// Lines in the order drawn, each run of one colour in one path of moves and lines: far smaller
// than an element each, and what is drawn later stays over what was drawn before.
class Paths
{
public:
    void add(double x1, double y1, double x2, double y2, Colour colour);
    std::string svg(double width) const;

private:
    std::vector<std::pair<Colour, std::string>> m_runs;
};

// Discs of one colour and radius, in a group.
std::string dots(const std::vector<std::pair<double, double>> &centres, double radius, Colour colour);

enum class Anchor { Start, Middle, End };
struct TextStyle
{
    std::string_view family;
    double size; // pixels
    bool bold = false;
    bool italic = false;
};
// A line of text whose baseline starts, centres or ends at (x, y). A family falls back along a
// stack where the window's own font is missing: to the free one drawn like it, then to its kind.
std::string text(std::string_view caption, double x, double y, const TextStyle &style, Anchor anchor,
                 Colour colour);

} // namespace Svg
