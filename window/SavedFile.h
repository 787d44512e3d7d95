// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A file the window saves, written whole to a temporary file beside its place and renamed, so
// that no half-written file is ever left. The error to say, or an empty string.
QString writeWhole(const QString &path, const std::string &bytes);

// A picture's rows of 8-bit RGB without padding, as the core's encoders take them, into `rgb`,
// which keeps its memory from one frame of an animation to the next.
void rgbRows(const QImage &picture, std::vector<std::uint8_t> &rgb);
