// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a frame draws, in twips: the diagram's centre and scale, the graph's origin and scales.
namespace FrameGeometry {

inline constexpr int diagramX = 6960;
inline constexpr int diagramY = 6500;
// Twips of vector length per unit of amplitude.
inline constexpr double diagramScale = 125.0;

inline constexpr int graphX = 4656;
inline constexpr int graphY = 2000;
inline constexpr int graphTwipsPerDegree = 8;
// Negative: a positive current is drawn above the zero line.
inline constexpr double graphTwipsPerAmplitude = -100.0;

} // namespace FrameGeometry
