// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "WindingLayout.h"

// The pole pairs a machine the cross-section shows may have.
inline constexpr int fewestPolePairs = 1;
inline constexpr int mostPolePairs = 4;

// How the reference frames view's d-q frame turns: with the field's synchronous speed forward or
// backward, with the rotor while it runs, or not at all (α-β alone).
enum class FrameSpeed { Forward, Backward, Rotor, Zero };

// The views that show why the field turns, each drawn over the specified drawing when on.
struct ViewSwitches
{
    bool components = false;   // the direct and inverse components, in the diagram
    bool wave = false;         // the MMF wave along the air gap, beside the picture
    bool crossSection = false; // the machine in cross-section, beside the picture
    bool rotor = false;        // a cage rotor in the cross-section's bore, its torque and speed below it
    int polePairs = 1;         // of the machine the cross-section shows
    WindingLayout winding = {}; // of its stator, which the wave and the cross-section show
    int harmonicAlone = 0;      // with a winding in slots, a space harmonic the wave shows alone; 0 for all
    bool frames = false;        // the resultant in the α-β and d-q frames, in the diagram and beside the picture
    FrameSpeed frameSpeed = FrameSpeed::Forward;

    bool any() const { return components || wave || crossSection || rotor || frames; }
    friend constexpr bool operator==(ViewSwitches, ViewSwitches) = default;
};

namespace Views {

// The colours of the components view, &H00BBGGRR: apart from the three phases and black, and at
// least 4.5:1 against the window's background, but for the faint path of the direct component.
inline constexpr Colour directColour = 0x00A00080;  // purple
inline constexpr Colour inverseColour = 0x000048A0; // brown-orange
inline constexpr Colour directPathColour = 0x00D78CBE;

// The wave view's box at zoom 1, in twips, from the top: the strip that holds its caption, the
// curves, and the row of the axis's degrees. One degree of the gap is 15 twips (a pixel) wide,
// between margins wide enough for the degrees' labels, centred under the axis's ends.
inline constexpr int waveCaptionHeight = 300;
inline constexpr int waveCurvesHeight = 3000;
inline constexpr int waveDegreesHeight = 252;
inline constexpr int waveSideMargin = 300;
inline constexpr int gapDegreeTwips = 15;
// With a winding in slots, the strip of its space harmonics under the wave's degrees, from the
// top: a title; a stem for each harmonic 1 … 25 as high as its share of the fundamental, with the
// sense it turns in above it; the numbers of those that matter; the winding's factors, a row each.
inline constexpr int harmonicTitleHeight = 300;
inline constexpr int harmonicStemsHeight = 1050;
inline constexpr int harmonicNumbersHeight = 252;
inline constexpr int harmonicTableHeight = 4 * 240 + 90;
inline constexpr int harmonicStripHeight =
    harmonicTitleHeight + harmonicStemsHeight + harmonicNumbersHeight + harmonicTableHeight;
inline constexpr int harmonicStemPitch = 360 * gapDegreeTwips / 25; // from one harmonic's stem to the next

// The cross-section's box at zoom 1, in twips: the machine in a square, its stator's poles named
// round it, and a strip below for the synchronous speed's caption.
inline constexpr int crossSectionSide = 5100;
inline constexpr int crossSectionCaptionHeight = 300;
// Its iron and its arrows.
inline constexpr Colour ironColour = 0x00C8C8C8;
inline constexpr Colour arrowColour = 0x00303030;

// Below the cross-section while the rotor turns in it, in twips at zoom 1: the strip of the
// rotor's speed and slip, then the torque-speed panel: its title, the curves beside their legend,
// and the row of the speeds under the curves.
inline constexpr int rotorCaptionHeight = 300;
inline constexpr int torqueTitleHeight = 300;
inline constexpr int torqueCurvesHeight = 1800;
inline constexpr int torqueSpeedsHeight = 300;
inline constexpr int torqueSideMargin = 300;
inline constexpr int torqueCurvesWidth = 2800;
// The rotor's cage and mark.
inline constexpr Colour rotorColour = 0x00606000; // dark teal: 5.9:1 on the background

// The reference frames' panel at zoom 1, in twips, from the top: F_α and F_β, F_d and F_q, each on
// the diagram's MMF scale with its caption's strip above it; then i₀ on the current graph's
// scale, 100 twips an ampere, room for ±10. Its curves span the pass as the current graph does,
// as wide as the wave's axis.
inline constexpr int framesCaptionHeight = 300;
inline constexpr int framesMmfHeight = 1200;
inline constexpr int framesZeroHeight = 2000;
inline constexpr int framesHeight = 3 * framesCaptionHeight + 2 * framesMmfHeight + framesZeroHeight + 60;
// The axes α and β in the diagram, d and q turning with the frame, and their curves: α's and d's
// colour for the first of each pair, β's and q's for the second; 4.5:1 or better on the background.
inline constexpr Colour alphaBetaAxisColour = 0x00707070;
inline constexpr Colour firstAxisColour = 0x00006060;  // d, F_α, F_d: dark olive
inline constexpr Colour secondAxisColour = 0x00703070; // q, F_β, F_q: plum
inline constexpr Colour plotFrameColour = ironColour;   // round each of the panel's plots, faint

} // namespace Views
