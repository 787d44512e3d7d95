// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/NumberRules.h"

// The number rules of the user's locale as Qt knows them; they become the program's own as
// soon as a Qt application object exists, or earlier by this call.
NumberSeparators systemSeparators();
void useSystemSeparators();
