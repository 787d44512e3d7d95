// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserBridge.h"
#include "WebWindowServices.h"
#include "app/Module1.h"
#include "numbers/NumberRules.h"
#include "base/OpeningState.h"
#include "layout/VornelikLayout.h"
#include "options/Options.h"
#include "text/Catalogue.h"

#include <string>
#include <string_view>

// The page's address is its command line: a parameter it cannot take is said on the page, and
// nothing runs.
namespace {

std::string text(std::string_view croatian)
{
    return Catalogue::tr(croatian);
}

// The page's own texts and links, in the language chosen.
void buildPageTexts()
{
    const std::string language(Catalogue::chosen());
    Browser::setPageTexts(language.c_str(), text("Izbornik").c_str(), text("Program je završen.").c_str(),
                          text("Pokreni ga ponovno").c_str(), text("Klasični slučajevi").c_str(),
                          text("Prikazi").c_str(), text("Naredbe stranice").c_str());
    for (std::string_view code : Catalogue::languages()) {
        if (code != language)
            Browser::addLanguageLink(std::string(code).c_str(), std::string(Catalogue::languageName(code)).c_str());
    }
    for (const Options::ClassicCase &classic : Options::classicCases()) {
        const std::string name = text(classic.name);
        Browser::addClassicCase(name.c_str(), std::string(classic.query).c_str());
        if (classic.withRotor)
            Browser::addClassicCaseVariant(
                Catalogue::tr("+ rotor").c_str(), Catalogue::tr("{case}, s rotorom", {{"case", name}}).c_str(),
                (std::string(classic.query) + std::string(Options::withRotorQuery)).c_str());
    }
}

} // namespace

int main()
{
    NumberSeparators::setUser({Browser::decimalSeparator(), Browser::groupSeparator(), Browser::minusSign()});
    // The page fills the browser's window unless the address fixes the zoom.
    OpeningState fitted;
    fitted.zoom.fit = true;
    // A language asked for speaks first, so that an error in the address is said in it, and writes
    // the fields' numbers in its own format.
    if (const std::string language = Options::queryLanguageOf(Browser::query()); !language.empty()) {
        Catalogue::choose(language);
        NumberSeparators::setUser(Catalogue::numberFormat());
    }
    const Options::QueryReading reading = Options::readQuery(Browser::query(), NumberSeparators::ofUser(), fitted);
    buildPageTexts();
    const bool makesAnimation = Browser::makesAnimation();
    if (!reading.error.empty()) {
        if (makesAnimation)
            Browser::animationFailed(Catalogue::tr(VornelikLayout::animationNotSaved, {{"reason", reading.spokenError}}));
        Browser::showError(reading.spokenError);
        return 0;
    }
    WebWindowServices window(reading.opening);
    Module1 module(window);
    window.handleEventsWith(module);
    if (makesAnimation) {
        window.recordPass(module);
        return 0;
    }
    module.Main();
    return 0;
}
