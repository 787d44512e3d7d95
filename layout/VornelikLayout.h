// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Colour.h"
#include "base/ViewSwitches.h"
#include "base/Controls.h"
#include "base/FormEvents.h"
#include "base/Geometry.h"

#include <optional>
#include <span>
#include <string_view>

// The one window, as data: every control with its place and size in twips from the top-left
// corner of the client area, its caption, font, colours and alignment; the menu, the fixed lines
// and the tab order. Each front-end builds its controls from these tables.
namespace VornelikLayout {

inline constexpr std::string_view windowTitle = "Vornelik";
inline constexpr Colour backgroundColour = 0x00C0E0FF;
inline constexpr Size restoredClientTwips{3744, 2496};
// Where the controls end, right and down: the client area that shows the whole layout.
inline constexpr Size layoutExtentTwips{11292, 8412};
// What a screen reader calls the drawing; it describes the locus in words.
inline constexpr std::string_view diagramName = "Dijagram rezultantnog protjecanja";

struct Font
{
    const char *family;
    double points;
    bool bold = false;
    bool italic = false;
};

enum class Alignment { Centred, TopLeft, TopCentred, RightCentred };

// A field's frame is the platform's text-box frame; a button's is flat, thickened while it has
// the keyboard focus, its face darkened while pressed.
struct ButtonBorder
{
    Colour colour;
    int pixels;
    Colour focusColour;
    int focusPixels;
};

struct FieldSpec
{
    Field field;
    const char *name;
    Rect twips;
};

struct LabelSpec
{
    const char *name;
    Rect twips;
    const char *caption;
    Font font;
    Alignment alignment;
    std::optional<Colour> textColour; // the scheme's text colour when not given
    bool opaque;
    std::optional<Field> buddy;       // the field this label is the caption of
    std::optional<Label> phaseLabel;  // the phase labels that the animation captions
    // How a screen reader takes it: as a text, as the heading of what follows, or not at all,
    // as a picture.
    enum class Reading { Text, Heading, Decoration };
    Reading reading = Reading::Text;
};

// The window's event table: what a click on a button or menu item runs.
using ClickHandler = void (*)(FormEvents &);

struct ButtonSpec
{
    const char *name;
    Rect twips;
    const char *caption;
    ClickHandler click;
};

struct LineSpec
{
    const char *name;
    Segment twips;
};

struct MenuItemSpec
{
    const char *name;
    const char *caption;
    ClickHandler click;
};

// The captions of the views, shown while their view is: the components' legend in the diagram;
// the wave view's title in the strip atop its box, with how many of its periods one revolution
// holds, and its axis's degrees below the curves; the cross-section's synchronous speed under
// it. The places of the last two are taken from their box's top left corner. A caption may hold
// placeholders, which the views fill in.
enum class ViewOf { Components, Wave, CrossSection, Rotor, Frames };

inline bool &switchOf(ViewSwitches &views, ViewOf view)
{
    switch (view) {
    case ViewOf::Components:
        return views.components;
    case ViewOf::Wave:
        return views.wave;
    case ViewOf::CrossSection:
        return views.crossSection;
    case ViewOf::Frames:
        return views.frames;
    case ViewOf::Rotor:
        break;
    }
    return views.rotor;
}
inline bool isShown(ViewSwitches views, ViewOf view)
{
    return switchOf(views, view);
}
// A view turned on or off as its switch says: turned on, the view it is shown within is too;
// taken away, it takes the views within it (the rotor turns in the cross-section).
void setShown(ViewSwitches &views, ViewOf view, bool shown);
// Each view that is on with the view it is shown within, as options read one by one leave them.
void showWithin(ViewSwitches &views);

struct ViewLabelSpec
{
    const char *name;
    ViewOf view;
    Rect twips;
    const char *caption;
    Colour textColour;
    Alignment alignment;
    bool withWinding = false; // shown only with a winding in slots
    int harmonic = 0;         // the space harmonic it tells of, where it tells of one
};

std::span<const ViewLabelSpec> viewLabels();
inline constexpr Font viewLabelFont{"Comic Sans MS", 7.8};
// The views, in this order everywhere; each row all that names a view. Its caption is a checkbox's
// beside the page's window and an item's of the desktop's context menu, which shows its function
// key; its option is "--val" on the command line and "val" in an address, told in --help by its
// meaning. A view shown within another (the rotor, in the cross-section's bore) turns that one on
// with it, and goes with it.
struct ViewSwitchSpec
{
    ViewOf view;
    const char *caption;
    int functionKey;
    std::string_view option;
    std::string_view meaning;
    std::optional<ViewOf> within = {};
};

std::span<const ViewSwitchSpec> viewSwitches();
const ViewSwitchSpec &viewSwitch(ViewOf view);
// The animation's own commands beyond the window's: a pause that holds the picture and the angle,
// and a step of one frame while paused. On the desktop, items of the drawing's context menu with
// their function keys, F7 and F8, which the fields do not take; on the page, buttons beside the
// views (browsers keep those keys for themselves).
struct AnimationCommandSpec
{
    const char *name;
    const char *caption;
    int functionKey;
    ClickHandler click;
    bool showsPause; // ticked, or pressed, while the animation is paused
    bool shifted = false; // its key with Shift
    // A button on the page too; the page steps back, and goes to an angle, by its slider instead.
    bool onThePage = true;
};
std::span<const AnimationCommandSpec> animationCommands();
// On the desktop, after them: an item that asks for an angle of the pass and goes to it, paused,
// and what it asks. On the page, a slider beside the animation's buttons while it is paused, its
// name for a screen reader.
inline constexpr const char *goToAngleCaption = "Idi na kut…";
inline constexpr const char *goToAnglePrompt = "Kut u stupnjevima, od 0 do {end}:";
inline constexpr const char *angleSliderName = "Kut prolaza u stupnjevima";

// The rotor pushed by a share of the synchronous speed, one way or the other: on the desktop,
// items of the drawing's context menu with their function keys; on the page, buttons beside the
// rotor's switch. Each has a short caption and a name that a screen reader says.
struct RotorPushSpec
{
    const char *name;
    const char *caption;
    const char *spokenName;
    int functionKey;
    int sense; // +1 counter-clockwise, −1 clockwise
};
std::span<const RotorPushSpec> rotorPushes();
// The pushes apply while the rotor is shown.
inline bool pushesApply(ViewSwitches views)
{
    return views.rotor;
}
// What follows a view's switch: the choice of pole pairs the cross-section's; the pushes the rotor's.
bool choosesPolePairs(ViewOf view);
std::span<const RotorPushSpec> pushesOf(ViewOf view);

// The picture saved as a file, from the drawing's context menu.
inline constexpr const char *savePictureCaption = "Spremi sliku…";
// On the page, a button after the cases.
inline constexpr const char *savePagePictureCaption = "Spremi sliku";
// And beside it, the same in vectors, as the desktop saves a name ending in .svg.
inline constexpr const char *savePageVectorsCaption = "Spremi kao SVG";
// One pass saved as an animated GIF, beside it.
inline constexpr const char *saveAnimationCaption = "Spremi animaciju…";
// On the page, a button beside the picture's; the GIF being made shows how far it is, and can
// be given up.
inline constexpr const char *savePageAnimationCaption = "Spremi animaciju";
inline constexpr const char *animationProgressCaption = "Sprema se animacija: {percent} %";
inline constexpr const char *cancelSavingCaption = "Odustani";
// What a save that failed says, on the desktop and the page.
inline constexpr const char *animationNotSaved = "Animacija nije spremljena: {reason}";
// The projector profile's switch: an item of the drawing's context menu with its key, F6, and a
// checkbox beside the page's views.
inline constexpr const char *projectorCaption = "Projektor";
inline constexpr int projectorKey = 6;

// The cross-section's pole pairs are chosen beside its switch: a submenu of the drawing's context
// menu, a list beside the page's checkbox.
inline constexpr const char *polePairsCaption = "Parovi polova";

// The stator's winding is chosen beside the wave's switch: its slots per pole and phase, or the
// ideal sinusoidal winding, and its coils' pitch, a share of the full pitch; a submenu each of
// the drawing's context menu, a list each beside the page's checkbox.
inline constexpr const char *windingCaption = "Namot statora";
inline constexpr const char *windingSlotsCaption = "Utori po polu i fazi";
inline constexpr const char *idealWindingChoice = "sinusni namot";
inline constexpr const char *windingSlotsChoice = "q = {q}";
inline constexpr const char *coilPitchCaption = "Korak svitka";
inline constexpr const char *coilPitchChoice = "y = {y}/{full}";
// One space harmonic of the sum shown alone in the wave, turning as it does, or every one.
inline constexpr const char *harmonicAloneCaption = "Harmonik";
inline constexpr const char *everyHarmonicChoice = "cijeli val";
inline constexpr const char *harmonicAloneChoice = "samo ν = {nu}";
// The reference frames' speed is chosen beside their switch: a submenu of the drawing's context
// menu, a list beside the page's checkbox; the rotor's only while it runs.
inline constexpr const char *frameSpeedCaption = "Brzina okvira d-q";
struct FrameSpeedSpec
{
    FrameSpeed speed;
    const char *caption;
    std::string_view value; // of the option and the address parameter
};
std::span<const FrameSpeedSpec> frameSpeeds();
const FrameSpeedSpec &frameSpeed(FrameSpeed speed);
bool choosesFrameSpeed(ViewOf view);
// Whether a speed can be chosen with these views: the rotor's only while the rotor runs.
inline bool offersFrameSpeed(ViewSwitches views, FrameSpeed speed)
{
    return speed != FrameSpeed::Rotor || views.rotor;
}

// The view whose switch the winding is chosen beside; on the page, its lists stand there while a
// view that shows the winding is on.
bool choosesWinding(ViewOf view);
inline bool windingApplies(ViewSwitches views)
{
    return views.wave || views.crossSection;
}

// Where the drawing begins, left of the current graph's axis and its "I": what lies left of it
// is the column of fields, which a narrow screen shows below the drawing.
inline constexpr int drawingLeftTwips = 4300;

std::span<const FieldSpec> fields();
std::span<const LabelSpec> labels();
std::span<const ButtonSpec> buttons();
std::span<const LineSpec> lines();
std::span<const MenuItemSpec> menuItems();
// The names of the fields and buttons in the order Tab moves the focus; the first has it at start.
std::span<const char *const> tabOrder();

inline constexpr Font fieldFont{"Comic Sans MS", 9.0, true};
inline constexpr Alignment fieldAlignment = Alignment::RightCentred;
inline constexpr Font buttonFont{"Comic Sans MS", 10.2, true};
inline constexpr Colour buttonFaceColour = 0x0080C0FF;
inline constexpr ButtonBorder buttonBorder{0x00A0A0A0, 1, 0x00505050, 2};

} // namespace VornelikLayout
