// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocusWords.h"

#include "base/FieldRanges.h"
#include "base/NumberRules.h"

#include <cmath>

namespace {

const QString prefix = QStringLiteral("Hodograf rezultantnog protjecanja: ");

QString number(double value, const NumberSeparators &separators)
{
    return NumberText(std::round(value * 100) / 100 + 0.0, separators);
}

// Rounded as it is shown, so that 179.999 reads as 0 and not as 180.
QString angle(double degrees, const NumberSeparators &separators)
{
    double shown = std::round(degrees * 100) / 100;
    if (shown >= 180)
        shown -= 180;
    return NumberText(shown + 0.0, separators) + u'°';
}

QString turning(Rotation rotation)
{
    return rotation == Rotation::CounterClockwise ? QStringLiteral("vrti se suprotno od kazaljke na satu")
                                                  : QStringLiteral("vrti se u smjeru kazaljke na satu");
}

QString reportNumber(double value)
{
    return QString::number(value + 0.0, 'g', 6);
}

} // namespace

QString describeLocus(const Locus &locus, const NumberSeparators &separators)
{
    switch (locus.shape) {
    case LocusShape::None:
        return QStringLiteral("Rezultantno protjecanje jednako je nuli.");
    case LocusShape::Circle:
        return prefix
            + QStringLiteral("kružnica polumjera %1, %2.").arg(number(locus.major, separators), turning(locus.rotation));
    case LocusShape::Line:
        return prefix
            + QStringLiteral("dužina duljine %1 pod kutom %2 prema osi faze A (pulsirajuće protjecanje). "
                             "Direktna i inverzna komponenta jednake su, %3.")
                  .arg(number(2 * locus.major, separators), angle(locus.majorAxis, separators),
                       number(locus.forward, separators));
    case LocusShape::Ellipse:
        break;
    }
    return prefix
        + QStringLiteral("elipsa s velikom poluosi %1 i malom poluosi %2, velika os pod kutom %3 prema osi faze A, "
                         "%4. Direktna komponenta %5, inverzna komponenta %6.")
              .arg(number(locus.major, separators), number(locus.minor, separators),
                   angle(locus.majorAxis, separators), turning(locus.rotation), number(locus.forward, separators),
                   number(locus.backward, separators));
}

QString describeFieldOutOfRange(const QString &caption)
{
    return QStringLiteral("Vrijednost u polju „%1“ nije u dopuštenom rasponu.").arg(caption);
}

QString describeDiagram(const FieldTexts &texts, const FieldTexts &captions, const NumberSeparators &separators)
{
    const auto textOf = [&texts](Field field) { return texts[std::size_t(field)]; };
    if (const std::optional<Field> outOfRange = firstFieldOutOfRange(textOf, separators))
        return describeFieldOutOfRange(captions[std::size_t(*outOfRange)]);
    return describeLocus(analyseLocus(diagramReadings(texts)), separators);
}

QString locusReport(const Locus &locus)
{
    static const char *const shapes[] = {"circle", "ellipse", "line", "none"};
    static const char *const rotations[] = {"counterclockwise", "clockwise", "none"};
    return QStringLiteral("shape: %1\nmajor: %2\nminor: %3\nmajor-axis: %4\nrotation: %5\nforward: %6\nbackward: %7\n")
        .arg(QString::fromLatin1(shapes[int(locus.shape)]), reportNumber(locus.major), reportNumber(locus.minor),
             reportNumber(locus.majorAxis), QString::fromLatin1(rotations[int(locus.rotation)]),
             reportNumber(locus.forward), reportNumber(locus.backward));
}
