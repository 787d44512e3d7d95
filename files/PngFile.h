// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>

// The picture as a PNG file: 8-bit RGB, each row filtered as it compresses best, compressed by a
// deflate of our own (LZ77 over the last 32 KiB, the fixed Huffman codes), so that every
// front-end writes the same bytes without a library of its own.
std::string pngFile(std::span<const std::uint8_t> rgb, int width, int height);

// The checksums the format asks for, open to tests.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);
