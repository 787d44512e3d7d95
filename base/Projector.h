// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

// The projector profile, for a washed-out projector in a bright hall: the picture and the window
// on white, the colours too light for it darkened to 4.5:1 or better against white (but the
// faint title behind the graph, which stays a watermark), and every line and dot twice as thick
// as the zoom makes it.
// A front-end switches it for the whole program, as it does the user's number format; the
// picture is drawn anew when it changes.
namespace Projector {

bool isOn();
void setOn(bool on);

// A colour of the picture or of a caption as it shows: itself, or with the projector on, the
// colour that stands in its place.
Colour shown(Colour colour);

// The thickness of a line, in device pixels, for the thickness the zoom gives.
int thickness(int zoomThickness);

} // namespace Projector
