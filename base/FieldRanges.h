#pragma once

#include "Controls.h"

#include <array>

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
