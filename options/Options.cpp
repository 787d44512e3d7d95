// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "numbers/Decimal.h"
#include "base/FieldRanges.h"
#include "numbers/NumberRules.h"
#include "base/ShownText.h"
#include "text/Catalogue.h"
#include "base/Zoom.h"
#include "layout/VornelikLayout.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <cmath>
#include <iterator>

namespace Options {

namespace {

// Turns option names and texts, from a command line or a link's query, into an opening state, and
// writes a window's settings back in the same names. The readers share plainNumber for numbers and
// write to their target only when the value is accepted; an empty Reading means success. readQuery
// splits a query, passes its parameters one by one to readParameter, and then runs the checks that
// involve two settings, because parameters may come in any order. In the other direction
// settingsOf makes one list, which optionsFor and queryFor write in two forms. Field texts are
// kept in the user's number format, while options and queries use "." as the decimal point.
constexpr FieldOption fieldTable[] = {
    {"duljina", Field::Duljina, "Length of the graph, and of a pass, in periods"},
    {"amplituda-1", Field::Amplituda_0, "Amplitude of the phase 1 current"},
    {"amplituda-2", Field::Amplituda_1, "Amplitude of the phase 2 current"},
    {"amplituda-3", Field::Amplituda_2, "Amplitude of the phase 3 current"},
    {"fazni-pomak-2", Field::Fazni_pomak_2, "Time (phase) shift of the phase 2 current, in degrees"},
    {"fazni-pomak-3", Field::Fazni_pomak_3, "Time (phase) shift of the phase 3 current, in degrees"},
    {"prostorni-pomak-2", Field::Prostorni_pomak_2, "Spatial shift of the phase 2 winding axis, in degrees"},
    {"prostorni-pomak-3", Field::Prostorni_pomak_3, "Spatial shift of the phase 3 winding axis, in degrees"},
    {"brzina", Field::Brzina, "Display speed, 1 the fastest"},
};

// An empty value means the text was no number. A value that is there was read but not accepted,
// and that includes the infinity plainNumber gives for "1e999", so such a text is reported as out
// of range.
Reading refusal(const std::optional<double> &value, const std::string &accepted)
{
    return {(value ? "out of range (" : "not a number (") + accepted + ")",
            value ? Refused::OutOfRange : Refused::NotANumber};
}

} // namespace

std::span<const FieldOption> fieldOptions()
{
    // The table has static storage, so this span and the pointers fieldOption returns stay valid
    // for the whole run. Its order is also the order in which settingsOf writes the fields.
    return fieldTable;
}

// The match is exact, case included. Null is an ordinary result here: readParameter takes it to
// mean that the name is no field and goes on to the other parameters.
const FieldOption *fieldOption(std::string_view name)
{
    for (const FieldOption &option : fieldTable) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

std::string rangeText(Field field)
{
    const FieldRange &range = rangeOf(field);
    // shortestDecimal writes "." in every locale, which is also the form plainNumber accepts, so a
    // limit can be typed back as it is shown.
    return shortestDecimal(range.lowest) + " to " + shortestDecimal(range.highest);
}

std::string accepted(const FieldOption &option)
{
    return "accepted: " + rangeText(option.field);
}

std::string zoomAccepted()
{
    return "accepted: " + shortestDecimal(smallestZoom) + " to " + shortestDecimal(largestZoom) + ", or fit";
}

std::string polePairsAccepted()
{
    return "accepted: " + std::to_string(fewestPolePairs) + " to " + std::to_string(mostPolePairs);
}

// Reads a number as options and queries write it, whatever the user's separators are. "+5" gives
// 5, "-1e999" gives minus infinity, and "", "7,5" or "++5" give nothing.
std::optional<double> plainNumber(std::string_view text)
{
    // One "+" may stand where "-" may; readDecimal takes the rest.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // With the "+" gone, "+-5" would otherwise be read as -5.
        if (text.starts_with('-'))
            return std::nullopt;
    }
    // readDecimal returns nothing both for text that is no number and for a number too large, so
    // isPlainDecimal has to tell the two apart afterwards.
    if (const std::optional<double> value = readDecimal(text))
        return value;
    // A number too large for a double is a number all the same, outside every range.
    if (isPlainDecimal(text))
        return text.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    return std::nullopt;
}

// Stores the number as text in the user's format, not as it was typed: with a comma as decimal
// separator "+7.50" becomes "7,5". Whoever reads the field texts later, such as passEnd, must use
// the same separators.
Reading readField(const FieldOption &option, std::string_view value, const NumberSeparators &separators,
                  OpeningState &opening)
{
    const std::optional<double> number = plainNumber(value);
    if (!number || !rangeOf(option.field).contains(*number))
        return refusal(number, accepted(option));
    opening.fieldTexts[std::size_t(option.field)] = NumberText(*number, separators);
    return {};
}

// Only the exact word "fit" is special; "Fit" goes on to plainNumber and is refused as not a
// number. With "fit" the factor already in the request is kept.
Reading readZoom(std::string_view value, ZoomRequest &zoom)
{
    if (value == "fit") {
        zoom = {true, zoom.factor, true};
        return {};
    }
    const std::optional<double> number = plainNumber(value);
    // Both limits are themselves accepted. An infinity from plainNumber fails one of the
    // comparisons and is refused as out of range.
    if (!number || *number < smallestZoom || *number > largestZoom)
        return refusal(number, zoomAccepted());
    zoom = {false, *number, true};
    return {};
}

// Differs from readZoom in having no "fit": that word is refused here as not a number, and the
// accepted text doesn't offer it.
Reading readExportZoom(std::string_view value, ZoomRequest &zoom)
{
    const std::optional<double> number = plainNumber(value);
    if (!number || *number < smallestZoom || *number > largestZoom)
        return refusal(number, "accepted: " + shortestDecimal(smallestZoom) + " to " + shortestDecimal(largestZoom));
    zoom = {false, *number, true};
    return {};
}

Reading readPolePairs(std::string_view value, ViewSwitches &views)
{
    const std::optional<double> number = plainNumber(value);
    // The fraction is tested before the range, so 2.5 is refused as not whole even if it also lies
    // outside the limits. "2.0" and "2e0" are whole and give 2.
    if (number && std::isfinite(*number) && *number != std::floor(*number))
        return {"not a whole number (" + polePairsAccepted() + ")", Refused::NotAWholeNumber};
    if (!number || *number < fewestPolePairs || *number > mostPolePairs)
        return refusal(number, polePairsAccepted());
    // The range check above must come first: converting a double that doesn't fit an int is
    // undefined behaviour.
    views.polePairs = int(*number);
    return {};
}

namespace {

// The angle a pass of the opening's periods ends at.
double passEnd(const OpeningState &opening, const NumberSeparators &separators)
{
    // The length comes from openingTexts and not straight from opening.fieldTexts. The copy keeps
    // the text alive after this statement, as StrictNumber gets only a view of it.
    const std::string periods = openingTexts(opening)[std::size_t(Field::Duljina)];
    // One period is 360 degrees, so a length of 2 ends the pass at 720. A length that can't be
    // read counts as 0, which leaves 0 as the only accepted angle.
    return 360 * StrictNumber(periods, separators).value_or(0);
}

} // namespace

std::string angleAccepted(const OpeningState &opening, const NumberSeparators &separators)
{
    return "accepted: 0 to " + shortestDecimal(passEnd(opening, separators));
}

// The upper limit is the end of the pass as the opening stands at this call, so a length read
// earlier counts already. A length read later is handled by angleWithinPass.
Reading readAngle(std::string_view value, const NumberSeparators &separators, OpeningState &opening)
{
    const std::optional<double> number = plainNumber(value);
    if (!number || !(*number >= 0 && *number <= passEnd(opening, separators)))
        return refusal(number, angleAccepted(opening, separators));
    opening.angle = *number;
    return {};
}

// Checks again an angle that was accepted under another length: 700 fits a pass of 2 periods
// (720), but not once the length has become 1 (360). An opening without an angle passes.
Reading angleWithinPass(const OpeningState &opening, const NumberSeparators &separators)
{
    if (!opening.angle || *opening.angle <= passEnd(opening, separators))
        return {};
    return refusal(opening.angle, angleAccepted(opening, separators));
}

std::string slotsAccepted()
{
    return "accepted: " + std::to_string(WindingLayout::fewestSlots) + " to " + std::to_string(WindingLayout::mostSlots);
}

// As long as no winding is set, the limit is three times the most slots, so that a pitch may be
// read before its slots. readParameter cuts "accepted: 1 to " off the front of this text to get
// the limit alone, so the two must change together.
std::string pitchAccepted(const ViewSwitches &views)
{
    const int widest = views.winding.isSet() ? views.winding.fullPitch() : 3 * WindingLayout::mostSlots;
    return "accepted: 1 to " + std::to_string(widest);
}

namespace {

// A whole number from `lowest` to `highest`, as the pole pairs are read.
Reading readWhole(std::string_view value, int lowest, int highest, const std::string &accepted, int &into)
{
    // The target is written only at the end, so after a refusal it still holds its earlier value.
    // The order of the checks matters as for the pole pairs: whole first, then range, then the
    // conversion to int.
    const std::optional<double> number = plainNumber(value);
    if (number && std::isfinite(*number) && *number != std::floor(*number))
        return {"not a whole number (" + accepted + ")", Refused::NotAWholeNumber};
    if (!number || *number < lowest || *number > highest)
        return refusal(number, accepted);
    into = int(*number);
    return {};
}

} // namespace

// A pitch read earlier is not compared with the new slots here; pitchWithinWinding has to run once
// both are known.
Reading readSlots(std::string_view value, ViewSwitches &views)
{
    return readWhole(value, WindingLayout::fewestSlots, WindingLayout::mostSlots, slotsAccepted(), views.winding.q);
}

// The limit must follow the same rule as pitchAccepted, or the error line would name a range other
// than the one applied.
Reading readPitch(std::string_view value, ViewSwitches &views)
{
    return readWhole(value, 1, views.winding.isSet() ? views.winding.fullPitch() : 3 * WindingLayout::mostSlots,
                     pitchAccepted(views), views.winding.pitch);
}

// Run this after the last parameter, since it both checks and completes the winding. A pitch of 0
// means that none was given. With a full pitch of 6, a pitch of 9 is refused, 5 stays and 0
// becomes 6.
Reading pitchWithinWinding(ViewSwitches &views)
{
    WindingLayout &winding = views.winding;
    // The error is set although the kind is Refused::Nothing; readQuery uses that kind to tell
    // "only with" from a pitch out of range.
    if (!winding.isSet() && winding.pitch != 0)
        return {"only with " + std::string(windingSlots), Refused::Nothing};
    if (winding.isSet() && winding.pitch > winding.fullPitch())
        return refusal(double(winding.pitch), pitchAccepted(views));
    if (winding.isSet() && winding.pitch == 0)
        winding.pitch = winding.fullPitch();
    return {};
}

std::string harmonicAccepted()
{
    return "accepted: odd, 1 to " + std::to_string(WindingLayout::highestHarmonic);
}

// Reads into a local first, so that an even number never reaches the views. 5 is stored, 4 is
// refused as not odd, and 0 already fails the range, which leaves 0 free to mean that no harmonic
// is chosen.
Reading readHarmonic(std::string_view value, ViewSwitches &views)
{
    int harmonic = 0;
    if (Reading reading = readWhole(value, 1, WindingLayout::highestHarmonic, harmonicAccepted(), harmonic); !reading.ok())
        return reading;
    if (harmonic % 2 == 0)
        return {"not odd (" + harmonicAccepted() + ")", Refused::NotOdd};
    views.harmonicAlone = harmonic;
    return {};
}

// A harmonic may come before the slots in a query, so readHarmonic can't test this itself; the
// check belongs after the last parameter.
Reading harmonicWithinWinding(const ViewSwitches &views)
{
    if (!views.winding.isSet() && views.harmonicAlone != 0)
        return {"only with " + std::string(windingSlots), Refused::Nothing};
    return {};
}

std::string frameSpeedAccepted()
{
    std::string accepted = "accepted: ";
    // Only before the first value does the text still end in ": ", which is how the comma is left
    // out there. frameSpeedList cuts the "accepted: " off again by its length.
    for (const VornelikLayout::FrameSpeedSpec &row : VornelikLayout::frameSpeeds())
        accepted += std::string(accepted.ends_with(": ") ? "" : ", ") + std::string(row.value);
    return accepted;
}

// Values are compared as text, not as numbers, so another spelling of the same speed is an unknown
// frame.
Reading readFrameSpeed(std::string_view value, ViewSwitches &views)
{
    for (const VornelikLayout::FrameSpeedSpec &row : VornelikLayout::frameSpeeds()) {
        if (row.value == value) {
            views.frameSpeed = row.speed;
            return {};
        }
    }
    return {"unknown frame (" + frameSpeedAccepted() + ")", Refused::UnknownFrame};
}

// Depends on which views are on, and a later parameter may still switch them, so readFrameSpeed
// leaves this check for the end.
Reading frameSpeedWithinViews(const ViewSwitches &views)
{
    if (!VornelikLayout::offersFrameSpeed(views, views.frameSpeed))
        return {"only with " + std::string(VornelikLayout::viewSwitch(VornelikLayout::ViewOf::Rotor).option),
                Refused::Nothing};
    return {};
}

std::string languageAccepted()
{
    std::string accepted = "accepted: ";
    // The last code is recognised by its value, to leave out the comma after it.
    for (std::string_view code : Catalogue::languages())
        accepted += std::string(code) + (code == Catalogue::languages().back() ? "" : ", ");
    return accepted;
}

// Keeps what stands before the first "_", "-", "." or "@": "de_AT.UTF-8" and "de-AT" both give
// "de". A text with none of these is taken whole. The result is empty when the catalogue has no
// such language or nothing stands before the mark.
std::string languageOfLocale(std::string_view locale)
{
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code.empty() || Catalogue::languageName(code).empty())
        return {};
    return std::string(code);
}

// Takes the value as it is; unlike languageOfLocale it doesn't cut a region or an encoding off
// first.
Reading readLanguage(std::string_view value, OpeningState &opening)
{
    if (Catalogue::languageName(value).empty())
        return {"unknown language (" + languageAccepted() + ")", Refused::UnknownLanguage};
    opening.language = std::string(value);
    return {};
}

namespace {

// Gives 0 to 15, or -1 for any other character: 'b' and 'B' are both 11. Callers must test for -1
// before they calculate with it.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" is the byte XX and "+" a blank, as in a form's query; a "%" without two hex digits stays.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a "+" of the source text becomes a blank. One written as "%2B" is decoded below and
        // not looked at again, so it stays a plus.
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0
                   && hexValue(text[i + 2]) >= 0) {
            // "%2C" gives 2 * 16 + 12 = 44, a comma. The bound i + 2 < size in the condition keeps
            // both digits inside the text, so "50%" and "50%2" stay as they are.
            decoded += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // Passes the two digits; the loop's own step passes the "%".
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The parameters that platforms add to a link they pass on (a chat, a course page, a mail): a
// shared link still opens, whatever they carry.
bool isTrackingParameter(std::string_view name)
{
    constexpr std::string_view added[] = {"fbclid", "gclid", "msclkid", "mc_cid", "mc_eid", "igshid"};
    // Names starting with "utm_" match by prefix, the listed ones only whole.
    return name.starts_with("utm_") || std::find(std::begin(added), std::end(added), name) != std::end(added);
}

// An error line shows a name or value of an address as typed, on one line and cut when long.
constexpr std::size_t longestShown = 64;

// What a parameter accepts, for its error line in the chosen language: a range, with "fit" for
// the zoom, or the languages.
struct Accepts
{
    // readParameter fills this by position, so the order of the members matters: a new flag placed
    // between the others would silently shift the meaning of the lists there.
    std::string from, to;
    bool fit = false;
    bool languages = false;
    bool odd = false; // the odd numbers of the range alone
    bool frames = false; // the reference frames' speeds
};

std::string frameSpeedList()
{
    // Relies on frameSpeedAccepted starting with exactly this prefix, as only its length is used.
    return frameSpeedAccepted().substr(std::string_view("accepted: ").size());
}

std::string languageList()
{
    std::string list;
    for (std::string_view code : Catalogue::languages())
        list += std::string(list.empty() ? "" : ", ") + std::string(code);
    return list;
}

// The error line of a parameter in the chosen language, as the page shows it: the same facts as
// the English line of the command line, each a sentence of the catalogue.
std::string spokenRefusal(const std::string &given, Refused refused, bool missing, const Accepts &accepts)
{
    using Catalogue::tr;
    // The array behind an initializer_list declared this way lives as long as the list itself, so
    // it can be passed to whichever sentence is chosen below. The cases are in order of
    // precedence: lists first, as they have no limits to name, then a missing value, then the
    // kinds of refusal. What is left at the end is out of range.
    const std::initializer_list<Catalogue::Argument> range{{"given", given}, {"from", accepts.from}, {"to", accepts.to}};
    if (accepts.frames)
        return missing ? tr("{given}: nedostaje vrijednost (dopušteno: {list})", {{"given", given}, {"list", frameSpeedList()}})
                       : tr("{given}: nepoznat okvir (dopušteno: {list})", {{"given", given}, {"list", frameSpeedList()}});
    if (accepts.languages)
        return missing ? tr("{given}: nedostaje vrijednost (dopušteno: {list})", {{"given", given}, {"list", languageList()}})
                       : tr("{given}: nepoznat jezik (dopušteno: {list})", {{"given", given}, {"list", languageList()}});
    if (missing && accepts.odd)
        return tr("{given}: nedostaje vrijednost (dopušteno: neparni od {from} do {to})", range);
    if (missing)
        return accepts.fit ? tr("{given}: nedostaje vrijednost (dopušteno: {from} do {to} ili fit)", range)
                           : tr("{given}: nedostaje vrijednost (dopušteno: {from} do {to})", range);
    if (refused == Refused::NotAWholeNumber)
        return accepts.odd ? tr("{given}: nije cijeli broj (dopušteno: neparni od {from} do {to})", range)
                           : tr("{given}: nije cijeli broj (dopušteno: {from} do {to})", range);
    if (refused == Refused::NotOdd)
        return tr("{given}: nije neparan (dopušteno: neparni od {from} do {to})", range);
    if (refused == Refused::NotANumber && accepts.odd)
        return tr("{given}: nije broj (dopušteno: neparni od {from} do {to})", range);
    if (refused == Refused::NotANumber)
        return accepts.fit ? tr("{given}: nije broj (dopušteno: {from} do {to} ili fit)", range)
                           : tr("{given}: nije broj (dopušteno: {from} do {to})", range);
    if (accepts.odd)
        return tr("{given}: izvan raspona (dopušteno: neparni od {from} do {to})", range);
    return accepts.fit ? tr("{given}: izvan raspona (dopušteno: {from} do {to} ili fit)", range)
                       : tr("{given}: izvan raspona (dopušteno: {from} do {to})", range);
}

// A parameter's error line, in English as the command line says it, and in the chosen language.
struct Said
{
    // Two empty strings mean that the parameter was accepted. readQuery tests only the English
    // line, so an error must fill that one.
    std::string english, spoken;
};

// One parameter into the opening state; its error line, or nothing.
Said readParameter(const std::string &rawName, const std::optional<std::string> &value,
                   const NumberSeparators &separators, OpeningState &opening)
{
    // This name is for error lines only. The comparisons below use rawName, so a name that was cut
    // for display can't be mistaken for an option.
    const std::string name = shownText(rawName, longestShown);
    const std::string given = value ? name + "=" + shownText(*value, longestShown) : name;
    // A reader's refusal, or a value missing, with what the parameter accepts.
    const auto refused = [&](const Reading &reading, const std::string &accepted, const Accepts &accepts) -> Said {
        // A missing value has to be tested first: the reader was not called then, and the empty
        // Reading passed in its place would count as success.
        if (!value || value->empty())
            return {name + ": missing value (" + accepted + ")", spokenRefusal(name, Refused::Nothing, true, accepts)};
        if (reading.ok())
            return {};
        return {given + ": " + reading.error, spokenRefusal(given, reading.refused, false, accepts)};
    };
    // "zoom" and "zoom=" are both missing a value. The readers below are called only when this is
    // false, which is what makes *value valid there.
    const bool missing = !value || value->empty();
    if (const FieldOption *option = fieldOption(rawName)) {
        const FieldRange &range = rangeOf(option->field);
        const Accepts accepts{shortestDecimal(range.lowest), shortestDecimal(range.highest)};
        return refused(missing ? Reading{} : readField(*option, *value, separators, opening), accepted(*option), accepts);
    }
    if (rawName == zoom) {
        const Accepts accepts{shortestDecimal(smallestZoom), shortestDecimal(largestZoom), true};
        return refused(missing ? Reading{} : readZoom(*value, opening.zoom), zoomAccepted(), accepts);
    }
    if (rawName == polePairs) {
        const Accepts accepts{std::to_string(fewestPolePairs), std::to_string(mostPolePairs)};
        return refused(missing ? Reading{} : readPolePairs(*value, opening.views), polePairsAccepted(), accepts);
    }
    if (rawName == angle) {
        // The limit is worked out from the opening as read so far, in the same way as readAngle
        // does it.
        const Accepts accepts{"0", shortestDecimal(passEnd(opening, separators))};
        return refused(missing ? Reading{} : readAngle(*value, separators, opening), angleAccepted(opening, separators),
                       accepts);
    }
    if (rawName == windingSlots) {
        const Accepts accepts{std::to_string(WindingLayout::fewestSlots), std::to_string(WindingLayout::mostSlots)};
        return refused(missing ? Reading{} : readSlots(*value, opening.views), slotsAccepted(), accepts);
    }
    if (rawName == pitch) {
        // What is left after the cut is the limit alone: "accepted: 1 to 12" gives "12".
        const Accepts accepts{"1", pitchAccepted(opening.views).substr(std::string_view("accepted: 1 to ").size())};
        return refused(missing ? Reading{} : readPitch(*value, opening.views), pitchAccepted(opening.views), accepts);
    }
    if (rawName == harmonicAlone) {
        const Accepts accepts{"1", std::to_string(WindingLayout::highestHarmonic), false, false, true};
        return refused(missing ? Reading{} : readHarmonic(*value, opening.views), harmonicAccepted(), accepts);
    }
    if (rawName == frameSpeed) {
        Accepts accepts;
        accepts.frames = true;
        return refused(missing ? Reading{} : readFrameSpeed(*value, opening.views), frameSpeedAccepted(), accepts);
    }
    if (rawName == queryLanguage) {
        const Accepts accepts{{}, {}, false, true};
        return refused(missing ? Reading{} : readLanguage(*value, opening), languageAccepted(), accepts);
    }
    // Pairs each switch name with the bool it sets inside this very opening, so the list has to be
    // built anew for each call. The view switches come from the layout's own table, so a new row
    // there is understood here as well.
    std::vector<std::pair<std::string_view, bool *>> flags{{start, &opening.start}, {projector, &opening.projector}};
    for (const VornelikLayout::ViewSwitchSpec &entry : VornelikLayout::viewSwitches())
        flags.emplace_back(entry.option, &VornelikLayout::switchOf(opening.views, entry.view));
    for (const auto &[flag, set] : flags) {
        if (rawName != flag)
            continue;
        // A switch in an address may say so: "rotor", "rotor=1" and "rotor=true" turn it on,
        // "rotor=0" and "rotor=false" leave it off.
        const std::string said = value ? *value : std::string();
        // For a switch an empty value is not an error, unlike for the parameters above: "rotor="
        // turns it on just as "rotor" does.
        if (said.empty() || said == "1" || said == "true")
            *set = true;
        else if (said == "0" || said == "false")
            *set = false;
        else
            return {given + ": not a switch's value (accepted: none, 1, true, 0 or false)",
                    Catalogue::tr("{given}: nije vrijednost prekidača (dopušteno: ništa, 1, true, 0 ili false)",
                                  {{"given", given}})};
        VornelikLayout::showWithin(opening.views);
        return {};
    }
    // Comes after the known names, so a real option would win over this list. The empty result
    // accepts the parameter and changes nothing.
    if (isTrackingParameter(rawName))
        return {};
    // An unknown name is an error, and readQuery then gives up the whole query, not just this
    // parameter.
    return {name + ": unknown parameter", Catalogue::tr("{given}: nepoznat parametar", {{"given", name}})};
}

// The queries are read by readQuery, so their names and values must stay valid parameters. The
// order of the rows counts, as savedName takes the first that matches, and the slugs are looked up
// in the catalogue there.
constexpr ClassicCase classicTable[] = {
    {"Simetrični trofazni sustav", "zoom=fit&start", false, "simetricni"},
    {"Obrnuti redoslijed faza", "zoom=fit&start&fazni-pomak-2=240&fazni-pomak-3=120", false, "obrnuti-redoslijed"},
    {"Nejednake amplitude", "zoom=fit&start&komponente&amplituda-1=10&amplituda-2=6&amplituda-3=3", true,
     "nejednake-amplitude"},
    {"Samo jedna faza (pulsirajuće protjecanje)",
     "zoom=fit&start&komponente&amplituda-1=10&amplituda-2=0&amplituda-3=0", true, "jedna-faza"},
    {"Dvofazni namot",
     "zoom=fit&start&amplituda-1=10&amplituda-2=10&amplituda-3=0&fazni-pomak-2=90&prostorni-pomak-2=90", false,
     "dvofazni"},
    {"Četveropolni stroj (p = 2)", "zoom=fit&start&presjek&parovi-polova=2", false, "cetveropolni"},
};

} // namespace

// All or nothing: parameters are applied to a copy, and on the first error the caller gets `start`
// back unchanged, with the error line in both languages. Parameters apply from left to right, so a
// repeated one overwrites the earlier. Inside this function `start` is the opening passed in and
// hides the option name of the same spelling.
QueryReading readQuery(std::string_view query, const NumberSeparators &separators, const OpeningState &start)
{
    if (query.starts_with('?'))
        query.remove_prefix(1);
    QueryReading result{start, {}, {}};
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view parameter = query.substr(0, end);
        // Drops the parameter and its "&". For "a&b" the first round removes 2 characters and the
        // second only 1, because nothing follows "b"; removing more than there is would be
        // undefined.
        query.remove_prefix(std::min(end + 1, query.size()));
        // Lets "a&&b" and a trailing "&" pass.
        if (parameter.empty())
            continue;
        const std::size_t equals = parameter.find('=');
        // Decoding comes after the splitting, so "%26" and "%3D" are part of a name or value and
        // don't separate anything. Only the first "=" splits: "a=b=c" has the value "b=c".
        const std::string name = percentDecoded(parameter.substr(0, equals));
        // Stays empty for a parameter without "=", which readParameter tells from an empty value
        // in its error lines.
        std::optional<std::string> value;
        if (equals != std::string_view::npos)
            value = percentDecoded(parameter.substr(equals + 1));
        const Said said = readParameter(name, value, separators, result.opening);
        if (!said.english.empty())
            return {start, said.english, said.spoken};
    }
    // A later "utori" may have narrowed the coils' pitch, or none may give it a winding.
    if (const Reading reading = pitchWithinWinding(result.opening.views); !reading.ok()) {
        // The text as typed is gone by now, so the line shows the stored number: "pitch" given as
        // 07 appears as 7.
        const std::string given = std::string(pitch) + "=" + std::to_string(result.opening.views.winding.pitch);
        if (reading.refused == Refused::Nothing)
            return {start, given + ": " + reading.error,
                    Catalogue::tr("{given}: samo uz {option}", {{"given", given}, {"option", std::string(windingSlots)}})};
        // Any refusal that gets here came from a winding that is set, so its full pitch is the
        // limit that was exceeded.
        const Accepts accepts{"1", std::to_string(result.opening.views.winding.fullPitch())};
        return {start, given + ": " + reading.error, spokenRefusal(given, reading.refused, false, accepts)};
    }
    if (const Reading reading = harmonicWithinWinding(result.opening.views); !reading.ok()) {
        const std::string given = std::string(harmonicAlone) + "=" + std::to_string(result.opening.views.harmonicAlone);
        return {start, given + ": " + reading.error,
                Catalogue::tr("{given}: samo uz {option}", {{"given", given}, {"option", std::string(windingSlots)}})};
    }
    if (const Reading reading = frameSpeedWithinViews(result.opening.views); !reading.ok()) {
        const std::string given = std::string(frameSpeed) + "=" + std::string(VornelikLayout::frameSpeed(FrameSpeed::Rotor).value);
        const std::string rotor(VornelikLayout::viewSwitch(VornelikLayout::ViewOf::Rotor).option);
        return {start, given + ": " + reading.error,
                Catalogue::tr("{given}: samo uz {option}", {{"given", given}, {"option", rotor}})};
    }
    // A later "duljina" may have shortened the pass.
    if (const Reading reading = angleWithinPass(result.opening, separators); !reading.ok()) {
        // The angle is certainly there: angleWithinPass accepts an opening without one.
        const std::string given = std::string(angle) + "=" + shortestDecimal(*result.opening.angle);
        const Accepts accepts{"0", shortestDecimal(passEnd(result.opening, separators))};
        return {start, given + ": " + reading.error, spokenRefusal(given, reading.refused, false, accepts)};
    }
    return result;
}

namespace {

// The settings of a window as it stands, each a name and, unless it is a switch, a value.
struct Setting
{
    std::string name;
    // Empty for a switch, which optionsFor and queryFor then write as its name alone.
    std::optional<std::string> value;
};

// Each field's value written with "." (a text the user's format cannot read, as it is, for what
// opens with it to refuse).
std::vector<Setting> settingsOf(const FieldTexts &texts, const NumberSeparators &separators, ViewSwitches views,
                                double zoomFactor, std::string_view language, bool projectorOn,
                                std::string_view languageName)
{
    // The order suits reading the list back from left to right: the slots come before the pitch,
    // so that readPitch can check against the real full pitch.
    std::vector<Setting> settings;
    for (const FieldOption &entry : fieldOptions()) {
        const std::string &text = texts[std::size_t(entry.field)];
        const std::optional<double> value = StrictNumber(text, separators);
        settings.push_back({std::string(entry.name), value ? positionalDecimal(*value) : text});
    }
    for (const VornelikLayout::ViewSwitchSpec &entry : VornelikLayout::viewSwitches()) {
        if (VornelikLayout::isShown(views, entry.view))
            settings.push_back({std::string(entry.option), std::nullopt});
    }
    settings.push_back({std::string(polePairs), std::to_string(views.polePairs)});
    // Pitch and harmonic are written only along with the slots, since reading them back without a
    // winding would be refused.
    if (views.winding.isSet()) {
        settings.push_back({std::string(windingSlots), std::to_string(views.winding.q)});
        settings.push_back({std::string(pitch), std::to_string(views.winding.pitch)});
        if (views.harmonicAlone > 0)
            settings.push_back({std::string(harmonicAlone), std::to_string(views.harmonicAlone)});
    }
    if (views.frames && views.frameSpeed != FrameSpeed::Forward)
        settings.push_back({std::string(frameSpeed), std::string(VornelikLayout::frameSpeed(views.frameSpeed).value)});
    // The zoom is written as a number, so a window that was opened with "fit" is written with the
    // factor it has now.
    settings.push_back({std::string(zoom), positionalDecimal(zoomFactor)});
    // The name comes from the caller, because the command line and the query each have their own
    // name for the language.
    if (!language.empty())
        settings.push_back({std::string(languageName), std::string(language)});
    if (projectorOn)
        settings.push_back({std::string(projector), std::nullopt});
    return settings;
}

std::string percentEncoded(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // The character functions are undefined for negative values other than EOF, and a plain
        // char may be negative for the bytes of UTF-8 text.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // The high four bits first, then the low four: a comma, 0x2C, becomes "%2C". A blank
            // becomes "%20" and a plus "%2B", so percentDecoded gives both back unchanged.
            encoded += hex[byte >> 4];
            encoded += hex[byte & 15];
        }
    }
    return encoded;
}

} // namespace

// Name and value are separate entries, for instance "--duljina" followed by "2", so a value needs
// no quoting or encoding here.
std::vector<std::string> optionsFor(const FieldTexts &texts, const NumberSeparators &separators, ViewSwitches views,
                                    double zoomFactor, std::string_view language, bool projectorOn)
{
    std::vector<std::string> options;
    for (Setting &setting : settingsOf(texts, separators, views, zoomFactor, language, projectorOn, Options::language)) {
        options.push_back("--" + setting.name);
        // Moving is fine, as the list is a temporary that lives until the loop ends and is used
        // nowhere else.
        if (setting.value)
            options.push_back(std::move(*setting.value));
    }
    return options;
}

// The result has no leading "?"; readQuery accepts it with or without one. Only the values are
// encoded, so option names must be made of characters that need no encoding.
std::string queryFor(const FieldTexts &texts, const NumberSeparators &separators, ViewSwitches views,
                     double zoomFactor, std::string_view language, bool projectorOn)
{
    std::string query;
    for (const Setting &setting : settingsOf(texts, separators, views, zoomFactor, language, projectorOn, queryLanguage)) {
        query += query.empty() ? "" : "&";
        query += setting.name;
        if (setting.value)
            query += "=" + percentEncoded(*setting.value);
    }
    return query;
}

std::optional<ExportFormat> exportFormat(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A dot before the last "/" belongs to a folder: "a.b/c" has no extension. "shot.PNG" gives
    // png after the lower-casing below, and "shot." has an empty extension, which matches no
    // format.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return std::nullopt;
    std::string extension(path.substr(dot + 1));
    for (char &c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png")
        return ExportFormat::Png;
    if (extension == "gif")
        return ExportFormat::Gif;
    if (extension == "svg")
        return ExportFormat::Svg;
    return std::nullopt;
}

std::string savedName(const FieldTexts &texts, const NumberSeparators &separators)
{
    // The first case whose currents these are: the symmetric set's before the four-pole machine's,
    // which has the same.
    for (const ClassicCase &entry : classicTable) {
        // The case is read with the same separators as the window's texts, so that both sides can
        // be compared by StrictNumber.
        const FieldTexts own = openingTexts(readQuery(entry.query, separators).opening);
        bool same = true;
        for (std::size_t i = 0; i < texts.size() && same; ++i) {
            // The length of the graph and the display speed don't change the currents, so they may
            // differ from the case.
            if (Field(i) == Field::Duljina || Field(i) == Field::Brzina)
                continue;
            const std::optional<double> value = StrictNumber(texts[i], separators);
            // Compares numbers, not texts, so "10" and "10.0" are the same. The test of `value` is
            // needed because two texts that can't be read would otherwise count as equal.
            same = value && value == StrictNumber(own[i], separators);
        }
        if (same)
            return "vornelik-" + Catalogue::tr(entry.slug);
    }
    return "vornelik";
}

// A name that already ends in any of the extensions is kept, even if another one is chosen. With
// ".png" and ".svg", "plot.PNG" stays, "plot" with choice 1 becomes "plot.svg", and "plot.v2" with
// choice 0 becomes "plot.v2.png".
std::string withChosenExtension(std::string name, std::span<const std::string_view> extensions, std::size_t chosen)
{
    const auto endsWith = [&name](std::string_view extension) {
        // The size is compared first, so that the step back from the end can't go before the start
        // of a short name.
        return name.size() >= extension.size()
            && std::equal(extension.begin(), extension.end(), name.end() - std::ptrdiff_t(extension.size()),
                          [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
    };
    if (name.empty() || extensions.empty() || std::any_of(extensions.begin(), extensions.end(), endsWith))
        return name;
    // A choice past the end takes the last extension. The list can't be empty here, so size() - 1
    // doesn't wrap around.
    return name + std::string(extensions[std::min(chosen, extensions.size() - 1)]);
}

// Looks at the language alone and reports no error, so it finds the language even in a query that
// readQuery refuses. The splitting must stay the same as there.
std::string queryLanguageOf(std::string_view query)
{
    if (query.starts_with('?'))
        query.remove_prefix(1);
    std::string language;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view parameter = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos || percentDecoded(parameter.substr(0, equals)) != queryLanguage)
            continue;
        // A value the catalogue doesn't know is passed over, so a valid one before it still
        // stands; readQuery would refuse the query for it. The result is empty when no valid
        // language is given.
        const std::string value = percentDecoded(parameter.substr(equals + 1));
        // The last counts, as for every parameter.
        if (!Catalogue::languageName(value).empty())
            language = value;
    }
    return language;
}

std::span<const ClassicCase> classicCases()
{
    // Like the field table this has static storage, so callers may keep the span and pointers to
    // its rows.
    return classicTable;
}

} // namespace Options
