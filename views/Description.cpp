// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Description.h"

#include "base/FieldRanges.h"
#include "analysis/LocusWords.h"
#include "numbers/NumberRules.h"
#include "text/Catalogue.h"
#include "views/ComponentsView.h"
#include "views/CrossSectionView.h"
#include "views/FramesView.h"
#include "views/RotorView.h"
#include "views/WaveView.h"

using Catalogue::tr;
using namespace Views;

// Builds one text for the diagram area by checking the fields, turning them into readings and a
// locus, then appending a sentence for each view that is switched on. The readings and locus are
// worked out once and shared, so the sentences agree with one another.
std::string describeDiagram(const FieldTexts &texts, const FieldTexts &captions, const NumberSeparators &separators,
                            ViewSwitches views, double frameAngle, bool paused, const Rotor::State &rotor)
{
    const auto textOf = [&texts](Field field) -> const std::string & { return texts[std::size_t(field)]; };
    // Returns before any reading is taken, so a refused field yields its message alone, without
    // even the pause notice.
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
    // The rotor is drawn in the cross-section's bore, so its switch alone adds no sentence here.
    if (views.crossSection && views.rotor)
        description += " " + describeRotor(readings, rotor, views.polePairs, spoken);
    // Said once even when both views are shown.
    if (views.winding.isSet() && (views.wave || views.crossSection))
        description += " " + describeWinding(readings, views.winding, frameAngle, spoken);
    // With the frame at rotor speed but views.rotor off, describeFrames words it as a frame
    // standing still.
    if (views.frames)
        description += " " + describeFrames(readings, views.frameSpeed, views.rotor, spoken);
    return description;
}

