// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusWords.h"

#include "CrossSection.h"
#include "FieldViews.h"
#include "Winding.h"

#include "numbers/Decimal.h"
#include "base/FieldRanges.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace {

using Catalogue::tr;

// A number as the words show it, with at most two decimals.
double shown(double value)
{
    return std::round(value * 100) / 100 + 0.0;
}

std::string number(double value, const NumberSeparators &separators)
{
    return NumberText(shown(value), separators);
}

// An axis rounded as it is shown, folded into [0, 180): 179.999 reads as 0 and not as 180.
double axisAsShown(double degrees)
{
    double rounded = shown(degrees);
    if (rounded >= 180)
        rounded -= 180;
    return rounded + 0.0;
}

std::string angle(double degrees, const NumberSeparators &separators)
{
    return NumberText(axisAsShown(degrees), separators) + "°";
}

// The crest opposite a standing wave's axis.
std::string crestOpposite(double degrees, const NumberSeparators &separators)
{
    return NumberText(axisAsShown(degrees) + 180, separators) + "°";
}

// The shape the numbers say, as they are said: half-axes that read alike are a circle's, a minor
// half-axis that reads 0 is a line's, and a major one that reads 0 is nothing.
LocusShape shapeAsShown(double major, double minor)
{
    if (major == 0)
        return LocusShape::None;
    if (minor == 0)
        return LocusShape::Line;
    return major == minor ? LocusShape::Circle : LocusShape::Ellipse;
}


constexpr int reportDigits = 6;

// Six significant digits of the scale the value belongs to: a half-axis or component below the
// last digit of the major half-axis prints as 0, as does an angle below the last digit of 100°.
double reported(double value, double scale)
{
    if (scale <= 0)
        return 0;
    const double unit = std::pow(10.0, std::floor(std::log10(scale)) - (reportDigits - 1));
    if (std::abs(value) < unit / 2)
        return 0;
    return readDecimal(significantDecimal(value, reportDigits)).value_or(value);
}

std::string reportNumber(double value)
{
    return significantDecimal(value + 0.0, reportDigits);
}

} // namespace

std::string describeLocus(const Locus &locus, const NumberSeparators &separators)
{
    const bool counterClockwise = locus.rotation == Rotation::CounterClockwise;
    switch (shapeAsShown(shown(locus.major), shown(locus.minor))) {
    case LocusShape::None:
        return tr("Rezultantno protjecanje jednako je nuli.");
    case LocusShape::Circle:
        return tr(counterClockwise ? "Hodograf rezultantnog protjecanja: kružnica polumjera {radius}, vrti se suprotno "
                                     "od kazaljke na satu."
                                   : "Hodograf rezultantnog protjecanja: kružnica polumjera {radius}, vrti se u smjeru "
                                     "kazaljke na satu.",
                  {{"radius", number(locus.major, separators)}});
    case LocusShape::Line:
        return tr("Hodograf rezultantnog protjecanja: dužina duljine {length} pod kutom {angle} prema osi faze A "
                  "(pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, {component}.",
                  {{"length", number(2 * locus.major, separators)},
                   {"angle", angle(locus.majorAxis, separators)},
                   {"component", number(locus.forward, separators)}});
    case LocusShape::Ellipse:
        break;
    }
    return tr(counterClockwise
                  ? "Hodograf rezultantnog protjecanja: elipsa s velikom poluosi {major} i malom poluosi {minor}, velika "
                    "os pod kutom {angle} prema osi faze A, vrti se suprotno od kazaljke na satu. Direktna komponenta "
                    "{forward}, inverzna komponenta {backward}."
                  : "Hodograf rezultantnog protjecanja: elipsa s velikom poluosi {major} i malom poluosi {minor}, velika "
                    "os pod kutom {angle} prema osi faze A, vrti se u smjeru kazaljke na satu. Direktna komponenta "
                    "{forward}, inverzna komponenta {backward}.",
              {{"major", number(locus.major, separators)},
               {"minor", number(locus.minor, separators)},
               {"angle", angle(locus.majorAxis, separators)},
               {"forward", number(locus.forward, separators)},
               {"backward", number(locus.backward, separators)}});
}

namespace {

std::string describeComponents(const Locus &locus)
{
    const bool counterClockwise = locus.rotation == Rotation::CounterClockwise;
    switch (shapeAsShown(shown(locus.major), shown(locus.minor))) {
    case LocusShape::None:
        return tr("Direktna i inverzna komponenta jednake su nuli.");
    case LocusShape::Circle:
        return tr("Inverzna komponenta jednaka je nuli: rezultanta je sama direktna komponenta.");
    case LocusShape::Line:
        return tr("Direktna i inverzna komponenta vrte se u suprotnim smjerovima i zbrajaju u pulsirajuću rezultantu.");
    case LocusShape::Ellipse:
        break;
    }
    return tr(counterClockwise ? "Direktna komponenta vrti se suprotno od kazaljke na satu, a inverzna u suprotnom smjeru."
                               : "Direktna komponenta vrti se u smjeru kazaljke na satu, a inverzna u suprotnom smjeru.");
}

std::string describeWave(const Locus &locus, const NumberSeparators &separators)
{
    const bool counterClockwise = locus.rotation == Rotation::CounterClockwise;
    std::string wave;
    switch (shapeAsShown(shown(locus.major), shown(locus.minor))) {
    case LocusShape::None:
        wave = tr("Val protjecanja u zračnom rasporu jednak je nuli.");
        break;
    case LocusShape::Circle:
        wave = tr(counterClockwise ? "Val protjecanja u zračnom rasporu putuje suprotno od kazaljke na satu stalne "
                                     "visine {height}, tjemenom uvijek u smjeru rezultante."
                                   : "Val protjecanja u zračnom rasporu putuje u smjeru kazaljke na satu stalne visine "
                                     "{height}, tjemenom uvijek u smjeru rezultante.",
                  {{"height", number(locus.major, separators)}});
        break;
    case LocusShape::Line:
        // Its height alternates between two crests, on its axis and opposite it.
        wave = tr("Val protjecanja u zračnom rasporu stoji: tjemena su mu pod kutovima {angle} i {opposite} prema osi "
                  "faze A, a visina pulsira do {height}.",
                  {{"angle", angle(locus.majorAxis, separators)},
                   {"opposite", crestOpposite(locus.majorAxis, separators)},
                   {"height", number(locus.major, separators)}});
        break;
    case LocusShape::Ellipse:
        wave = tr(counterClockwise ? "Val protjecanja u zračnom rasporu putuje suprotno od kazaljke na satu i pulsira: "
                                     "visina mu se mijenja od {minor} do {major}, najveća pod kutom {angle} prema osi "
                                     "faze A."
                                   : "Val protjecanja u zračnom rasporu putuje u smjeru kazaljke na satu i pulsira: "
                                     "visina mu se mijenja od {minor} do {major}, najveća pod kutom {angle} prema osi "
                                     "faze A.",
                  {{"minor", number(locus.minor, separators)},
                   {"major", number(locus.major, separators)},
                   {"angle", angle(locus.majorAxis, separators)}});
        break;
    }
    return wave;
}

// Where the stator's north pole stands at this frame (the first, with more pole pairs, the rest
// evenly round the bore), and how fast the field turns; a pulsating field does not turn, and
// only the machine's synchronous speed is said.
std::string describeCrossSection(const DiagramReadings &readings, const Locus &locus, double frameAngle,
                                 int polePairs, const NumberSeparators &separators)
{
    const CrossSection::Machine machine = CrossSection::machine(readings, frameAngle, polePairs);
    const std::string count = std::to_string(machine.polePairs);
    const auto north = std::find_if(machine.poles.begin(), machine.poles.end(),
                                     [](const CrossSection::StatorPole &pole) { return pole.north; });
    if (north == machine.poles.end())
        return Catalogue::trCounted("Presjek stroja s {count} parom polova: u ovom trenutku u zračnom rasporu nema "
                                    "polja.",
                                    count);
    // A whole degree, 0 to 359: a screen reader need not say more, nor "360".
    const int degrees = int(std::lround(north->angle)) % 360;
    const double speed = CrossSection::synchronousSpeed(50, machine.polePairs);
    const bool pulsating = shapeAsShown(shown(locus.major), shown(locus.minor)) == LocusShape::Line;
    return Catalogue::trCounted(pulsating ? "Presjek stroja s {count} parom polova: sjeverni pol statora sada stoji pod "
                                            "kutom {angle} prema osi faze A; polje pulsira i ne okreće se, a sinkrona "
                                            "brzina stroja je {speed} min⁻¹ pri 50 Hz."
                                          : "Presjek stroja s {count} parom polova: sjeverni pol statora sada stoji pod "
                                            "kutom {angle} prema osi faze A, a polje se okreće sinkronom brzinom "
                                            "{speed} min⁻¹ pri 50 Hz.",
                                count,
                                {{"angle", NumberText(degrees, separators) + "°"},
                                 {"speed", NumberText(speed, separators)}});
}

// How the rotor runs at this frame: at rest, or its speed and slip and whether it is changing.
std::string describeRotor(const DiagramReadings &readings, const Rotor::State &rotor, int polePairs,
                          const NumberSeparators &separators)
{
    const Rotor::Drive drive = Rotor::drive(readings);
    const Rotor::Running running = Rotor::running(rotor, drive, polePairs);
    if (running == Rotor::Running::AtRest)
        return tr("Rotor miruje.");
    const Rotor::Reading shown = Rotor::reading(rotor, drive, polePairs);
    const std::string speed = NumberText(shown.revolutions, separators);
    const std::string slip = NumberText(shown.slipPercent, separators);
    if (running == Rotor::Running::RunningUp)
        return tr("Rotor se zalijeće: n = {n} min⁻¹ pri 50 Hz, klizanje {slip} %.", {{"n", speed}, {"slip", slip}});
    if (running == Rotor::Running::SlowingDown)
        return tr("Rotor usporava: n = {n} min⁻¹ pri 50 Hz, klizanje {slip} %.", {{"n", speed}, {"slip", slip}});
    return tr("Rotor se vrti: n = {n} min⁻¹ pri 50 Hz, klizanje {slip} %.", {{"n", speed}, {"slip", slip}});
}

// The winding in slots: its q, its pitch and its fundamental's factor, and of the sum's space
// harmonics above the fundamental the largest at this frame, its share and how it moves.
std::string describeWinding(const DiagramReadings &readings, const WindingLayout &winding, double frameAngle,
                            const NumberSeparators &separators)
{
    const GapWave now = gapWave(readings, frameAngle), before = gapWave(readings, frameAngle - 90);
    const std::array<Winding::PhaseWave, 3> &phases = Winding::phaseWaves(winding, now.axes);
    const std::string said =
        tr("Namot u utorima: q = {q}, korak svitka {y}/{full}, faktor namota osnovnog harmonika {kw}.",
           {{"q", std::to_string(winding.q)}, {"y", std::to_string(winding.pitch)},
            {"full", std::to_string(winding.fullPitch())},
            {"kw", NumberText(std::round(Winding::factors(winding, 1).winding() * 1000) / 1000, separators)}});
    const double fundamental = std::abs(Winding::movingHarmonic(phases, 1, now.currents, before.currents, frameAngle).now);
    int largest = 0;
    Winding::MovingHarmonic strongest;
    for (int nu = 2; nu <= Winding::highestHarmonic; ++nu) {
        const Winding::MovingHarmonic harmonic = Winding::movingHarmonic(phases, nu, now.currents, before.currents, frameAngle);
        if (largest == 0 || std::abs(harmonic.now) > std::abs(strongest.now)) {
            largest = nu;
            strongest = harmonic;
        }
    }
    // Below a thousandth of the fundamental, a harmonic is nothing to tell.
    if (fundamental < 1e-9 || std::abs(strongest.now) < 1e-3 * fundamental)
        return said;
    const std::initializer_list<Catalogue::Argument> arguments{
        {"nu", std::to_string(largest)},
        {"share", NumberText(std::round(std::abs(strongest.now) / fundamental * 1000) / 10, separators)}};
    switch (strongest.sense()) {
    case Winding::MovingHarmonic::Sense::Forward:
        return said + " " + tr("Najjači viši harmonik, {nu}., iznosi {share} % osnovnog i okreće se naprijed "
                               "brzinom 1/{nu}.", arguments);
    case Winding::MovingHarmonic::Sense::Backward:
        return said + " " + tr("Najjači viši harmonik, {nu}., iznosi {share} % osnovnog i okreće se unatrag "
                               "brzinom 1/{nu}.", arguments);
    default:
        return said + " " + tr("Najjači viši harmonik, {nu}., iznosi {share} % osnovnog i pulsira.", arguments);
    }
}

} // namespace

std::string describeFieldOutOfRange(const std::string &caption)
{
    return tr("Vrijednost u polju „{caption}“ nije u dopuštenom rasponu.", {{"caption", caption}});
}

std::string describeDiagram(const FieldTexts &texts, const FieldTexts &captions, const NumberSeparators &separators,
                            ViewSwitches views, double frameAngle, bool paused, const Rotor::State &rotor)
{
    const auto textOf = [&texts](Field field) -> const std::string & { return texts[std::size_t(field)]; };
    if (const std::optional<Field> outOfRange = firstFieldOutOfRange(textOf, separators))
        return describeFieldOutOfRange(captions[std::size_t(*outOfRange)]);
    // The fields are read as the user writes numbers; what is said, as the language writes them.
    const NumberSeparators spoken = Catalogue::numberFormat();
    const DiagramReadings readings = diagramReadings(texts, separators);
    const Locus locus = analyseLocus(readings);
    std::string description = paused ? tr("Animacija je pauzirana.") + " " : std::string();
    description += describeLocus(locus, spoken);
    if (views.components)
        description += " " + describeComponents(locus);
    // The pass's length is its field's own, which a screen reader says with the field.
    if (views.wave)
        description += " " + describeWave(locus, spoken);
    if (views.crossSection)
        description += " " + describeCrossSection(readings, locus, frameAngle, views.polePairs, spoken);
    if (views.crossSection && views.rotor)
        description += " " + describeRotor(readings, rotor, views.polePairs, spoken);
    if (views.winding.isSet() && (views.wave || views.crossSection))
        description += " " + describeWinding(readings, views.winding, frameAngle, spoken);
    return description;
}

std::string locusReport(const Locus &locus)
{
    static const char *const shapes[] = {"circle", "ellipse", "line", "none"};
    static const char *const rotations[] = {"counterclockwise", "clockwise", "none"};
    const double major = reported(locus.major, locus.major);
    const double minor = reported(locus.minor, locus.major);
    const LocusShape shape = locus.shape == LocusShape::None ? LocusShape::None : shapeAsShown(major, minor);
    // Folded after rounding, as the words fold it: 179.9999999 prints as 0, never as 180.
    double axis = shape == LocusShape::Circle ? 0 : reported(locus.majorAxis, 100);
    if (axis >= 180)
        axis -= 180;
    const Rotation rotation = shape == LocusShape::Line || shape == LocusShape::None ? Rotation::None : locus.rotation;
    return std::string("shape: ") + shapes[int(shape)] + "\nmajor: " + reportNumber(major)
        + "\nminor: " + reportNumber(shape == LocusShape::Circle ? major : minor)
        + "\nmajor-axis: " + reportNumber(axis) + "\nrotation: " + rotations[int(rotation)]
        + "\nforward: " + reportNumber(reported(locus.forward, locus.major))
        + "\nbackward: " + reportNumber(reported(locus.backward, locus.major)) + "\n";
}

std::string windingReport(const WindingLayout &winding)
{
    const auto threeDecimals = [](double value) {
        const long long thousandths = std::llround(value * 1000);
        const long long whole = std::llabs(thousandths);
        std::string digits = std::to_string(whole % 1000);
        return std::string(thousandths < 0 ? "-" : "") + std::to_string(whole / 1000) + "."
            + std::string(3 - digits.size(), '0') + digits;
    };
    std::string report = "slots-per-pole-and-phase: " + std::to_string(winding.q)
        + "\ncoil-pitch: " + std::to_string(winding.pitch) + "\n";
    for (const int harmonic : {1, 5, 7, 11, 13}) {
        const Winding::Factors factors = Winding::factors(winding, harmonic);
        const std::string nu = std::to_string(harmonic);
        report += "distribution-factor-" + nu + ": " + threeDecimals(factors.distribution) + "\npitch-factor-" + nu
            + ": " + threeDecimals(factors.pitch) + "\nwinding-factor-" + nu + ": "
            + threeDecimals(factors.winding()) + "\n";
    }
    return report;
}
