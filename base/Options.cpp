// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "Decimal.h"
#include "FieldRanges.h"
#include "NumberRules.h"
#include "Zoom.h"

namespace Options {

namespace {

// Turns the text of command-line values into settings of an OpeningState, or into the words of an
// error. The table ties an option's name to its field and meaning, while the limits come from
// rangeOf, so help, errors and checks agree on them. readField and readZoom go the same way:
// plainNumber parses, the range is tested, and then either the value is stored and an empty
// Reading returned, or refusal words the error and nothing is stored.
constexpr FieldOption fieldTable[] = {
    {"duljina", Field::Duljina, "Length of the graph, and of a pass, in periods"},
    {"amplituda-1", Field::Amplituda_0, "Amplitude of the phase 1 current"},
    {"amplituda-2", Field::Amplituda_1, "Amplitude of the phase 2 current"},
    {"amplituda-3", Field::Amplituda_2, "Amplitude of the phase 3 current"},
    {"fazni-pomak-2", Field::Fazni_pomak_2, "Time (phase) shift of the phase 2 current, in degrees"},
    {"fazni-pomak-3", Field::Fazni_pomak_3, "Time (phase) shift of the phase 3 current, in degrees"},
    {"prostorni-pomak-2", Field::Prostorni_pomak_2, "Spatial shift of the phase 2 winding axis, in degrees"},
    {"prostorni-pomak-3", Field::Prostorni_pomak_3, "Spatial shift of the phase 3 winding axis, in degrees"},
    {"brzina", Field::Brzina, "Display speed, 1 the fastest"},
};

// Tests whether a number was read at all, not its value: a 0 outside the range is "out of range",
// and only an empty optional is "not a number".
std::string refusal(const std::optional<double> &value, const std::string &accepted)
{
    return (value ? "out of range (" : "not a number (") + accepted + ")";
}

} // namespace

std::span<const FieldOption> fieldOptions()
{
    return fieldTable;
}

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid for the whole run; an unknown name gives nullptr.
const FieldOption *fieldOption(std::string_view name)
{
    for (const FieldOption &option : fieldTable) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

std::string rangeText(Field field)
{
    const FieldRange &range = rangeOf(field);
    return shortestDecimal(range.lowest) + " to " + shortestDecimal(range.highest);
}

std::string accepted(const FieldOption &option)
{
    return "accepted: " + rangeText(option.field);
}

std::string zoomAccepted()
{
    return "accepted: " + shortestDecimal(smallestZoom) + " to " + shortestDecimal(largestZoom) + ", or fit";
}

std::optional<double> plainNumber(std::string_view text)
{
    // One "+" may stand where "-" may; readDecimal takes the rest.
    if (text.starts_with('+')) {
        // "+5" is read as "5", but "+-5" is refused here, since with the sign gone it would pass
        // as -5.
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    return readDecimal(text);
}

Reading readField(const FieldOption &option, std::string_view value, const NumberSeparators &separators,
                  OpeningState &opening)
{
    const std::optional<double> number = plainNumber(value);
    // The test for an empty optional must come first: dereferencing one is undefined.
    if (!number || !rangeOf(option.field).contains(*number))
        return {refusal(number, accepted(option))};
    // The number is written anew with the given separators, not copied as typed. A later value for
    // the same field replaces this one.
    opening.fieldTexts[std::size_t(option.field)] = NumberText(*number, separators);
    return {};
}

Reading readZoom(std::string_view value, ZoomRequest &zoom)
{
    if (value == "fit") {
        zoom.fit = true;
        return {};
    }
    const std::optional<double> number = plainNumber(value);
    if (!number || *number < smallestZoom || *number > largestZoom)
        return {refusal(number, zoomAccepted())};
    zoom.factor = *number;
    return {};
}

} // namespace Options
