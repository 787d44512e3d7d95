// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusWords.h"

#include "Winding.h"

#include "numbers/Decimal.h"
#include "base/FieldRanges.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <cmath>

using Catalogue::tr;

namespace Words {

// A number as the words show it, with at most two decimals.
double shown(double value)
{
    // −0.004 rounds to −0, and adding 0.0 makes that +0, so the text gets no stray minus sign.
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
    // One subtraction is enough: majorAxis stays below 180, so rounding can lift it to 180 at
    // most.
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
    // Half a turn is added after the fold, so axis and crest read exactly 180 apart: 179.999 gives
    // 0 and 180, not 0 and 360.
    return NumberText(axisAsShown(degrees) + 180, separators) + "°";
}

// The shape the numbers say, as they are said: half-axes that read alike are a circle's, a minor
// half-axis that reads 0 is a line's, and a major one that reads 0 is nothing.
LocusShape shapeAsShown(double major, double minor)
{
    // The exact comparisons hold only for half-axes the caller has already rounded: 1.5 and 1.498
    // are a circle once both read 1.5. The major one is tested first, or two zeros would count as
    // a line.
    if (major == 0)
        return LocusShape::None;
    if (minor == 0)
        return LocusShape::Line;
    return major == minor ? LocusShape::Circle : LocusShape::Ellipse;
}

} // namespace Words

namespace {

using namespace Words;

constexpr int reportDigits = 6;

// Six significant digits of the scale the value belongs to: a half-axis or component below the
// last digit of the major half-axis prints as 0, as does an angle below the last digit of 100°.
double reported(double value, double scale)
{
    // A zero scale has no logarithm to take the last digit from.
    if (scale <= 0)
        return 0;
    // The place value of the sixth digit: a scale of 1.5 gives 0.00001, so anything under 0.000005
    // becomes 0; an angle's scale of 100 gives 0.001.
    const double unit = std::pow(10.0, std::floor(std::log10(scale)) - (reportDigits - 1));
    if (std::abs(value) < unit / 2)
        return 0;
    // Rounding goes through the decimal text and back, so that later comparisons see the number
    // that is printed. Should the text not read back, the value stays unrounded.
    return readDecimal(significantDecimal(value, reportDigits)).value_or(value);
}

std::string reportNumber(double value)
{
    // Adding 0.0 turns −0 into 0 before it is written.
    return significantDecimal(value + 0.0, reportDigits);
}

} // namespace

std::string describeLocus(const Locus &locus, const NumberSeparators &separators)
{
    const bool counterClockwise = locus.rotation == Rotation::CounterClockwise;
    // Chosen from the rounded half-axes and not from locus.shape, so that sentence and numbers
    // agree: an ellipse of 2 by 0.004 is told as a line, since its minor half-axis would read 0.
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
        // The segment spans both half-axes. Phase 1 alone at amplitude 1 has major 1, so the
        // length is 2 and each component 0.5.
        return tr("Hodograf rezultantnog protjecanja: dužina duljine {length} pod kutom {angle} prema osi faze A "
                  "(pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, {component}.",
                  {{"length", number(2 * locus.major, separators)},
                   {"angle", angle(locus.majorAxis, separators)},
                   {"component", number(locus.forward, separators)}});
    case LocusShape::Ellipse:
        break;
    }
    // One list of values fills both sentences, so they must keep the same placeholder names.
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

std::string describeFieldOutOfRange(const std::string &caption)
{
    return tr("Vrijednost u polju „{caption}“ nije u dopuštenom rasponu.", {{"caption", caption}});
}

std::string locusReport(const Locus &locus)
{
    // Indexed by the enumerators' values: both tables must keep the order of LocusShape and
    // Rotation, or the report names the wrong one.
    static const char *const shapes[] = {"circle", "ellipse", "line", "none"};
    static const char *const rotations[] = {"counterclockwise", "clockwise", "none"};
    const double major = reported(locus.major, locus.major);
    // Measured against the major half-axis, not itself: beside a major of 1.5, a minor of 0.000003
    // becomes 0 and the shape a line.
    const double minor = reported(locus.minor, locus.major);
    const LocusShape shape = locus.shape == LocusShape::None ? LocusShape::None : shapeAsShown(major, minor);
    // Folded after rounding, as the words fold it: 179.9999999 prints as 0, never as 180.
    double axis = shape == LocusShape::Circle ? 0 : reported(locus.majorAxis, 100);
    if (axis >= 180)
        axis -= 180;
    // Follows the printed shape: an ellipse so flat that it prints as a line has no sense of
    // turning here, though the locus still holds one.
    const Rotation rotation = shape == LocusShape::Line || shape == LocusShape::None ? Rotation::None : locus.rotation;
    // The components share the major half-axis's scale too. Half-axes 1.5 and 1.4999999 both print
    // as 1.5, a circle, and the backward radius of 0.00000005 then prints as 0 instead of
    // contradicting it.
    return std::string("shape: ") + shapes[int(shape)] + "\nmajor: " + reportNumber(major)
        + "\nminor: " + reportNumber(shape == LocusShape::Circle ? major : minor)
        + "\nmajor-axis: " + reportNumber(axis) + "\nrotation: " + rotations[int(rotation)]
        + "\nforward: " + reportNumber(reported(locus.forward, locus.major))
        + "\nbackward: " + reportNumber(reported(locus.backward, locus.major)) + "\n";
}

std::string windingReport(const WindingLayout &winding)
{
    const auto threeDecimals = [](double value) {
        // Works in whole thousandths, so the decimal point is the same in every language and a
        // value such as −0.0004 becomes a plain 0 without a sign.
        const long long thousandths = std::llround(value * 1000);
        const long long whole = std::llabs(thousandths);
        std::string digits = std::to_string(whole % 1000);
        // The sign is written apart because integer division would lose it: −0.259 is −259
        // thousandths, and −259 / 1000 is 0. The zeros in front keep three places, as 67
        // thousandths must read 0.067 and not 0.67.
        return std::string(thousandths < 0 ? "-" : "") + std::to_string(whole / 1000) + "."
            + std::string(3 - digits.size(), '0') + digits;
    };
    std::string report = "slots-per-pole-and-phase: " + std::to_string(winding.q)
        + "\ncoil-pitch: " + std::to_string(winding.pitch) + "\n";
    for (const int harmonic : {1, 5, 7, 11, 13}) {
        const Winding::Factors factors = Winding::factors(winding, harmonic);
        const std::string nu = std::to_string(harmonic);
        // The winding factor is rounded from its own value, not multiplied from the two printed
        // ones, so the last digit may differ from a product worked out by hand.
        report += "distribution-factor-" + nu + ": " + threeDecimals(factors.distribution) + "\npitch-factor-" + nu
            + ": " + threeDecimals(factors.pitch) + "\nwinding-factor-" + nu + ": "
            + threeDecimals(factors.winding()) + "\n";
    }
    return report;
}
