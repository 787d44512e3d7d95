// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/Rotor.h"
#include "base/Geometry.h"
#include "views/ViewStrokes.h"

#include <string>

struct NumberSeparators;

namespace Views {

// The cage rotor in the cross-section's bore, turned as it has run, in the cross-section's box.
void addRotor(Strokes &strokes, const Rotor::State &rotor, Rect box);
// Under the machine, the torque-speed curves and the rotor's speed on them.
void addTorqueCurves(Strokes &strokes, const Rotor::Drive &drive, const Rotor::TorqueCurves &curves, double largest,
                     const Rotor::State &rotor, Rect box);

// The rotor's sentence: at rest, or its speed and slip, and whether it is changing.
std::string describeRotor(const DiagramReadings &readings, const Rotor::State &rotor, int polePairs,
                          const NumberSeparators &separators);

} // namespace Views
