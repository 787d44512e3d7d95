// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

constexpr int colours = 255;             // the palette's own, besides the transparent entry
constexpr std::uint8_t transparent = 255;

// Whether two runs of bytes are the same, eight at a time: a frame's rows are compared with the
// last's at every frame, and a byte-wise memcmp (the page's) took most of the encoder's time.
bool sameBytes(const std::uint8_t *a, const std::uint8_t *b, std::size_t length)
{
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t wordA, wordB;
        std::memcpy(&wordA, a + i, 8);
        std::memcpy(&wordB, b + i, 8);
        if (wordA != wordB)
            return false;
    }
    for (; i < length; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}
constexpr int largestCode = 4095;        // codes are at most 12 bits

std::uint32_t rgbAt(std::span<const std::uint8_t> rgb, std::size_t pixel)
{
    return std::uint32_t(rgb[3 * pixel]) << 16 | std::uint32_t(rgb[3 * pixel + 1]) << 8 | rgb[3 * pixel + 2];
}

void put16(std::string &out, int value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

// Codes packed least significant bit first.
class BitWriter
{
public:
    void put(int code, int bits)
    {
        m_buffer |= std::uint32_t(code) << m_bits;
        m_bits += bits;
        while (m_bits >= 8) {
            m_bytes += char(m_buffer & 0xFF);
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    std::string finish()
    {
        if (m_bits > 0)
            m_bytes += char(m_buffer & 0xFF);
        return std::move(m_bytes);
    }

private:
    std::uint32_t m_buffer = 0;
    int m_bits = 0;
    std::string m_bytes;
};

// The strings seen so far, each a code: a prefix's code followed by one more index. Open
// addressing over a table twice the codes' number, emptied at every clear code.
class Dictionary
{
public:
    void clear() { m_slots.fill(empty); }
    // The slot of a string: holding its code, or empty where it is not known yet.
    std::size_t find(int prefix, std::uint8_t index) const
    {
        const std::uint32_t key = std::uint32_t(prefix) << 8 | index;
        std::size_t slot = (key * 2654435761u) >> 19; // 13 bits
        while (m_slots[slot] != empty && (m_slots[slot] >> 12) != key)
            slot = (slot + 1) & (m_slots.size() - 1);
        return slot;
    }
    bool known(std::size_t slot) const { return m_slots[slot] != empty; }
    int code(std::size_t slot) const { return int(m_slots[slot] & 0xFFF); }
    void add(std::size_t slot, int prefix, std::uint8_t index, int code)
    {
        m_slots[slot] = (std::uint64_t(prefix) << 8 | index) << 12 | std::uint64_t(code);
    }

private:
    static constexpr std::uint64_t empty = std::numeric_limits<std::uint64_t>::max();
    std::array<std::uint64_t, 8192> m_slots{};
};

} // namespace

std::string gifLzw(std::span<const std::uint8_t> indices, int minimumCodeSize)
{
    const int clearCode = 1 << minimumCodeSize, endCode = clearCode + 1;
    BitWriter bits;
    int codeSize = minimumCodeSize + 1;
    int next = endCode + 1;
    Dictionary dictionary;
    dictionary.clear();
    bits.put(clearCode, codeSize);
    if (!indices.empty()) {
        int prefix = indices[0];
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const std::uint8_t index = indices[i];
            const std::size_t slot = dictionary.find(prefix, index);
            if (dictionary.known(slot)) {
                prefix = dictionary.code(slot);
                continue;
            }
            bits.put(prefix, codeSize);
            const int added = next++;
            dictionary.add(slot, prefix, index, added);
            // A decoder, one string behind, widens its codes after reading the next one.
            if (added == (1 << codeSize) && codeSize < 12)
                ++codeSize;
            if (added == largestCode) {
                bits.put(clearCode, codeSize);
                dictionary.clear();
                codeSize = minimumCodeSize + 1;
                next = endCode + 1;
            }
            prefix = index;
        }
        bits.put(prefix, codeSize);
    }
    bits.put(endCode, codeSize);
    const std::string packed = bits.finish();
    std::string blocks;
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, packed.size() - at);
        blocks += char(length);
        blocks.append(packed, at, length);
    }
    blocks += '\0';
    return blocks;
}

GifAnimation::GifAnimation(int width, int height)
    : GifAnimation(width, height, [this](std::string_view bytes) { m_kept += bytes; })
{
}

GifAnimation::GifAnimation(int width, int height, Sink sink) : m_width(width), m_height(height), m_sink(std::move(sink))
{
}

void GifAnimation::addColours(std::span<const std::uint8_t> rgb)
{
    for (std::size_t pixel = 0; pixel < rgb.size() / 3; ++pixel)
        ++m_counts[rgbAt(rgb, pixel)];
}

// The picture's colours, or the most frequent of them; the rest mapped to the nearest entry as
// they come.
void GifAnimation::choosePalette()
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byCount;
    byCount.reserve(m_counts.size());
    for (const auto &[colour, count] : m_counts)
        byCount.emplace_back(count, colour);
    // Ties by colour, so that the file is the same on every run.
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const auto add = [this](std::uint32_t colour) {
        if (m_indexOf.emplace(colour, std::uint8_t(m_palette.size())).second)
            m_palette.push_back(colour);
    };
    // Where the picture has more colours than the palette, as a caption's smoothed edges give it,
    // the most frequent keep their own entries and the rest take the nearest step of an even
    // 6 × 6 × 6 grid.
    constexpr int steps = 6;
    const bool few = byCount.size() <= std::size_t(colours);
    const std::size_t own = few ? byCount.size() : std::size_t(colours - steps * steps * steps);
    for (std::size_t i = 0; i < own; ++i)
        add(byCount[i].second);
    if (!few) {
        for (int r = 0; r < steps; ++r)
            for (int g = 0; g < steps; ++g)
                for (int b = 0; b < steps; ++b)
                    add(std::uint32_t(r * 51) << 16 | std::uint32_t(g * 51) << 8 | std::uint32_t(b * 51));
    }
    if (m_palette.empty())
        m_palette.push_back(0);
    m_counts.clear();
}

std::uint8_t GifAnimation::indexOf(std::uint32_t rgb)
{
    if (const auto found = m_indexOf.find(rgb); found != m_indexOf.end())
        return found->second;
    const auto channel = [](std::uint32_t colour, int shift) { return int((colour >> shift) & 0xFF); };
    std::uint8_t nearest = 0;
    long best = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            const long d = channel(rgb, shift) - channel(m_palette[i], shift);
            distance += d * d;
        }
        if (distance < best) {
            best = distance;
            nearest = std::uint8_t(i);
        }
    }
    m_indexOf.emplace(rgb, nearest);
    return nearest;
}

void GifAnimation::addFrame(std::span<const std::uint8_t> rgb, int hundredths)
{
    hundredths = std::max(hundredths, 2);
    const std::size_t pixels = std::size_t(m_width) * std::size_t(m_height);
    if (rgb.size() < pixels * 3)
        return;
    if (!m_pending) {
        addColours(rgb);
        choosePalette();
        m_sink(header());
        m_last.resize(pixels);
        for (std::size_t pixel = 0; pixel < pixels; ++pixel)
            m_last[pixel] = indexOf(rgbAt(rgb, pixel));
        m_lastRgb.assign(rgb.begin(), rgb.begin() + std::ptrdiff_t(pixels * 3));
        settle({0, 0, m_width, m_height, hundredths, false, gifLzw(m_last, 8)});
        return;
    }
    // Only the pixels whose colour changed are looked up; of those, the rows and columns where the
    // index differs from what shows. Their indices wait in m_next until the rectangle is cut.
    m_next.resize(pixels);
    int left = m_width, right = -1, top = m_height, bottom = -1;
    const std::size_t rowBytes = std::size_t(m_width) * 3;
    const auto colourChanged = [&](std::size_t pixel) {
        const std::uint8_t *now = rgb.data() + 3 * pixel, *before = m_lastRgb.data() + 3 * pixel;
        return now[0] != before[0] || now[1] != before[1] || now[2] != before[2];
    };
    m_changedRows.assign(std::size_t(m_height), false);
    for (int y = 0; y < m_height; ++y) {
        const std::size_t row = std::size_t(y) * rowBytes;
        if (sameBytes(rgb.data() + row, m_lastRgb.data() + row, rowBytes))
            continue;
        m_changedRows[std::size_t(y)] = true;
        for (int x = 0; x < m_width; ++x) {
            const std::size_t pixel = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
            if (!colourChanged(pixel))
                continue;
            m_next[pixel] = indexOf(rgbAt(rgb, pixel));
            if (m_next[pixel] != m_last[pixel]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        m_pending->hundredths += hundredths;
        return;
    }
    const int width = right - left + 1, height = bottom - top + 1;
    std::vector<std::uint8_t> changed;
    changed.reserve(std::size_t(width) * std::size_t(height));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const std::size_t pixel = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
            if (colourChanged(pixel) && m_next[pixel] != m_last[pixel]) {
                changed.push_back(m_next[pixel]);
                m_last[pixel] = m_next[pixel];
            } else {
                changed.push_back(transparent);
            }
        }
    }
    // What shows now; outside the rectangle no index changed, whatever the colours did.
    for (int y = 0; y < m_height; ++y) {
        const std::size_t row = std::size_t(y) * rowBytes;
        if (m_changedRows[std::size_t(y)])
            std::memcpy(m_lastRgb.data() + row, rgb.data() + row, rowBytes);
    }
    settle({left, top, width, height, hundredths, true, gifLzw(changed, 8)});
}

std::string GifAnimation::bytesOf(const Frame &frame)
{
    // Each frame stays under the next, which draws only what changed.
    std::string out = "\x21\xF9\x04";
    out += char(1 << 2 | (frame.transparent ? 1 : 0));
    put16(out, frame.hundredths);
    out += char(transparent);
    out += '\0';
    out += '\x2C';
    put16(out, frame.left);
    put16(out, frame.top);
    put16(out, frame.width);
    put16(out, frame.height);
    out += '\0';
    out += char(8);
    out += frame.codes;
    return out;
}

std::string GifAnimation::header() const
{
    std::string out = "GIF89a";
    put16(out, m_width);
    put16(out, m_height);
    out += char(0xF7); // a global palette of 256 entries, 8 bits a channel
    out += '\0';       // the background: the first colour
    out += '\0';       // square pixels
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t colour = i < int(m_palette.size()) ? m_palette[std::size_t(i)] : 0;
        out += char((colour >> 16) & 0xFF);
        out += char((colour >> 8) & 0xFF);
        out += char(colour & 0xFF);
    }
    // Loops for ever.
    out += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
    put16(out, 0);
    out += '\0';
    return out;
}

void GifAnimation::settle(Frame next)
{
    if (m_pending)
        m_sink(bytesOf(*m_pending));
    m_pending = std::move(next);
    ++m_frames;
}

void GifAnimation::finish()
{
    if (m_pending)
        m_sink(bytesOf(*m_pending));
    m_pending.reset();
    m_sink(";");
}

std::string GifAnimation::file() const
{
    std::string out = m_frames == 0 ? header() : m_kept;
    if (m_pending)
        out += bytesOf(*m_pending);
    return out + ";";
}
