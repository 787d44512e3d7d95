// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Qt's own texts, those of the file dialogs that save a picture or an animation, in the language
// the program speaks, where the system has Qt's translations of it (Debian's
// qt6-translations-l10n); else Qt's English. False where there is none.
bool useQtTranslations(std::string_view language);
