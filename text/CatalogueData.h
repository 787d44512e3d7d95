// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>

// The catalogues as text/po_to_cpp.py compiles them at build time, one a language: its messages
// sorted by their key (the Croatian text, after its context and "\x04" where it has one), each
// with its forms, one for every plural form of the language.
namespace CatalogueData {

struct Message
{
    std::string_view key;
    int firstForm;
    int formCount;
};

struct Language
{
    std::string_view code; // "hr", "en"
    std::string_view name; // in the language itself
    int pluralForms;
    int (*plural)(unsigned long n);
    // The form a decimal takes: that of its digits after the point (Croatian), that of its whole
    // part (French: 1,5 période), or the last (English: 1.5 periods).
    enum class Decimals { Fraction, Whole, Last } decimals;
    std::array<std::string_view, 3> numberFormat; // decimal point, group separator, minus sign
    std::span<const Message> messages;
    const std::string_view *forms;
};

std::span<const Language> all();

} // namespace CatalogueData
