// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocusAnalysis.h"
#include "Rotor.h"
#include "base/ViewSwitches.h"
#include "base/WindingLayout.h"

#include <string>

struct NumberSeparators;

// The locus told in the chosen language for a screen reader, numbers in the given format with at
// most two decimals.
std::string describeLocus(const Locus &locus, const NumberSeparators &separators);

// What the diagram area tells while a field holds a value the check would refuse.
std::string describeFieldOutOfRange(const std::string &caption);

// How the words write what they tell, for each view's sentence.
namespace Words {
// A number with at most two decimals; in the language's format.
double shown(double value);
std::string number(double value, const NumberSeparators &separators);
// An axis, folded into [0°, 180°) as it is shown, and the crest opposite it.
std::string angle(double degrees, const NumberSeparators &separators);
std::string crestOpposite(double degrees, const NumberSeparators &separators);
// The shape the numbers say, as they are said.
LocusShape shapeAsShown(double major, double minor);
} // namespace Words

// A winding's factors for the terminal, after the locus's lines and as they are written: its q and
// pitch, then for the harmonics 1, 5, 7, 11 and 13 the distribution, pitch and winding factors,
// signed as the textbook's formulas give them, with three decimals.
std::string windingReport(const WindingLayout &winding);

// The locus for the terminal: one "key: value" line each, "." decimals, 6 significant digits.
std::string locusReport(const Locus &locus);
