// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandStatus.h"

#include "frame/ViewLayer.h"
#include "layout/VornelikLayout.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <cmath>

namespace CommandStatus {

namespace {

// Builds, in the chosen language, the short sentences that tell what a command did. Nothing here
// speaks or keeps state: each function returns its text, and callers such as Module1 hand it on to
// be announced. Whole sentences go through the catalogue with named places for their values, and a
// view's own caption is translated before it is put into one.
std::string switched(const char *caption, bool on)
{
    return Catalogue::tr(on ? "{view}: uključeno" : "{view}: isključeno", {{"view", Catalogue::tr(caption)}});
}

} // namespace

std::string views(ViewSwitches before, ViewSwitches after)
{
    // Every view that changed: the rotor takes the cross-section with it.
    std::string said;
    // Puts "; " between changes but not before the first, so said stays empty where nothing
    // changed.
    const auto add = [&said](const std::string &status) { said += (said.empty() ? "" : "; ") + status; };
    for (const VornelikLayout::ViewSwitchSpec &entry : VornelikLayout::viewSwitches()) {
        const bool on = isShown(after, entry.view);
        if (on != isShown(before, entry.view))
            add(switched(entry.caption, on));
    }
    if (after.polePairs != before.polePairs)
        add(Views::polePairsChoice(after.polePairs));
    if (after.winding != before.winding) {
        // An unset winding is told as 0 slots with no coil pitch; a set one gives both, joined by
        // a comma as one item of the list.
        add(!after.winding.isSet() ? Views::windingSlotsChoice(0)
                                   : Views::windingSlotsChoice(after.winding.q) + ", "
                + Views::coilPitchChoice(after.winding.pitch, after.winding.fullPitch()));
    }
    if (after.harmonicAlone != before.harmonicAlone)
        add(Views::harmonicAloneChoice(after.harmonicAlone));
    if (after.frameSpeed != before.frameSpeed)
        add(Views::frameSpeedChoice(after.frameSpeed));
    return said;
}

std::string paused(bool paused)
{
    return Catalogue::tr(paused ? "Animacija pauzirana" : "Animacija nastavljena");
}

std::string stepped(double angle)
{
    // Rounded to a whole number first, as to_string on a double would write six decimals: 12 would
    // read 12.000000.
    return Catalogue::tr("Korak: {angle}°", {{"angle", std::to_string(std::lround(angle))}});
}

std::string steppedBack(double angle)
{
    return Catalogue::tr("Korak natrag: {angle}°", {{"angle", std::to_string(std::lround(angle))}});
}

std::string wentTo(double angle)
{
    return Catalogue::tr("Kut: {angle}°", {{"angle", std::to_string(std::lround(angle))}});
}

std::string pushed(const Rotor::Reading &reading)
{
    // The number is written in the format of the catalogue's language, like the words round it.
    return Catalogue::tr("Rotor gurnut: n = {n} min⁻¹",
                         {{"n", NumberText(reading.revolutions, Catalogue::numberFormat())}});
}

std::string projector(bool on)
{
    return switched(VornelikLayout::projectorCaption, on);
}

std::string animationSaved()
{
    return Catalogue::tr("Animacija spremljena");
}

} // namespace CommandStatus
