// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgFile.h"

#include <cstdio>

namespace Svg {

std::string begin(long width, long height, Colour background)
{
    // The viewBox repeats the size, so one unit of every later coordinate is one pixel. The svg
    // element is left open for the elements that follow.
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w
        + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h
        + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"" + colour(background) + "\"/>\n";
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    // Two decimals are always printed, so the point stops this loop before it reaches the whole
    // part: 12.50 becomes 12.5, and 100.00 becomes 100 once the point goes too.
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    // A small negative value such as -0.001 prints as -0.00 and would be left as -0.
    return shown == "-0" ? "0" : shown;
}

std::string colour(Colour colour)
{
    // Room for the hash sign, six digits and the terminator. The lowest byte of a Colour is red,
    // so 0x0000FF gives #ff0000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(colour & 0xFF), unsigned((colour >> 8) & 0xFF),
                  unsigned((colour >> 16) & 0xFF));
    return text;
}

std::string escaped(std::string_view text)
{
    // One pass over the characters, so the ampersands it adds are not escaped again. Apostrophes
    // stay as they are, so an attribute holding this text must be in double quotes.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Paths::add(double x1, double y1, double x2, double y2, Colour colour)
{
    // Only the last run is compared: a colour that comes back after another starts a new path, or
    // its lines would slip beneath those drawn in between.
    if (m_runs.empty() || m_runs.back().first != colour)
        m_runs.emplace_back(colour, std::string());
    m_runs.back().second += 'M' + number(x1) + ' ' + number(y1) + 'L' + number(x2) + ' ' + number(y2);
}

std::string Paths::svg(double width) const
{
    std::string out;
    // One width serves all runs, and with no lines added the result is empty.
    for (const auto &[runColour, path] : m_runs)
        out += "<path fill=\"none\" stroke=\"" + colour(runColour) + "\" stroke-width=\"" + number(width)
            + "\" stroke-linecap=\"square\" d=\"" + path + "\"/>\n";
    return out;
}

std::string dots(const std::vector<std::pair<double, double>> &centres, double radius, Colour fill)
{
    std::string out = "<g fill=\"" + colour(fill) + "\">\n";
    for (const auto &[x, y] : centres)
        out += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(radius) + "\"/>\n";
    return out + "</g>\n";
}

namespace {

std::string familyStack(std::string_view family)
{
    if (family == "Comic Sans MS")
        return "'Comic Sans MS', 'Comic Neue', cursive";
    if (family == "Courier New")
        return "'Courier New', 'Liberation Mono', monospace";
    // Any other family stands alone, without a fallback.
    return "'" + std::string(family) + "'";
}

} // namespace

namespace {

// A caption of several lines, a line a tspan, each a line's height under the one before: SVG
// itself breaks no text.
std::string lines(std::string_view caption, double x)
{
    if (caption.find('\n') == std::string_view::npos)
        return escaped(caption);
    std::string spans;
    // Each line repeats x, because a tspan would otherwise go on where the last one ended. "a\nb"
    // gives two tspans, the second 1.2em lower; the last line is the one with no line break after
    // it, where substr takes all that remains.
    for (bool first = true;; first = false) {
        const std::size_t end = caption.find('\n');
        spans += "<tspan x=\"" + number(x) + "\"" + (first ? "" : " dy=\"1.2em\"") + ">"
            + escaped(caption.substr(0, end)) + "</tspan>";
        if (end == std::string_view::npos)
            return spans;
        caption.remove_prefix(end + 1);
    }
}

} // namespace

std::string text(std::string_view caption, double x, double y, const TextStyle &style, Anchor anchor, Colour fill)
{
    const char *anchorName = anchor == Anchor::Middle ? "middle" : anchor == Anchor::End ? "end" : "start";
    // The family stack holds apostrophes, which are fine within the double-quoted attribute.
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-family=\"" + escaped(familyStack(style.family))
        + "\" font-size=\"" + number(style.size) + "\"" + (style.bold ? " font-weight=\"bold\"" : "")
        + (style.italic ? " font-style=\"italic\"" : "") + " text-anchor=\"" + anchorName + "\" fill=\""
        + colour(fill) + "\">" + lines(caption, x) + "</text>\n";
}

} // namespace Svg
