// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingExtent.h"

#include "LocusAnalysis.h"
#include "base/FieldRanges.h"
#include "numbers/NumberRules.h"
#include "layout/VornelikLayout.h"
#include "layout/FrameGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Size drawingExtent(const FieldTexts &texts)
{
    using namespace FrameGeometry;
    Size extent = VornelikLayout::layoutExtentTwips;
    // Fields the check refuses draw nothing.
    const auto textOf = [&texts](Field field) -> const std::string & { return texts[std::size_t(field)]; };
    if (firstFieldOutOfRange(textOf, NumberSeparators::ofUser()))
        return extent;

    // The graph runs one degree's width a frame for the whole pass.
    const double periods = StrictNumber(texts[std::size_t(Field::Duljina)]).value_or(0);
    extent.width = std::max(extent.width, graphX + graphTwipsPerDegree * ToInteger16(periods * 360.0).value_or(0));

    // The box around the ellipse whose major axis stands at the given angle from straight up.
    const Locus locus = analyseLocus(diagramReadings(texts));
    const double fromRight = (locus.majorAxis + 90) * std::numbers::pi / 180;
    const double a = locus.major * diagramScale;
    const double b = locus.minor * diagramScale;
    const double halfWidth = std::hypot(a * std::cos(fromRight), b * std::sin(fromRight));
    const double halfHeight = std::hypot(a * std::sin(fromRight), b * std::cos(fromRight));
    extent.width = std::max(extent.width, int(std::ceil(diagramX + halfWidth)));
    extent.height = std::max(extent.height, int(std::ceil(diagramY + halfHeight)));
    return extent;
}
