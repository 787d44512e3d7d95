// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserBridge.h"
#include "WebWindowServices.h"
#include "app/Module1.h"
#include "base/NumberRules.h"
#include "base/OpeningState.h"
#include "options/Options.h"

// The page's address is its command line: a parameter it cannot take is said on the page, and
// nothing runs.
int main()
{
    NumberSeparators::setUser({Browser::decimalSeparator(), Browser::groupSeparator(), Browser::minusSign()});
    for (const Options::ClassicCase &classic : Options::classicCases())
        Browser::addClassicCase(std::string(classic.name).c_str(), std::string(classic.query).c_str());
    // The page fills the browser's window unless the address fixes the zoom.
    OpeningState fitted;
    fitted.zoom.fit = true;
    const Options::QueryReading reading = Options::readQuery(Browser::query(), NumberSeparators::ofUser(), fitted);
    if (!reading.error.empty()) {
        Browser::showError(reading.error);
        return 0;
    }
    WebWindowServices window(reading.opening);
    Module1 module(window);
    window.handleEventsWith(module);
    module.Main();
    return 0;
}
