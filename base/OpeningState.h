// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "FieldTexts.h"
#include "ViewSwitches.h"
#include "Zoom.h"

#include <array>
#include <optional>
#include <string>

// What the window shows when it opens, beyond its layout: asked for on the command line.
struct OpeningState
{
    ZoomRequest zoom;
    // A field's text in place of its start text.
    std::array<std::optional<std::string>, fieldCount> fieldTexts{};
    // Start is pressed as soon as the window is shown.
    bool start = false;
    // The views shown from the start.
    ViewSwitches views;
    // The projector profile.
    bool projector = false;
    // Opened paused at this angle of the first pass, in degrees, where one is asked for.
    std::optional<double> angle;
    // The language asked for by its code; empty for the program's own, in the user's number format.
    std::string language;
};

// The texts the fields open with: the start texts, or those asked for.
inline FieldTexts openingTexts(const OpeningState &opening)
{
    FieldTexts texts = fieldStartTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (opening.fieldTexts[i])
            texts[i] = *opening.fieldTexts[i];
    }
    return texts;
}
