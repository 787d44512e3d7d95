// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// An animated GIF that loops for ever, made frame by frame from RGB pictures of one size. The
// picture's few colours share one palette of at most 255, chosen from the first frame and what
// `addColours` adds; where there are more, the most frequent keep theirs and any other colour
// takes the nearest entry. The 256th entry is transparent. After the first, a frame holds only
// the rectangle that changed since the last, with what did not change inside it transparent, so
// a pass that adds a dot a frame stays small. Written by an encoder of our own (LZW, as the
// format asks), so that every front-end writes the same bytes without a library of its own.
// The bytes are kept for `file`, or handed to a sink as soon as they are settled (a frame when
// the next one differs, since a frame that changes nothing lengthens the one before), so that a
// long pass takes no more memory than a frame.
class GifAnimation
{
public:
    using Sink = std::function<void(std::string_view bytes)>;

    GifAnimation(int width, int height);
    GifAnimation(int width, int height, Sink sink);
    // Without a sink, it keeps its bytes itself.
    GifAnimation(const GifAnimation &) = delete;
    GifAnimation &operator=(const GifAnimation &) = delete;

    // Colours the palette should hold, from a picture of the animation (the last frame holds
    // every colour a pass draws); only before the first frame.
    void addColours(std::span<const std::uint8_t> rgb);
    // The next frame, shown for `hundredths` of a second (at least 2: players slow shorter
    // delays down). A frame that changes nothing lengthens the last one.
    void addFrame(std::span<const std::uint8_t> rgb, int hundredths);
    // To the sink: the last frame and the file's end.
    void finish();
    // The file of the frames added so far, where no sink takes the bytes.
    std::string file() const;

    int frames() const { return m_frames; }

private:
    struct Frame
    {
        int left, top, width, height;
        int hundredths;
        bool transparent;
        std::string codes; // the LZW data, in sub-blocks
    };
    void choosePalette();
    std::uint8_t indexOf(std::uint32_t rgb);
    std::string header() const;
    static std::string bytesOf(const Frame &frame);
    // The frame waiting for its time to be settled is written, and `next` waits instead.
    void settle(Frame next);

    int m_width, m_height;
    Sink m_sink;
    std::string m_kept; // without a sink: the bytes settled so far
    std::optional<Frame> m_pending;
    int m_frames = 0;
    std::unordered_map<std::uint32_t, std::uint64_t> m_counts; // colour: pixels
    std::vector<std::uint32_t> m_palette;
    std::unordered_map<std::uint32_t, std::uint8_t> m_indexOf;
    std::vector<std::uint8_t> m_last;    // the previous frame's palette indices
    std::vector<std::uint8_t> m_lastRgb; // and its colours
    std::vector<std::uint8_t> m_next;    // a frame's new indices, where its colours changed
    std::vector<bool> m_changedRows;     // and the rows where they did
};

// LZW as GIF writes it: codes of 3 to 12 bits, least significant bit first, after a clear code,
// starting from `minimumCodeSize` bits a symbol; cut into sub-blocks of at most 255 bytes with
// the ending empty block. Open to tests.
std::string gifLzw(std::span<const std::uint8_t> indices, int minimumCodeSize);
