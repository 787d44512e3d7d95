// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Projector.h"

#include <utility>

namespace Projector {

namespace {

bool on = false;

// &H00BBGGRR: the peach background, phase 3's red and the orange footer, each with what stands
// for it on white. The others read at 4.5:1 or better on white as they are; the title behind the
// graph is meant to be faint, and stays so.
constexpr std::pair<Colour, Colour> replaced[] = {
    {0x00C0E0FF, 0x00FFFFFF},
    {0x000000FF, 0x000000C0}, // 6.5:1
    {0x000080FF, 0x000053A6}, // 5.4:1
};

} // namespace

bool isOn()
{
    return on;
}

void setOn(bool projector)
{
    on = projector;
}

Colour shown(Colour colour)
{
    if (!on)
        return colour;
    for (const auto &[normal, projected] : replaced) {
        if (colour == normal)
            return projected;
    }
    return colour;
}

int thickness(int zoomThickness)
{
    return on ? 2 * zoomThickness : zoomThickness;
}

} // namespace Projector
