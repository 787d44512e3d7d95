// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame/ViewLayer.h"
#include "analysis/Rotor.h"
#include "base/FieldTexts.h"
#include "base/Geometry.h"
#include "base/ViewSwitches.h"

#include <string>

// The picture as SVG, for print and slides. The drawing keeps no record, so the pass is drawn
// again, from its first frame to `frames` frames, with the fields as they are, through a window
// that records what each frame draws: lines as paths, the locus's dots as small circles; what a
// frame erases is left out. Over it, the fixed lines, the views as the last frame shows them
// (the rotor as it has run) and every caption that shows, as text in the window's fonts.
// One unit is a pixel at zoom 1 (15 twips); the picture is `pictureTwips` of the client area.
struct SvgRequest
{
    FieldTexts texts;
    int frames = 0;
    ViewSwitches views;
    Views::ViewBoxes boxes;
    Rotor::State rotor;
    Rect pictureTwips;
    ReferenceFrames::Trace trace = {}; // the pass so far, as the reference frames draw it
};
std::string svgPicture(const SvgRequest &request);
