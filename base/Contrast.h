// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <algorithm>
#include <cmath>

// The contrast of two colours as the Web Content Accessibility Guidelines measure it: from 1
// (the same) to 21 (black on white).
inline double relativeLuminance(Colour colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(redOf(colour)) + 0.7152 * linear(greenOf(colour)) + 0.0722 * linear(blueOf(colour));
}

inline double contrastRatio(Colour a, Colour b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text that must be read on a fixed background: the colour scheme's where it stands out enough
// (4.5:1, what the guidelines ask of normal text), else black, as a standard scheme gives.
inline Colour readableOn(Colour scheme, Colour background)
{
    constexpr double enough = 4.5;
    return contrastRatio(scheme, background) >= enough ? scheme : Colour(0);
}
