// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// Bits into bytes, the lowest bit first, as deflate packs them.
class BitWriter
{
public:
    // Puts value above the bits still waiting, then moves each full byte out. The value must fit
    // in count bits, since nothing masks it and a stray high bit would be mixed into whatever
    // follows. At most 7 bits wait between calls, so the 64-bit buffer has ample room. Writing 1
    // in one bit and then 1 in two bits leaves m_buffer at 3 and m_count at 3.
    void bits(std::uint32_t value, int count)
    {
        m_buffer |= std::uint64_t(value) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_bytes.push_back(std::uint8_t(m_buffer));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    // A Huffman code goes in from its highest bit.
    void code(std::uint32_t code, int length)
    {
        // bits() sends the lowest bit first, so the code is mirrored before it goes there: the
        // 7-bit code 0000001 becomes 1000000.
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        bits(reversed, length);
    }
    std::vector<std::uint8_t> finish()
    {
        // A last, partly filled byte goes out with zeros in its unused high bits; without this
        // step up to 7 bits of the stream would be lost.
        if (m_count > 0)
            m_bytes.push_back(std::uint8_t(m_buffer));
        m_buffer = 0;
        m_count = 0;
        // The bytes are moved out, not copied, so this belongs after the last write.
        return std::move(m_bytes);
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

// The fixed literal/length code of a symbol, 0 … 287.
void literalOrLength(BitWriter &out, int symbol)
{
    // Four ranges with codes of 8, 9, 7 and 8 bits. Literal 65 becomes 0x71 in 8 bits, literal 200
    // becomes 0x1C8 in 9, and 256, the end of the block, becomes seven zeros.
    if (symbol < 144)
        out.code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.code(symbol - 256, 7);
    else
        out.code(0xC0 + symbol - 280, 8);
}

// The shortest length each code stands for, from symbol 257 on; the table after it gives the
// number of extra bits that hold the rest. Length 258 has an entry of its own with no extra bits,
// and the search in match() finds that one because it takes the last base not above the length.
constexpr std::array<int, 29> lengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> lengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way. The last base, 24577, with 13 extra bits reaches 32768, exactly the
// window that zlibStream searches.
constexpr std::array<int, 30> distanceBase{1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                           33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void match(BitWriter &out, int length, int distance)
{
    // Finds the last base not above the length. For 20 that is 19 at index 12, so symbol 269 goes
    // out, followed by 1 in two extra bits. A length under 3 would give index -1; the caller
    // passes 3 or more.
    const int lengthCode = int(std::upper_bound(lengthBase.begin(), lengthBase.end(), length) - lengthBase.begin()) - 1;
    literalOrLength(out, 257 + lengthCode);
    out.bits(std::uint32_t(length - lengthBase[std::size_t(lengthCode)]), lengthExtra[std::size_t(lengthCode)]);
    const int distanceCode =
        int(std::upper_bound(distanceBase.begin(), distanceBase.end(), distance) - distanceBase.begin()) - 1;
    // The distance code is a Huffman code and goes in from its highest bit, while its extra bits
    // go in from the lowest. Distance 100 gives code 13, base 97, and 3 in five extra bits.
    out.code(std::uint32_t(distanceCode), 5);
    out.bits(std::uint32_t(distance - distanceBase[std::size_t(distanceCode)]),
             distanceExtra[std::size_t(distanceCode)]);
}

// A zlib stream of one fixed-Huffman block: the longest match among the last few places where
// the next three bytes were seen, else a literal.
std::vector<std::uint8_t> zlibStream(std::span<const std::uint8_t> data)
{
    // The first three are limits of the format as match() writes it; tries only bounds the time
    // spent on data where the same three bytes recur very often, at the price of a missed longer
    // match.
    constexpr int window = 32768, shortest = 3, longest = 258, tries = 64;
    constexpr int hashBits = 15;
    // head holds the newest position for each hash, and previous links each position to the next
    // older one with the same hash. The links lead strictly backwards and end at -1.
    std::vector<int> head(std::size_t(1) << hashBits, -1);
    std::vector<int> previous(data.size(), -1);
    // Reads three bytes, so callers check first that at + 2 is inside the data. Different bytes
    // may share a hash; the comparison in the search sorts them out.
    const auto hash = [&](std::size_t at) {
        return (std::uint32_t(data[at]) << 10 ^ std::uint32_t(data[at + 1]) << 5 ^ data[at + 2]) & ((1u << hashBits) - 1);
    };
    const auto insert = [&](std::size_t at) {
        if (at + shortest > data.size())
            return;
        const std::uint32_t h = hash(at);
        previous[at] = head[h];
        head[h] = int(at);
    };

    BitWriter out;
    out.bits(1, 1); // the final block
    out.bits(1, 2); // of the fixed codes
    std::size_t at = 0;
    while (at < data.size()) {
        int bestLength = 0, bestDistance = 0;
        if (at + shortest <= data.size()) {
            // Keeps the comparison below from running past the end of the data.
            const int most = int(std::min<std::size_t>(longest, data.size() - at));
            int candidate = head[hash(at)];
            for (int tried = 0; candidate >= 0 && int(at) - candidate <= window && tried < tries; ++tried) {
                int length = 0;
                // The candidate's bytes may run on into the place being coded, which is allowed
                // because a decoder copies byte by byte: after one literal zero, a long run of
                // zeros is a match at distance 1.
                while (length < most && data[std::size_t(candidate + length)] == data[at + std::size_t(length)])
                    ++length;
                // Candidates come nearest first, so with a strict comparison equal lengths keep
                // the smaller distance, which needs no more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = int(at) - candidate;
                    if (length == most)
                        break;
                }
                candidate = previous[std::size_t(candidate)];
            }
        }
        if (bestLength >= shortest) {
            match(out, bestLength, bestDistance);
            // Each position inside the match is entered too, so that later matches can start
            // there. Entering comes after the search, or a position would find itself at distance
            // 0.
            for (int i = 0; i < bestLength; ++i)
                insert(at + std::size_t(i));
            at += std::size_t(bestLength);
        } else {
            literalOrLength(out, data[at]);
            insert(at);
            ++at;
        }
    }
    // The end-of-block symbol is needed even for empty data, where the block holds nothing else.
    literalOrLength(out, 256);
    // The zlib header: deflate with a 32 KiB window. The two bytes read as one number must be a
    // multiple of 31, and 0x7801 is 31 × 991.
    std::vector<std::uint8_t> stream{0x78, 0x01};
    const std::vector<std::uint8_t> deflated = out.finish();
    stream.insert(stream.end(), deflated.begin(), deflated.end());
    // Taken over the data before compression, and stored highest byte first, unlike the bits of
    // the block.
    const std::uint32_t check = adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(std::uint8_t(check >> shift));
    return stream;
}

void bigEndian(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(std::uint8_t(value >> shift)));
}

void chunk(std::string &out, const char (&type)[5], std::span<const std::uint8_t> data)
{
    // The length counts the data alone, but the checksum covers the type and the data, hence the
    // joined copy. The fifth character of type is the string's terminator and is left out.
    bigEndian(out, std::uint32_t(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.append(reinterpret_cast<const char *>(typed.data()), typed.size());
    bigEndian(out, crc32(typed));
}

// Paeth's predictor, as the format defines it.
std::uint8_t paeth(int left, int up, int upLeft)
{
    // Worked in int, as the guess may be below 0 or above 255. Left 10, up 20 and upLeft 12 give
    // 18, at distances 8, 2 and 6, so up is taken. Ties go to left, then up, then upLeft; a
    // decoder breaks them in the same order, so it must not change.
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return std::uint8_t(left);
    return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc)
{
    // Built once, at the first call: entry n is the effect of the byte n after its eight shifts.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    // Inverted on the way in and again on the way out, so an earlier result passed as crc carries
    // on from there: data checked in two parts gives the same sum as in one. Empty input returns
    // crc unchanged.
    crc = ~crc;
    for (const std::uint8_t byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes)
{
    // Empty input gives 1. Reducing at each byte keeps both sums below 65521, so each fits its 16
    // bits of the result; the single byte 97 gives 98 in both halves.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Each row with the filter whose bytes sum smallest as signed numbers, the usual guess at what
// compresses best: a flat run filtered by Sub, a row like the one above by Up, is all zeros.
std::string pngFile(std::span<const std::uint8_t> rgb, int width, int height)
{
    // Rows follow one another without padding, so rgb must hold at least width × height × 3 bytes.
    const std::size_t stride = std::size_t(width) * 3;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * std::size_t(height));
    std::vector<std::uint8_t> candidate(stride), best(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *row = rgb.data() + std::size_t(y) * stride;
        // Prediction uses the unfiltered picture above, which a decoder has already rebuilt by
        // then. The first row has none and predicts from zeros.
        const std::uint8_t *above = y > 0 ? row - stride : nullptr;
        long bestCost = -1;
        int bestFilter = 0;
        for (int filter = 0; filter < 5; ++filter) {
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Three bytes back is the same channel of the pixel to the left.
                const int left = i >= 3 ? row[i - 3] : 0;
                const int up = above ? above[i] : 0;
                const int upLeft = above && i >= 3 ? above[i - 3] : 0;
                const int predicted = filter == 0   ? 0
                    : filter == 1                   ? left
                    : filter == 2                   ? up
                    : filter == 3                   ? (left + up) / 2
                                                    : paeth(left, up, upLeft);
                // The difference wraps modulo 256, and a decoder's addition wraps it back. A byte
                // 3 predicted as 5 becomes 254, which counts as -2 and costs 2.
                candidate[i] = std::uint8_t(row[i] - predicted);
                cost += std::abs(int(std::int8_t(candidate[i])));
            }
            // A cost of -1 means no filter has been tried yet; on a tie the lower filter number
            // stays. The swap saves a copy, and what it leaves in candidate is overwritten in full
            // by the next filter.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                bestFilter = filter;
                best.swap(candidate);
            }
        }
        // Each row starts with the number of its filter, hence stride + 1 bytes a row in the
        // reserve above.
        filtered.push_back(std::uint8_t(bestFilter));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }

    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::vector<std::uint8_t> header;
    const auto word = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(std::uint8_t(value >> shift));
    };
    word(std::uint32_t(width));
    word(std::uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits a channel, RGB, deflate, filtered, no interlace
    // The header must come first and the empty IEND last.
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", zlibStream(filtered));
    chunk(file, "IEND", {});
    return file;
}
