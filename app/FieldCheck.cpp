// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldCheck.h"

#include "base/FieldRanges.h"
#include "base/WindowServices.h"
#include "text/Catalogue.h"

#include <string>
#include <string_view>

namespace {

// Checks the input fields and, for the first one that fails, shows the warning that belongs to its
// kind. CheckFields finds the field, warningOf maps it to one of the five msg functions, and these
// pass their prompt to warn, which translates it and adds this common title.
constexpr std::string_view warningTitle = "Kriva vrijednost unešena!";

void warn(WindowServices &window, std::string_view prompt)
{
    window.MsgBox(Catalogue::tr(prompt), vbExclamation, Catalogue::tr(warningTitle));
}

using Warning = void (*)(WindowServices &);

Warning warningOf(Field field)
{
    switch (field) {
    case Field::Duljina:
        return msgduljina;
    case Field::Amplituda_0:
    case Field::Amplituda_1:
    case Field::Amplituda_2:
        return msgamplituda;
    case Field::Fazni_pomak_2:
    case Field::Fazni_pomak_3:
        return msgfaznipomak;
    case Field::Prostorni_pomak_2:
    case Field::Prostorni_pomak_3:
        return msgprostornipomak;
    case Field::Brzina:
        // Leaves the switch for the return below it, which so serves the speed field and gives the
        // function a value on every path.
        break;
    }
    return msgbrzina;
}

} // namespace

void msgduljina(WindowServices &window)
{
    warn(window, "Izaberite vrijednost broja perioda između 0 i 5!");
}

void msgamplituda(WindowServices &window)
{
    warn(window, "Izaberite vrijednost amplitude između 0 i 10!");
}

void msgfaznipomak(WindowServices &window)
{
    warn(window, "Izaberite vrijednost faznog pomaka između -360 i 360!");
}

void msgprostornipomak(WindowServices &window)
{
    warn(window, "Izaberite vrijednost prostornog pomaka između -360 i 360!");
}

void msgbrzina(WindowServices &window)
{
    warn(window, "Izaberite vrijednost brzine prikaza između 1 i 10!");
}

bool CheckFields(WindowServices &window)
{
    // The texts are read from the window at each call, with the number separators of the user's
    // settings, so an edit made while the animation runs is caught at the next frame.
    const std::optional<Field> outOfRange =
        firstFieldOutOfRange([&window](Field field) { return window.Text(field); }, NumberSeparators::ofUser());
    if (outOfRange)
        warningOf(*outOfRange)(window);
    // Module1 relies on true here: it then takes the value of the parsed length without testing
    // it.
    return !outOfRange;
}
