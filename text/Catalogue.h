// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/NumberRules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Every text the program shows or says, in the language chosen: Croatian, the program's own and
// the default, or another that a catalogue (text/LANGUAGE.po) translates it into. A message is
// found by its Croatian text; it is a whole sentence, its numbers and names put in by name
// ("{radius}").
namespace Catalogue {

// The languages there are catalogues for, by their codes, Croatian first.
std::vector<std::string_view> languages();
// A language's name in itself ("Hrvatski", "English"); empty for one there is none of.
std::string_view languageName(std::string_view code);

// Chooses the language by its code; false, and nothing changed, for one there is no catalogue of.
bool choose(std::string_view code);
std::string_view chosen();
// How the chosen language, or the one of the code, writes numbers.
NumberSeparators numberFormat();
NumberSeparators numberFormatOf(std::string_view code);

struct Argument
{
    std::string_view name;
    std::string value;
};

// The message in the chosen language, its placeholders filled in.
std::string tr(std::string_view croatian, std::initializer_list<Argument> arguments = {});
// A message that counts: the form the language's plural rule gives the number written as
// `count` ("2", "2,5"), which stands in it as {count}. Decimals count too.
std::string trCounted(std::string_view croatian, const std::string &count, std::initializer_list<Argument> arguments = {});

// Whether the catalogue of the program's own language holds the message: every text the
// program shows must be there, so that every other catalogue can translate it.
bool isKnown(std::string_view croatian);

} // namespace Catalogue
