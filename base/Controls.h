// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The controls that the logic reads or changes at run time, and the control arrays they belong to.

enum class Field {
    Duljina,
    Amplituda_0,
    Amplituda_1,
    Amplituda_2,
    Fazni_pomak_2,
    Fazni_pomak_3,
    Prostorni_pomak_2,
    Prostorni_pomak_3,
    Brzina,
};
inline constexpr int fieldCount = 9;

enum class Label {
    Label7_6,
    Label7_7,
    Label7_8,
    Label7_9,
    Label7_10,
    Label7_11,
};
inline constexpr int labelCount = 6;

enum class FieldArray { Amplituda };
enum class LabelArray { Label7 };

// Elements of a control array by their index: Amplituda(0..2), Label7(6..11).
constexpr Field Item(FieldArray, int index)
{
    return Field(int(Field::Amplituda_0) + index);
}

constexpr Label Item(LabelArray, int index)
{
    return Label(index - 6);
}
