// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VornelikLayout.h"

#include <algorithm>
#include <iterator>

namespace VornelikLayout {

namespace {

// Holds the form's layout as constant tables and answers questions about them. The accessors at
// the end hand the tables out as spans, so front-ends loop over rows instead of knowing single
// controls. Small constexpr helpers work out the rectangles of panel labels from the sizes in
// Views, stacking each strip under the one before, so a changed size moves what lies below it.
// Lookups go by enumerator, and showWithin and setShown use the view table to keep a nested view
// from being on without its host.
constexpr Font captionFont{"Comic Sans MS", 9.0, true};
constexpr Font headingFont{"Comic Sans MS", 12.0, true};
constexpr Font phaseLabelFont{"Comic Sans MS", 7.8};
constexpr Font faintTitleFont{"Comic Sans MS", 24.0};
constexpr Font footerFont{"Courier New", 9.0, false, true};

// Colours have blue in the high byte and red in the low one, 0x00BBGGRR, so 0x00FF0000 is blue and
// 0x000000FF is red.
constexpr Colour green = 0x00008000;
constexpr Colour blue = 0x00FF0000;
constexpr Colour red = 0x000000FF;

constexpr auto centred = Alignment::Centred;
constexpr auto leftAligned = Alignment::TopLeft;
constexpr auto centredAtTop = Alignment::TopCentred;

// Takes a width and a height, not a second corner; the lines use from() below, which takes both
// end points.
constexpr Rect at(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

constexpr Segment from(int x1, int y1, int x2, int y2)
{
    return {{x1, y1}, {x2, y2}};
}

// The two widths share a right edge: 2640 + 492 and 2760 + 372 both give 3132. Keep that sum when
// a field is widened. The names are matched as text by the tab order further down.
const FieldSpec fieldTable[] = {
    {Field::Duljina, "Duljina", at(2640, 960, 492, 288)},
    {Field::Amplituda_0, "Amplituda(0)", at(2760, 1680, 372, 288)},
    {Field::Amplituda_1, "Amplituda(1)", at(2760, 2280, 372, 288)},
    {Field::Amplituda_2, "Amplituda(2)", at(2760, 3000, 372, 288)},
    {Field::Fazni_pomak_2, "Fazni_pomak_2", at(2640, 3840, 492, 288)},
    {Field::Fazni_pomak_3, "Fazni_pomak_3", at(2640, 4680, 492, 288)},
    {Field::Prostorni_pomak_2, "Prostorni_pomak_2", at(2640, 5520, 492, 288)},
    {Field::Prostorni_pomak_3, "Prostorni_pomak_3", at(2640, 6360, 492, 288)},
    {Field::Brzina, "Brzina", at(2760, 7200, 372, 288)},
};

// A label of the wave's axis, centred under the axis at so many degrees of the gap.
constexpr Rect underWaveAxis(int degrees)
{
    // Two margins less 120, so that the label at 0 degrees, half of it left of the axis, still
    // begins 60 twips inside the panel: margin - (margin - 60).
    constexpr int width = 2 * Views::waveSideMargin - 120;
    return at(Views::waveSideMargin + degrees * Views::gapDegreeTwips - width / 2,
              Views::waveCaptionHeight + Views::waveCurvesHeight, width, Views::waveDegreesHeight);
}

// Under the cross-section, while the rotor turns in it: where the torque-speed panel begins.
constexpr int torqueTop = Views::crossSectionSide + Views::crossSectionCaptionHeight + Views::rotorCaptionHeight;
// The speed labels, the legend and the letter at the torque axis all measure from here, so a
// taller title shifts them together.
constexpr int torqueCurvesTop = torqueTop + Views::torqueTitleHeight;
// A label of the torque-speed panel's speed axis, centred under the axis at a share of its width.
constexpr Rect underSpeedAxis(int eighths)
{
    // Eighths 0, 4 and 8 give the left end, the middle and the right end of the axis. The product
    // is taken before the division by 8, so whole-number rounding costs less than one twip.
    constexpr int width = 600;
    return at(Views::torqueSideMargin + Views::torqueCurvesWidth * eighths / 8 - width / 2,
              torqueCurvesTop + Views::torqueCurvesHeight, width, Views::torqueSpeedsHeight);
}
// The legend of its curves, beside them.
constexpr Rect torqueLegend(int row)
{
    // The legend begins 150 twips right of the curves and takes what is left up to the
    // cross-section's side, so wider curves narrow it. Rows are 300 apart and 252 high: row 2
    // begins 750 below the top of the curves, with 48 free between rows.
    constexpr int left = Views::torqueSideMargin + Views::torqueCurvesWidth + 150;
    return at(left, torqueCurvesTop + 150 + 300 * row, Views::crossSectionSide - left, 252);
}

// The harmonics' strip under the wave's degrees, and its rows.
constexpr int harmonicStripTop = Views::waveCaptionHeight + Views::waveCurvesHeight + Views::waveDegreesHeight;
// Title, stems, numbers and table follow one another downwards, each top being the previous top
// plus that strip's height; the table gets 90 twips more as a gap.
constexpr int harmonicNumbersTop = harmonicStripTop + Views::harmonicTitleHeight + Views::harmonicStemsHeight;
constexpr int harmonicTableTop = harmonicNumbersTop + Views::harmonicNumbersHeight + 90;
// A harmonic's number, centred under its stem.
constexpr ViewLabelSpec harmonicNumber(const char *name, int harmonic)
{
    // The place follows the harmonic's order, not its position in the table: 1 stands at the
    // margin, 5 four pitches further and 25 at twenty-four, so absent orders leave their gaps. The
    // box is one pitch wide, which centres the number in its slot.
    return {name, ViewOf::Wave,
            at(Views::waveSideMargin + (harmonic - 1) * Views::harmonicStemPitch, harmonicNumbersTop,
               Views::harmonicStemPitch, Views::harmonicNumbersHeight),
            "{nu}", 0, centredAtTop, true, harmonic};
}
// A column of the factors' table: the harmonic, then its distribution, pitch and winding factors.
constexpr int factorsHeaderWidth = 800, factorsColumnWidth = 920;
// Here the place follows the column, not the harmonic: harmonic 7 in column 2 begins 800 + 2 * 920
// = 2640 twips from the margin. The four lines of text must keep the order and height of the
// header label Faktori_namota, 4 * 240, or the values stand beside the wrong names.
constexpr ViewLabelSpec factorsColumn(const char *name, int column, int harmonic)
{
    return {name, ViewOf::Wave,
            at(Views::waveSideMargin + factorsHeaderWidth + column * factorsColumnWidth, harmonicTableTop,
               factorsColumnWidth, 4 * 240),
            "{nu}\n{kd}\n{kp}\n{kw}", 0, Alignment::TopLeft, true, harmonic};
}

// A caption of the reference frames' panel, in the strip over its curves of that row, at a left
// and width from the curves' left edge.
constexpr ViewLabelSpec framesCaption(const char *name, int row, int left, int width, const char *caption,
                                      Colour colour)
{
    // Each row is a caption strip followed by its curves, so row 0 begins at the top and the next
    // begins after one strip and one set of curves.
    const int top = row * (Views::framesCaptionHeight + Views::framesMmfHeight);
    return {name, ViewOf::Frames, at(Views::waveSideMargin + left, top, width, Views::framesCaptionHeight), caption,
            colour, Alignment::TopLeft};
}

// The Components rows have offsets on the scale of the form's own labels, while the rows of the
// other views count from 0 at the top left. The Rotor rows count from the cross-section's corner
// and begin under its caption, since the rotor is shown within that view. Names in braces, such as
// {count}, stand for values that the table does not hold, so keep them when a caption is reworded.
const ViewLabelSpec viewLabelTable[] = {
    {"Legenda(0)", ViewOf::Components, at(9480, 7260, 1812, 252), "direktna komponenta", Views::directColour,
     Alignment::TopLeft},
    {"Legenda(1)", ViewOf::Components, at(9480, 7530, 1812, 252), "inverzna komponenta", Views::inverseColour,
     Alignment::TopLeft},
    {"Naslov_vala", ViewOf::Wave, at(Views::waveSideMargin, 0, 360 * Views::gapDegreeTwips, Views::waveCaptionHeight),
     "Val protjecanja u zračnom rasporu", 0, Alignment::TopLeft},
    {"Kut_vala(0)", ViewOf::Wave, underWaveAxis(0), "0°", 0, centredAtTop},
    {"Kut_vala(1)", ViewOf::Wave, underWaveAxis(90), "90°", 0, centredAtTop},
    {"Kut_vala(2)", ViewOf::Wave, underWaveAxis(180), "180°", 0, centredAtTop},
    {"Kut_vala(3)", ViewOf::Wave, underWaveAxis(270), "270°", 0, centredAtTop},
    {"Kut_vala(4)", ViewOf::Wave, underWaveAxis(360), "360°", 0, centredAtTop},
    {"Napomena_vala", ViewOf::Wave,
     at(Views::waveSideMargin + 180 * Views::gapDegreeTwips, 0, 180 * Views::gapDegreeTwips, Views::waveCaptionHeight),
     "Jedan okretaj stroja: {count} perioda", 0, Alignment::RightCentred},
    {"Naslov_harmonika", ViewOf::Wave,
     at(Views::waveSideMargin, harmonicStripTop, 360 * Views::gapDegreeTwips, Views::harmonicTitleHeight),
     "Prostorni harmonici zbroja, |F_ν| / |F₁|: ← unatrag, → naprijed, brzinom 1/ν", 0, Alignment::TopLeft, true},
    harmonicNumber("Harmonik(1)", 1),
    harmonicNumber("Harmonik(5)", 5),
    harmonicNumber("Harmonik(7)", 7),
    harmonicNumber("Harmonik(11)", 11),
    harmonicNumber("Harmonik(13)", 13),
    harmonicNumber("Harmonik(17)", 17),
    harmonicNumber("Harmonik(19)", 19),
    harmonicNumber("Harmonik(23)", 23),
    harmonicNumber("Harmonik(25)", 25),
    {"Faktori_namota", ViewOf::Wave, at(Views::waveSideMargin, harmonicTableTop, factorsHeaderWidth, 4 * 240),
     "ν\nk_d\nk_p\nk_w", 0, Alignment::TopLeft, true},
    factorsColumn("Faktori_namota(1)", 0, 1),
    factorsColumn("Faktori_namota(5)", 1, 5),
    factorsColumn("Faktori_namota(7)", 2, 7),
    factorsColumn("Faktori_namota(11)", 3, 11),
    factorsColumn("Faktori_namota(13)", 4, 13),
    {"Brzina_polja", ViewOf::CrossSection,
     at(0, Views::crossSectionSide, Views::crossSectionSide, Views::crossSectionCaptionHeight),
     "n = {speed} min⁻¹ pri 50 Hz, {speed60} min⁻¹ pri 60 Hz", 0, centredAtTop},
    {"Brzina_rotora", ViewOf::Rotor,
     at(0, Views::crossSectionSide + Views::crossSectionCaptionHeight, Views::crossSectionSide,
        Views::rotorCaptionHeight),
     "Rotor: n = {n} min⁻¹, s = {slip} %", Views::rotorColour, centredAtTop},
    {"Naslov_momenta", ViewOf::Rotor, at(0, torqueTop, Views::crossSectionSide, Views::torqueTitleHeight),
     "Moment i brzina (ilustrativno, vrijeme usporeno)", 0, centredAtTop},
    {"Os_momenta", ViewOf::Rotor,
     at(Views::torqueSideMargin + Views::torqueCurvesWidth / 2 + 60, torqueCurvesTop, 300, 252), "M", 0,
     Alignment::TopLeft},
    {"Brzina_momenta(0)", ViewOf::Rotor, underSpeedAxis(0), "−nₛ", 0, centredAtTop},
    {"Brzina_momenta(1)", ViewOf::Rotor, underSpeedAxis(4), "0", 0, centredAtTop},
    {"Brzina_momenta(2)", ViewOf::Rotor, underSpeedAxis(8), "nₛ", 0, centredAtTop},
    {"Legenda_momenta(0)", ViewOf::Rotor, torqueLegend(0), "direktna komponenta", Views::directColour,
     Alignment::TopLeft},
    {"Legenda_momenta(1)", ViewOf::Rotor, torqueLegend(1), "inverzna komponenta", Views::inverseColour,
     Alignment::TopLeft},
    {"Legenda_momenta(2)", ViewOf::Rotor, torqueLegend(2), "zbroj", 0, Alignment::TopLeft},
    framesCaption("Okvir_alfa_beta", 0, 0, 2700, "α-β: stator", 0),
    framesCaption("F_alfa", 0, 2800, 1200, "F_α", Views::firstAxisColour),
    framesCaption("F_beta", 0, 4100, 1200, "F_β", Views::secondAxisColour),
    framesCaption("Okvir_d_q", 1, 0, 2700, "d-q: okvir koji se vrti", 0),
    framesCaption("F_d", 1, 2800, 1200, "F_d", Views::firstAxisColour),
    framesCaption("F_q", 1, 4100, 1200, "F_q", Views::secondAxisColour),
    framesCaption("Nulta_komponenta", 2, 0, 5400, "i₀ = (i₁ + i₂ + i₃)/3, u mjerilu grafa struja", 0),
};

// Go by the field in the row, not by the number in the name: Label2(2) captions Amplituda_1 and
// Label2(1) captions Amplituda_2, and Label3(3) and Label3(2) are crossed the same way. The Label7
// rows have an empty caption and carry a Label id instead; their green, blue and red repeat in the
// same order for the three at the graph and the three at the diagram.
const LabelSpec labelTable[] = {
    {"Label1", at(720, 840, 1812, 492), "Duljina grafa u periodama (0-5)", captionFont, centredAtTop, {}, true,
     Field::Duljina, {}},
    {"Label2(0)", at(840, 1680, 1572, 252), "Amplituda faze 1", captionFont, centredAtTop, {}, true,
     Field::Amplituda_0, {}},
    {"Label2(2)", at(840, 2280, 1572, 372), "Amplituda faze 2", captionFont, centredAtTop, {}, true,
     Field::Amplituda_1, {}},
    {"Label2(1)", at(840, 3000, 1572, 372), "Amplituda faze 3", captionFont, centredAtTop, {}, true,
     Field::Amplituda_2, {}},
    {"Label3(0)", at(840, 3720, 1452, 492), "Fazni pomak faze 2", captionFont, centredAtTop, {}, true,
     Field::Fazni_pomak_2, {}},
    {"Label3(1)", at(840, 4560, 1452, 492), "Fazni pomak faze 3", captionFont, centredAtTop, {}, true,
     Field::Fazni_pomak_3, {}},
    {"Label3(3)", at(840, 5400, 1572, 492), "Prostorni pomak faze 2", captionFont, centredAtTop, {}, true,
     Field::Prostorni_pomak_2, {}},
    {"Label3(2)", at(840, 6240, 1572, 492), "Prostorni pomak faze 3", captionFont, centredAtTop, {}, true,
     Field::Prostorni_pomak_3, {}},
    {"Label5", at(840, 7080, 1572, 492), "Brzina prikaza (1-5)", captionFont, centredAtTop, {}, true,
     Field::Brzina, {}},

    {"Label4(0)", at(5280, 120, 4932, 372), "Vremenska promjena struja sve tri faze", headingFont, leftAligned, {},
     true, {}, {}, LabelSpec::Reading::Heading},
    {"Label4(1)", at(5640, 3120, 2892, 372), "Rezultantno vornelik", headingFont, leftAligned, {}, true, {}, {}},
    {"Label4(3)", at(960, 0, 1812, 372), "Unos podataka", headingFont, leftAligned, {}, true, {}, {},
     LabelSpec::Reading::Heading},
    {"Label4(4)", at(4440, 0, 132, 372), "I", headingFont, leftAligned, {}, true, {}, {}},
    {"Label4(5)", at(10920, 2160, 252, 372), "wt", headingFont, leftAligned, {}, true, {}, {}},

    {"Label7(6)", at(4920, 720, 732, 252), "", phaseLabelFont, centredAtTop, green, true, {}, Label::Label7_6},
    {"Label7(7)", at(5880, 720, 732, 252), "", phaseLabelFont, centredAtTop, blue, true, {}, Label::Label7_7},
    {"Label7(8)", at(6840, 720, 732, 252), "", phaseLabelFont, centredAtTop, red, true, {}, Label::Label7_8},
    {"Label7(9)", at(6600, 3600, 732, 252), "", phaseLabelFont, centredAtTop, green, true, {}, Label::Label7_9},
    {"Label7(10)", at(4440, 8160, 732, 252), "", phaseLabelFont, centredAtTop, blue, true, {}, Label::Label7_10},
    {"Label7(11)", at(8760, 8160, 732, 252), "", phaseLabelFont, centredAtTop, red, true, {}, Label::Label7_11},

    {"Label9(0)", at(4800, 1320, 6492, 1572), "Okretno protjecanje", faintTitleFont, centred, 0x00CCEEEF, false,
     {}, {}, LabelSpec::Reading::Decoration},
    {"Label9(1)", at(120, 8160, 3972, 252), "Vornelik - električni strojevi", footerFont, centredAtTop, 0x000080FF,
     false, {}, {}},
};

// Each row brings its own handler. The lambdas capture nothing and get the form as an argument, so
// the table needs no form to exist when it is built. The 0 passed to Start_Click is the index in
// the name Start(0).
const ButtonSpec buttonTable[] = {
    {"Start(0)", at(9840, 4320, 1212, 492), "Start", [](FormEvents &form) { form.Start_Click(0); }},
    {"Stop", at(9840, 5160, 1212, 492), "Stop", [](FormEvents &form) { form.Stop_Click(); }},
    {"Exit", at(9840, 6000, 1212, 492), "Exit", [](FormEvents &form) { form.Exit_Click(); }},
};

// The graph's axes, each with a two-stroke arrowhead that reaches 240 twips back and 40 to the
// side. The upright axis stands at 4656, the same number as FrameGeometry::graphX, but written out
// here: moving the graph means changing both.
const LineSpec lineTable[] = {
    {"Line1(0)", from(4656, 120, 4656, 3360)},
    {"Line2(0)", from(4656, 2004, 11156, 2004)},
    {"Line4(0)", from(4660, 120, 4620, 360)},
    {"Line5(0)", from(4656, 120, 4696, 360)},
    {"Line6(0)", from(11160, 2004, 10920, 2044)},
    {"Line7(0)", from(11160, 1996, 10920, 1956)},
    {"Line3", from(-10, -10, 2, 2)},
};

// The same three actions as the buttons, through the form's separate menu handlers.
const MenuItemSpec menuTable[] = {
    {"mnuStart", "Start", [](FormEvents &form) { form.mnuStart_Click(); }},
    {"mnuStop", "Stop", [](FormEvents &form) { form.mnuStop_Click(); }},
    {"mnuExit", "Exit", [](FormEvents &form) { form.mnuExit_Click(); }},
};

// The nine fields in table order, then the three buttons. These are plain strings that repeat
// names from the tables above, so the compiler does not notice when a control is renamed in one
// place only.
const char *const tabTable[] = {
    "Duljina", "Amplituda(0)", "Amplituda(1)", "Amplituda(2)", "Fazni_pomak_2", "Fazni_pomak_3",
    "Prostorni_pomak_2", "Prostorni_pomak_3", "Brzina", "Start(0)", "Stop", "Exit",
};

// One row for each view; viewSwitch relies on finding it. The number is the function key that the
// help text also names, F2 for 2, so change them together. The row order is also the order in
// which Panels builds and draws its panels. A last entry names the host view; only the rotor has
// one.
const ViewSwitchSpec viewSwitchTable[] = {
    {ViewOf::Components, "Direktna i inverzna komponenta", 2, "komponente",
     "Show the direct and inverse components of the resultant, turning opposite ways, in the diagram; F2 "
     "turns them on and off in the window."},
    {ViewOf::Wave, "Val protjecanja u zračnom rasporu", 3, "val",
     "Show the MMF wave along the air gap over one pole pair, beside the picture; F3 turns it on and off in the "
     "window."},
    {ViewOf::CrossSection, "Presjek stroja", 4, "presjek",
     "Show the machine in cross-section beside the picture: the coils with their currents, the field across "
     "the air gap and the stator's poles; F4 turns it on and off in the window."},
    {ViewOf::Rotor, "Rotor (kavezni)", 5, "rotor",
     "Show a cage rotor turning in the cross-section's bore, which it turns on, and its torque-speed curves "
     "under it: the torque of each rotating component and their sum, with the rotor's speed; F5 turns it on and "
     "off in the window, F9 and F10 push it.",
     ViewOf::CrossSection},
    {ViewOf::Frames, "Referentni okviri", 12, "okviri",
     "Show the resultant in the frames a drive's controller uses: in the diagram the stator's alpha and beta "
     "axes and the d and q axes turning with the frame, with the resultant's projections on them; beside the "
     "picture F_alpha and F_beta, F_d and F_q and the zero sequence i0 as the pass runs; F12 turns it on and off "
     "in the window, --okvir chooses the frame's speed."},
};

// Each FrameSpeed needs a row here, because frameSpeed returns a reference to it and has no answer
// for a missing one.
const FrameSpeedSpec frameSpeedTable[] = {
    {FrameSpeed::Forward, "sinkrono naprijed", "naprijed"},
    {FrameSpeed::Backward, "sinkrono natrag", "natrag"},
    {FrameSpeed::Rotor, "s rotorom", "rotor"},
    {FrameSpeed::Zero, "miruje (α-β)", "miruje"},
};

// Korak and Korak_natrag share the number 8, so it does not identify a command by itself; the
// flags at the end of the row also differ. Flags left out take the defaults of the struct.
const AnimationCommandSpec animationCommandTable[] = {
    {"Pauza", "Pauza", 7, [](FormEvents &form) { form.Pause_Click(); }, true},
    {"Korak", "Korak", 8, [](FormEvents &form) { form.Step_Click(); }, false},
    {"Korak_natrag", "Korak natrag", 8, [](FormEvents &form) { form.StepBack_Click(); }, false, true, false},
};

// The last column is the direction of the push: +1 is counter-clockwise and -1 clockwise, as the
// captions say. The numbers 9 and 10 are the keys F9 and F10 named in the rotor's help text.
const RotorPushSpec rotorPushTable[] = {
    {"Gurni_lijevo", "Gurni ↺", "Gurni rotor suprotno od kazaljke na satu", 9, +1},
    {"Gurni_desno", "Gurni ↻", "Gurni rotor u smjeru kazaljke na satu", 10, -1},
};

} // namespace

// These accessors copy nothing: each span points into a table with static storage, so it may be
// kept for as long as the program runs.
std::span<const RotorPushSpec> rotorPushes() { return rotorPushTable; }
std::span<const AnimationCommandSpec> animationCommands() { return animationCommandTable; }
std::span<const ViewSwitchSpec> viewSwitches() { return viewSwitchTable; }
std::span<const FrameSpeedSpec> frameSpeeds() { return frameSpeedTable; }

// Searches by value, so the rows may stand in any order. Precondition: the table has a row for
// this speed.
const FrameSpeedSpec &frameSpeed(FrameSpeed speed)
{
    return *std::find_if(std::begin(frameSpeedTable), std::end(frameSpeedTable),
                         [speed](const FrameSpeedSpec &row) { return row.speed == speed; });
}

// This and the next two tests tie each extra setting to a single view: the frame's speed to
// Frames, the winding to Wave, the pole pairs to CrossSection.
bool choosesFrameSpeed(ViewOf view)
{
    return view == ViewOf::Frames;
}

bool choosesWinding(ViewOf view)
{
    return view == ViewOf::Wave;
}

bool choosesPolePairs(ViewOf view)
{
    return view == ViewOf::CrossSection;
}

std::span<const RotorPushSpec> pushesOf(ViewOf view)
{
    if (view == ViewOf::Rotor)
        return rotorPushes();
    // An empty span, so a caller can loop over the pushes of any view without testing first.
    return {};
}

// Finds the row by its view, not by the enumerator's value as an index, so the table's order is
// free. Every view passed in must have a row. Panels::drawFrame and setShown read the host view
// from the result.
const ViewSwitchSpec &viewSwitch(ViewOf view)
{
    return *std::find_if(std::begin(viewSwitchTable), std::end(viewSwitchTable),
                         [view](const ViewSwitchSpec &entry) { return entry.view == view; });
}

// Repairs a whole set of switches at once: with the rotor on and the cross-section off, both end
// up on. It only turns views on. One pass is enough because the only host, the cross-section, has
// no host itself; a deeper nesting would depend on the order of the rows.
void showWithin(ViewSwitches &views)
{
    for (const ViewSwitchSpec &entry : viewSwitchTable) {
        if (entry.within && switchOf(views, entry.view))
            switchOf(views, *entry.within) = true;
    }
}

// Changes one switch and keeps the nesting rule in both directions. Rotor on also turns the
// cross-section on; cross-section off also turns the rotor off. Rotor off leaves the cross-section
// as it was, and cross-section on does not bring the rotor back.
void setShown(ViewSwitches &views, ViewOf view, bool shown)
{
    switchOf(views, view) = shown;
    // The host is looked up in either case, but acted on only when the view is being turned on.
    if (const std::optional<ViewOf> within = viewSwitch(view).within; shown && within)
        switchOf(views, *within) = true;
    if (!shown) {
        for (const ViewSwitchSpec &entry : viewSwitchTable) {
            // The host is optional, and an empty optional never equals a view, so views without a
            // host keep their switch.
            if (entry.within == view)
                switchOf(views, entry.view) = false;
        }
    }
}
std::span<const ViewLabelSpec> viewLabels() { return viewLabelTable; }
std::span<const FieldSpec> fields() { return fieldTable; }
std::span<const LabelSpec> labels() { return labelTable; }
std::span<const ButtonSpec> buttons() { return buttonTable; }
std::span<const LineSpec> lines() { return lineTable; }
std::span<const MenuItemSpec> menuItems() { return menuTable; }
std::span<const char *const> tabOrder() { return tabTable; }

} // namespace VornelikLayout
