// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The stator's winding the views show: an ideal sinusoidal one, or one in slots, q per pole and
// phase, 1 to 4, its coils `pitch` slots wide, 1 to 3q; full pitch, 3q, makes a single layer,
// a shorter one a double layer.
struct WindingLayout
{
    int q = 0; // 0 for the ideal winding
    int pitch = 0;

    static constexpr int fewestSlots = 1;
    static constexpr int mostSlots = 4;
    // The space harmonics the views show, 1 to this.
    static constexpr int highestHarmonic = 25;

    bool isSet() const { return q > 0; }
    int fullPitch() const { return 3 * q; }
    double slotPitch() const { return 60.0 / q; } // electrical degrees
    friend constexpr bool operator==(const WindingLayout &, const WindingLayout &) = default;
};
