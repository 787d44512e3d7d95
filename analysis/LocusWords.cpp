// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusWords.h"

#include "base/Decimal.h"
#include "base/FieldRanges.h"
#include "base/NumberRules.h"

#include <cmath>

namespace {

const std::string prefix = "Hodograf rezultantnog protjecanja: ";

std::string number(double value, const NumberSeparators &separators)
{
    return NumberText(std::round(value * 100) / 100 + 0.0, separators);
}

// Rounded as it is shown, so that 179.999 reads as 0 and not as 180.
std::string angle(double degrees, const NumberSeparators &separators)
{
    double shown = std::round(degrees * 100) / 100;
    if (shown >= 180)
        shown -= 180;
    return NumberText(shown + 0.0, separators) + "°";
}

std::string turning(Rotation rotation)
{
    return rotation == Rotation::CounterClockwise ? "vrti se suprotno od kazaljke na satu"
                                                  : "vrti se u smjeru kazaljke na satu";
}

std::string reportNumber(double value)
{
    return significantDecimal(value + 0.0, 6);
}

} // namespace

std::string describeLocus(const Locus &locus, const NumberSeparators &separators)
{
    switch (locus.shape) {
    case LocusShape::None:
        return "Rezultantno protjecanje jednako je nuli.";
    case LocusShape::Circle:
        return prefix + "kružnica polumjera " + number(locus.major, separators) + ", " + turning(locus.rotation) + ".";
    case LocusShape::Line:
        return prefix + "dužina duljine " + number(2 * locus.major, separators) + " pod kutom "
            + angle(locus.majorAxis, separators)
            + " prema osi faze A (pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, "
            + number(locus.forward, separators) + ".";
    case LocusShape::Ellipse:
        break;
    }
    return prefix + "elipsa s velikom poluosi " + number(locus.major, separators) + " i malom poluosi "
        + number(locus.minor, separators) + ", velika os pod kutom " + angle(locus.majorAxis, separators)
        + " prema osi faze A, " + turning(locus.rotation) + ". Direktna komponenta "
        + number(locus.forward, separators) + ", inverzna komponenta " + number(locus.backward, separators) + ".";
}

std::string describeFieldOutOfRange(const std::string &caption)
{
    return "Vrijednost u polju „" + caption + "“ nije u dopuštenom rasponu.";
}

std::string describeDiagram(const FieldTexts &texts, const FieldTexts &captions, const NumberSeparators &separators)
{
    const auto textOf = [&texts](Field field) -> const std::string & { return texts[std::size_t(field)]; };
    if (const std::optional<Field> outOfRange = firstFieldOutOfRange(textOf, separators))
        return describeFieldOutOfRange(captions[std::size_t(*outOfRange)]);
    return describeLocus(analyseLocus(diagramReadings(texts)), separators);
}

std::string locusReport(const Locus &locus)
{
    static const char *const shapes[] = {"circle", "ellipse", "line", "none"};
    static const char *const rotations[] = {"counterclockwise", "clockwise", "none"};
    return std::string("shape: ") + shapes[int(locus.shape)] + "\nmajor: " + reportNumber(locus.major)
        + "\nminor: " + reportNumber(locus.minor) + "\nmajor-axis: " + reportNumber(locus.majorAxis)
        + "\nrotation: " + rotations[int(locus.rotation)] + "\nforward: " + reportNumber(locus.forward)
        + "\nbackward: " + reportNumber(locus.backward) + "\n";
}
