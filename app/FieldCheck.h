// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class WindowServices;

// Tests the nine fields in order; on the first value out of range (or not a number) it shows
// that field's warning and fails.
bool CheckFields(WindowServices &window);

// The warnings, each a modal box that returns once dismissed.
void msgduljina(WindowServices &window);
void msgamplituda(WindowServices &window);
void msgfaznipomak(WindowServices &window);
void msgprostornipomak(WindowServices &window);
void msgbrzina(WindowServices &window);
