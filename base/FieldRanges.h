// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "numbers/NumberRules.h"

#include <array>
#include <optional>

// The values each field accepts, both ends included, in the order the fields are checked.
struct FieldRange
{
    Field field;
    double lowest;
    double highest;

    constexpr bool contains(double value) const { return value >= lowest && value <= highest; }
};

inline constexpr std::array<FieldRange, fieldCount> fieldRanges{{
    {Field::Duljina, 0, 5},
    {Field::Amplituda_0, 0, 10},
    {Field::Amplituda_1, 0, 10},
    {Field::Amplituda_2, 0, 10},
    {Field::Fazni_pomak_2, -360, 360},
    {Field::Fazni_pomak_3, -360, 360},
    {Field::Prostorni_pomak_2, -360, 360},
    {Field::Prostorni_pomak_3, -360, 360},
    {Field::Brzina, 1, 10},
}};

constexpr const FieldRange &rangeOf(Field field)
{
    for (const FieldRange &range : fieldRanges) {
        if (range.field == field)
            return range;
    }
    return fieldRanges.front();
}

// The first field, in the order of the check, whose text is not a number in its range; each text
// is read as the check reads it, only when its turn comes.
template <typename TextOf>
std::optional<Field> firstFieldOutOfRange(TextOf textOf, const NumberSeparators &separators)
{
    for (const FieldRange &range : fieldRanges) {
        const std::optional<double> value = StrictNumber(textOf(range.field), separators);
        if (!value || !range.contains(*value))
            return range.field;
    }
    return std::nullopt;
}
