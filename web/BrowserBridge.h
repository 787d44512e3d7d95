// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/WindingLayout.h"
#include "base/LineRaster.h"

#include <cstdint>
#include <string>
#include <vector>

// Everything the program asks of the page, and the one place where C++ meets JavaScript. The
// page's own module (vornelik.mjs) makes and places the elements; these calls only name them.
// The calls marked "waits" yield to the browser until what they wait for has happened.
namespace Browser {

// The address's query, and the number format of the browser's language.
std::string query();
std::string decimalSeparator();
std::string groupSeparator();
std::string minusSign();

// The page's own texts, in the language of the code, which the page's <html lang> takes (`commands`
// names the page's own line for a screen reader); and a link to the page in another language, the
// address's other parameters kept.
void setPageTexts(const char *language, const char *menu, const char *ended, const char *again, const char *cases,
                  const char *views, const char *commands);
void addLanguageLink(const char *code, const char *name);

// The elements of the window, their places in twips.
// A field that takes negative numbers asks a phone for a keyboard with a minus sign.
void addField(const char *name, int index, Rect twips, const std::string &text, bool takesNegative);
void addLabel(const char *name, Rect twips, const char *caption, const char *fontFamily, double points, bool bold,
              bool italic, int alignment, std::int32_t textColour, bool opaque, const char *buddy);
void addButton(const char *name, int index, Rect twips, const char *caption);
void addMenuItem(const char *name, int index, const char *caption);
// The controls left of `columnRightTwips` are the column a narrow screen stacks below the drawing.
void styleControls(const char *fontFamily, double fieldPoints, double buttonPoints, std::uint32_t background,
                   std::uint32_t buttonFace, std::uint32_t border, int borderPixels, std::uint32_t focus,
                   int focusPixels, int columnRightTwips);
void setTabOrder(const char *name, int position);
void addClassicCase(const char *name, const char *query);
// A second link beside the case last added: the same case with more shown, named in full for a
// screen reader.
void addClassicCaseVariant(const char *caption, const char *spokenName, const char *query);
void setDiagramName(const char *name);
void showWindow(Size layoutTwips);

// The views: their captions, placed in twips and shown while their view is; and the switch of
// each, a checkbox outside the window that the address follows by the parameter's name.
void addViewLabel(const char *name, Rect twips, const char *caption, const char *fontFamily, double points,
                  std::int32_t textColour, int alignment);
void showViewLabel(const char *name, bool shown, Rect twips);
void addViewSwitch(int index, const char *caption, const char *parameter, bool on);
bool viewSwitchOn(int index);
// The cross-section's list of pole pairs, in the item of its view's switch.
void addPolePairs(int viewIndex, const char *caption, const char *parameter, const std::vector<std::string> &choices,
                  int fewest, int chosen);
int chosenPolePairs();
// The reference frames' speeds, a list in the item of its view's switch while the view is on, each
// choice with its name in the address; the rotor's offered only while the rotor runs.
void addFrameSpeeds(int viewIndex, const char *caption, const char *parameter, const std::vector<std::string> &choices,
                    const std::vector<std::string> &values, int chosen, int rotorChoice);
void showFrameSpeeds(bool shown, bool rotorOffered, int chosen);
int chosenFrameSpeed();
// The stator's winding, two lists in the item of the view's switch: the slots per pole and phase,
// the first choice the ideal winding, and the coils' pitch, each choice written by `pitchText`
// with {y} and {full} in it.
struct WindingChoices
{
    std::string slotsCaption, slotsParameter;
    std::vector<std::string> slotChoices;
    std::string pitchCaption, pitchParameter, pitchText;
    // And the harmonic shown alone: the whole wave first, then the odd harmonics.
    std::string harmonicCaption, harmonicParameter;
    std::vector<std::string> harmonicChoices;
};
void addWinding(int viewIndex, const WindingChoices &choices, WindingLayout chosen, int harmonic);
WindingLayout chosenWinding();
void showWindingChoices(bool shown);
int chosenHarmonic();
void setViewLabelText(const char *name, const std::string &text);
// What a screen reader names a view's caption by.
void setViewLabelName(const char *name, const std::string &text);
void addAnimationCommand(int index, const char *caption, bool showsPause);
void showPaused(bool paused);
// While paused, a slider over the pass's frames, 0 to `last`, at `angle`, named for a screen
// reader; the address follows it ("kut="). Hidden, and out of the address, while the animation
// runs or stands stopped.
void addAngleSlider(const char *name);
void showAngle(int angle, int last);
void hideAngle();
int chosenAngle();
// A view's checkbox set from the program (the rotor takes the cross-section with it); the
// address follows.
void setViewSwitchOn(int index, bool on);
// The rotor's pushes, buttons in the item of its view's switch, shown while it is on.
void addRotorPush(int viewIndex, int index, const char *caption, const char *spokenName);
void showRotorPushes(bool shown);
// The projector profile's checkbox, on the line of the languages; the address follows it.
void addProjectorSwitch(const char *caption, const char *parameter, bool on);
bool projectorOn();
// The buttons that save the picture and the animation, after the cases, and the one that gives up
// an animation being made.
void addSaveCommands(const char *picture, const char *vectors, const char *animation, const char *cancel);
// The animation made in a page of its own, out of sight, of `width` × `height` CSS pixels, opened
// with `query`: it tells this page how far it is, `text` until it first does, and gives it the
// file to download; `saved` is said once it has.
void makeAnimation(const std::string &query, double width, double height, const std::string &text,
                   const std::string &saved);
// Whether this page is one that makes an animation for the page that opened it; and what it tells
// that page: how far it is (`done` of 1), after which it yields to the browser a moment; the file
// made, and its name; or why it could make none.
bool makesAnimation();
void animationProgress(const std::string &text, double done);
void animationMade(const std::string &name, const std::string &bytes);
void animationFailed(const std::string &text);
// The captions over a rectangle of the canvas as RGBA pixels, transparent between them, into
// `rgba`, which holds them as they were last asked for the same rectangle: only what changed
// is written: where, within the rectangle; empty where nothing was.
Rect captionPixels(Rect device, std::uint8_t *rgba);
// Waits: for the fonts of the captions to be loaded.
void fontsLoaded();
// A file the page made, downloaded under its name.
void download(const std::string &name, const std::string &bytes, const char *type);
// The window's background and a caption's colour, as the projector profile has them.
void setBackground(Colour colour);
void setLabelColour(const char *name, Colour colour);
// A control that is a picture, not a text (the faint title): a screen reader passes it over.
void hideFromAssistiveTechnology(const char *name);
// A caption that heads what follows it: a screen reader lists it among the page's headings.
void markHeading(const char *name);
// What a command did, put on the page's status line, which a screen reader says once, politely.
void announce(const std::string &status);

// The viewport in CSS pixels, its device pixel ratio, the menu bar's height at zoom 1, the
// browser's own zoom (2 at 200 %) since the page was opened, and whether it is used by touch.
struct Viewport
{
    double width = 0;
    double height = 0;
    double pixelRatio = 1;
    double menuBarHeight = 0;
    double browserZoom = 1;
    bool touch = false;
    // The width the page's own line of languages, views and cases needs as a column beside the window.
    double barColumnWidth = 0;
    // The browser's minimum font size, CSS pixels; 0 where it sets none.
    double minimumFont = 0;
};
Viewport viewport();

// Places every element at the zoom, sizes the canvas in device pixels, and shows the window's
// client area (CSS pixels) of it, the first `shift` pixels out of sight; compact, the fields,
// their captions and the buttons stack below the drawing. The page's line stands as a column in
// the window's free area from `bar` (CSS pixels on the client area), or below the window where its
// x is negative.
void place(double zoom, Size canvasPixels, double clientWidth, double clientHeight, double shift, bool compact,
           Point bar);

// The next event the page holds, 0 when none: a button or menu item by its number, an edit of
// a field, a change of the viewport, a view's switch by its number.
enum Event : int {
    none = 0,
    buttonBase = 100,
    menuItemBase = 200,
    fieldEdited = 300,
    viewportChanged = 301,
    polePairsChosen = 302,
    viewSwitchBase = 400,
    animationCommandBase = 500,
    rotorPushBase = 600,
    projectorSwitched = 303,
    savePicture = 304,
    saveVectors = 306,
    saveAnimation = 305,
    angleChosen = 307,
    windingChosen = 308,
    frameSpeedChosen = 309
};
int nextEvent();

std::string fieldText(int index);
void setCaption(const char *label, const std::string &text);
void setDescription(const std::string &text);

// Puts a rectangle of an image on the canvas, the image's top left at `at` on the canvas.
void putDrawing(const PixelBuffer &pixels, Rect changed, Point at = {});

// Waits: for the display's next refresh; for a time; for the next event, or as many
// milliseconds if that comes first (none: no limit); for the warning to be dismissed; and, at the
// end, for ever.
void nextRefresh();
void sleep(double milliseconds);
void waitForEvent(double milliseconds = -1);
void showWarning(const std::string &prompt, const std::string &title);
[[noreturn]] void end();

// One line instead of the window, when the address asks for what cannot be.
void showError(const std::string &line);

} // namespace Browser
