// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/FieldTexts.h"
#include "base/Geometry.h"

// How far right and down the window's contents reach, in twips, with what the fields draw: the
// layout, the graph over the periods asked for, and the locus of the resultant.
Size drawingExtent(const FieldTexts &texts);
