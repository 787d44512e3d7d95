// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogue.h"

#include "CatalogueData.h"

#include <algorithm>
#include <tuple>
#include <cctype>

namespace Catalogue {

namespace {

using CatalogueData::Language;

const Language *chosenLanguage = &CatalogueData::all().front();

const Language *languageOf(std::string_view code)
{
    for (const Language &language : CatalogueData::all()) {
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

const CatalogueData::Message *find(const Language &language, std::string_view key)
{
    const auto at = std::lower_bound(language.messages.begin(), language.messages.end(), key,
                                     [](const CatalogueData::Message &message, std::string_view wanted) {
                                         return message.key < wanted;
                                     });
    return at != language.messages.end() && at->key == key ? &*at : nullptr;
}

// The form of the message, in the chosen language where it has one, else in Croatian, else the
// key itself.
std::string_view form(std::string_view key, int index)
{
    for (const Language *language : {chosenLanguage, &CatalogueData::all().front()}) {
        if (const CatalogueData::Message *message = find(*language, key))
            return language->forms[message->firstForm + std::clamp(index, 0, message->formCount - 1)];
    }
    return key;
}

std::string filled(std::string_view text, std::initializer_list<Argument> arguments)
{
    std::string result;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            result += text;
            break;
        }
        result += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto argument = std::find_if(arguments.begin(), arguments.end(),
                                           [name](const Argument &candidate) { return candidate.name == name; });
        result += argument != arguments.end() ? std::string_view(argument->value) : text.substr(open, close - open + 1);
        text.remove_prefix(close + 1);
    }
    return result;
}

// The plural form of a number as written: a whole number by the language's rule; a decimal by
// the same rule on its digits after the point or before it, or the last form, as the language says.
int pluralForm(const Language &language, std::string_view count)
{
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // The last run of digits that ends before `end`: [start, end) of it.
    const auto lastDigits = [&](std::size_t end) {
        while (end > 0 && !isDigit(count[end - 1]))
            --end;
        std::size_t start = end;
        while (start > 0 && isDigit(count[start - 1]))
            --start;
        return std::pair{start, end};
    };
    auto [start, end] = lastDigits(count.size());
    const bool decimal = start > 0 && count.substr(0, start).find_first_of("0123456789") != std::string_view::npos;
    if (decimal && language.decimals == Language::Decimals::Last)
        return language.pluralForms - 1;
    if (decimal && language.decimals == Language::Decimals::Whole)
        std::tie(start, end) = lastDigits(start);
    // Enough of the last digits for any rule, which looks at the last two or three.
    std::string_view digits = count.substr(start, end - start);
    if (digits.size() > 9)
        digits.remove_prefix(digits.size() - 9);
    unsigned long n = 0;
    for (char digit : digits)
        n = n * 10 + unsigned(digit - '0');
    return language.plural(n);
}

} // namespace

std::vector<std::string_view> languages()
{
    std::vector<std::string_view> codes;
    for (const Language &language : CatalogueData::all())
        codes.push_back(language.code);
    return codes;
}

std::string_view languageName(std::string_view code)
{
    const Language *language = languageOf(code);
    return language ? language->name : std::string_view();
}

bool choose(std::string_view code)
{
    const Language *language = languageOf(code);
    if (!language)
        return false;
    chosenLanguage = language;
    return true;
}

NumberSeparators numberFormatOf(std::string_view code)
{
    const Language *language = languageOf(code);
    const auto &format = (language ? language : chosenLanguage)->numberFormat;
    return {std::string(format[0]), std::string(format[1]), std::string(format[2])};
}

std::string_view chosen()
{
    return chosenLanguage->code;
}

NumberSeparators numberFormat()
{
    return numberFormatOf(chosenLanguage->code);
}

std::string tr(std::string_view croatian, std::initializer_list<Argument> arguments)
{
    return filled(form(croatian, 0), arguments);
}

std::string trCounted(std::string_view croatian, const std::string &count, std::initializer_list<Argument> arguments)
{
    std::string text = filled(form(croatian, pluralForm(*chosenLanguage, count)), arguments);
    return filled(text, {{"count", count}});
}

bool isKnown(std::string_view croatian)
{
    return find(CatalogueData::all().front(), croatian) != nullptr;
}

} // namespace Catalogue
