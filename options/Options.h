// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Controls.h"
#include "base/OpeningState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct NumberSeparators;

// What the program can be asked for before its window opens, by the desktop's command line
// ("--duljina 2") and the page's address ("?duljina=2") alike.
namespace Options {

// An option that sets the text a field opens with.
struct FieldOption
{
    std::string_view name;
    Field field;
    std::string_view meaning;
};

std::span<const FieldOption> fieldOptions();
const FieldOption *fieldOption(std::string_view name);

inline constexpr std::string_view start = "start";
inline constexpr std::string_view zoom = "zoom";
inline constexpr std::string_view analyse = "analyse";
// The language, "--language" on the command line and "lang" in an address.
inline constexpr std::string_view language = "language";
inline constexpr std::string_view queryLanguage = "lang";
inline constexpr std::string_view polePairs = "parovi-polova";
inline constexpr std::string_view exportFile = "export";
inline constexpr std::string_view projector = "projektor";
inline constexpr std::string_view angle = "kut";
inline constexpr std::string_view windingSlots = "utori";
inline constexpr std::string_view pitch = "korak";
inline constexpr std::string_view harmonicAlone = "harmonik";
inline constexpr std::string_view frameSpeed = "okvir";

inline constexpr std::string_view startMeaning = "Start the animation at once, as the Start button does.";
inline constexpr std::string_view zoomMeaning =
    "Enlarge the window's contents Z times, 1 to 4; \"fit\" takes the largest zoom, in tenths, at which the "
    "whole picture, with what the fields draw, fits on the screen.";
inline constexpr std::string_view projectorMeaning =
    "For a projector in a bright hall: the picture and the window on white, the phase colours darkened for it, "
    "every line and dot twice as thick. The drawing's context menu switches it in the window (F6).";
inline constexpr std::string_view exportZoom = "export-zoom";
inline constexpr std::string_view exportZoomMeaning =
    "With --export: the exported picture Z times as large, 1 to 4. A GIF is made at 1 unless this asks "
    "otherwise, whatever --zoom says, so that a long pass stays a file a slide can hold; a PNG or SVG "
    "takes --zoom's unless this is given.";
inline constexpr std::string_view exportMeaning =
    "Draw one pass without a window, with the other options, and write the picture to FILE by its extension: "
    ".png, the picture as the window shows it at the pass's end; .svg, the same in vectors; .gif, the pass as an "
    "animation that loops, at zoom 1 unless --export-zoom asks otherwise. "
    "Needs no display.";
inline constexpr std::string_view angleMeaning =
    "Open paused at this angle of the first pass, in degrees, 0 to 360 times the pass's periods, the picture "
    "as the pass draws it up to there; with --export, the picture at that angle, or a GIF of the pass up to it. "
    "A frame is drawn at each whole degree: a fraction shows the frame before it.";
inline constexpr std::string_view windingSlotsMeaning =
    "A stator winding in slots, Q per pole and phase, 1 to 4, in place of the ideal sinusoidal one: the wave "
    "becomes the staircase its coil sides make, with its space harmonics, and the cross-section shows its "
    "slots. The drawing's context menu changes it in the window.";
inline constexpr std::string_view pitchMeaning =
    "With --utori: the coils' span in slots, 1 to 3Q, full pitch (3Q) unless given; a shorter pitch makes a "
    "double-layer winding.";
inline constexpr std::string_view harmonicAloneMeaning =
    "With --utori: the wave shows one space harmonic of the winding's MMF alone, of odd order N, 1 to 25, on a "
    "scale of its own, as it moves. The drawing's context menu changes it in the window.";
inline constexpr std::string_view frameSpeedMeaning =
    "With --okviri: how the d-q frame turns: naprijed, with the field's synchronous speed (the default); "
    "natrag, against it; rotor, with the rotor (with --rotor); miruje, not at all, d-q then alpha-beta. The "
    "drawing's context menu changes it in the window.";
inline constexpr std::string_view polePairsMeaning =
    "The pole pairs of the machine the cross-section shows, 1 to 4; its field turns at 1/P of the electrical "
    "speed. The drawing's context menu changes it in the window.";
inline constexpr std::string_view languageMeaning =
    "The language of the window's texts and of what a screen reader hears: hr (Croatian, the default), en "
    "(English), de (German), es (Spanish) or fr (French), or system: the desktop's own where Vornelik has it, else Croatian; numbers then take that "
    "language's format.";
// The value of --language that takes the desktop's language, as the desktop entry's actions do.
inline constexpr std::string_view systemLanguage = "system";
inline constexpr std::string_view analyseMeaning =
    "Print the analysis of the locus of the field options' values (shape, half-axes, direction, rotating "
    "components), and exit; the same in every language, as the window draws it.";

// What an option accepts, as its errors say it: "accepted: 0 to 5".
std::string accepted(const FieldOption &option);
std::string zoomAccepted();
std::string polePairsAccepted();
// The field's range as the help says it: "0 to 5".
std::string rangeText(Field field);

// A number as command-line tools and addresses write it: an optional sign, digits with "." as
// the decimal point, an optional exponent; nothing else. One too small for a double is 0, as a
// field reads it; one too large is infinite, and so outside every range.
std::optional<double> plainNumber(std::string_view text);

// Why a value is refused, as the error line says it.
enum class Refused { Nothing, NotANumber, OutOfRange, NotAWholeNumber, NotOdd, UnknownLanguage, UnknownFrame };

// The outcome of reading one option's value: what it sets, or why it is refused ("not a
// number (accepted: 0 to 5)").
struct Reading
{
    std::string error;
    Refused refused = Refused::Nothing;
    bool ok() const { return error.empty(); }
};

// A field option's value goes into its field in the user's format.
Reading readField(const FieldOption &option, std::string_view value, const NumberSeparators &separators,
                  OpeningState &opening);
Reading readZoom(std::string_view value, ZoomRequest &zoom);
// The scale of an exported file: a zoom without "fit".
Reading readExportZoom(std::string_view value, ZoomRequest &zoom);
// A whole number of pole pairs the cross-section can show.
Reading readPolePairs(std::string_view value, ViewSwitches &views);
// An angle of a pass, in degrees: 0 at least, and within the pass of the periods the opening
// holds so far, read with `separators`; `angleWithinPass` checks it again once every option is
// read, a later one may have shortened the pass: "out of range (accepted: 0 to 360)".
Reading readAngle(std::string_view value, const NumberSeparators &separators, OpeningState &opening);
Reading angleWithinPass(const OpeningState &opening, const NumberSeparators &separators);
std::string angleAccepted(const OpeningState &opening, const NumberSeparators &separators);
// A winding in slots: q slots per pole and phase, and the coils' pitch in slots, 1 to 3q, which
// `pitchWithinWinding` checks again once every option is read: "only with utori" without a
// winding, "out of range (accepted: 1 to 6)" beyond its full pitch. A winding given no pitch
// takes the full one there.
Reading readSlots(std::string_view value, ViewSwitches &views);
Reading readPitch(std::string_view value, ViewSwitches &views);
Reading pitchWithinWinding(ViewSwitches &views);
std::string slotsAccepted();
std::string pitchAccepted(const ViewSwitches &views);
// A space harmonic the wave shows alone, of odd order (a winding's even harmonics are none), which
// `harmonicWithinWinding` checks again once every option is read: "only with utori".
Reading readHarmonic(std::string_view value, ViewSwitches &views);
Reading harmonicWithinWinding(const ViewSwitches &views);
std::string harmonicAccepted();
// The reference frames' speed by its name, which `frameSpeedWithinViews` checks again once every
// option is read: the rotor's "only with rotor".
Reading readFrameSpeed(std::string_view value, ViewSwitches &views);
Reading frameSpeedWithinViews(const ViewSwitches &views);
std::string frameSpeedAccepted();
// A language the program has a catalogue of, by its code: "unknown language (accepted: hr, en, de, es, fr)".
Reading readLanguage(std::string_view value, OpeningState &opening);
std::string languageAccepted();
// The language of a locale's name ("en_GB.UTF-8", "hr-HR", "en") where the program has a catalogue
// of it; empty where it has none ("de_DE", "C").
std::string languageOfLocale(std::string_view locale);

// What the query of a page's address asks for ("duljina=2&amplituda-1=7.5&start&zoom=fit"),
// percent-encoded as browsers write it: the opening state, or the one error line of the first
// parameter it cannot take ("duljina=abc: not a number (accepted: 0 to 5)"). A parameter given
// twice is read both times; the last counts. What the query does not ask for stays as in `start`.
// The parameters that sharing platforms add to a link (utm_*, fbclid, ...) are passed over. An
// error line shows names and values as `shownText` does, each cut after 64 characters.
struct QueryReading
{
    OpeningState opening;
    std::string error;
    std::string spokenError; // the same in the chosen language, for the page to show
};

// The language a query asks for with "lang", where the program has it; else empty. The page
// speaks it before it reads the rest, so that an error is said in it.
std::string queryLanguageOf(std::string_view query);
QueryReading readQuery(std::string_view query, const NumberSeparators &separators, const OpeningState &start = {});

// The files --export writes, by the name's extension, in any case: ".png", ".svg", ".gif".
enum class ExportFormat { Png, Gif, Svg };
std::optional<ExportFormat> exportFormat(std::string_view path);
inline constexpr std::string_view exportAccepted = "accepted: .png, .svg, .gif";

// The options that open the window as it stands, for an export of what it shows: each field's
// value written with "." (a text the user's format cannot read, as it is, for the export to
// refuse), the views that are on, the pole pairs, the zoom, the language and the projector.
std::vector<std::string> optionsFor(const FieldTexts &texts, const NumberSeparators &separators, ViewSwitches views,
                                    double zoom, std::string_view language, bool projector);
// The same as the query of a page's address, for an animation that the page makes in a page of
// its own.
std::string queryFor(const FieldTexts &texts, const NumberSeparators &separators, ViewSwitches views, double zoom,
                     std::string_view language, bool projector);

// The classic cases a lecture starts from, each a query for the page and the same options for
// the command line. Those that show why a motor starts, or does not, have a second link on the
// page, to the same case with the rotor turning in the cross-section.
struct ClassicCase
{
    std::string_view name; // as the desktop entry names its action
    std::string_view query;
    bool withRotor = false;
    std::string_view slug = {}; // the desktop entry's action, and the name of a file saved of it
};
// What the second link adds to a case's query.
inline constexpr std::string_view withRotorQuery = "&presjek&rotor";
std::span<const ClassicCase> classicCases();

// The name a picture or an animation of these fields is saved under, without its extension:
// "vornelik-" and the classic case whose currents and axes they are, named in the chosen
// language ("vornelik-jedna-faza", "vornelik-single-phase"), whatever the pass's length and
// speed, or "vornelik" alone.
std::string savedName(const FieldTexts &texts, const NumberSeparators &separators);

// A name given in a save dialog that offers files of several types, `extensions` in the order of
// its filters: a name that ends in none of them (in any case) takes the one of the filter chosen,
// so that "folie" with SVG chosen is "folie.svg".
std::string withChosenExtension(std::string name, std::span<const std::string_view> extensions, std::size_t chosen);

} // namespace Options
