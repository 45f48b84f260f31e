/*
 * Compresses bytes into a zlib stream: a two-byte header, one deflate block and a checksum of the
 * input. zlibCompress walks the data once, looks up earlier occurrences through hash chains, and
 * sends literals or matches through a BitWriter that appends to the output. The writer must be
 * finished before the checksum is appended directly, or the last bits of the block would land
 * after it.
 */
#include "Deflate.h"

#include <algorithm>

namespace towerrender
{

namespace
{

constexpr int kMinMatch = 3, kMaxMatch = 258;
// The farthest distance the tables can express: base 24577 plus 13 extra bits, at most 8191, makes
// 32768.
constexpr std::size_t kWindow = 32768;
constexpr int kHashBits = 15;
constexpr int kMaxChain = 32; // candidates tried per position

// Base and extra bits of the length codes 257..285 and the distance codes 0..29.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Packs bits into bytes from the low end up. Between calls acc_ holds fill_ pending bits, fewer
// than eight. The output vector is held by reference and must outlive the writer.
class BitWriter
{
public:
    explicit BitWriter(std::vector<std::uint8_t> &out) : out_(out) {}
    // Writes the low 'count' bits of v, least significant first.
    void putBits(std::uint32_t v, int count)
    {
        for (int i = 0; i < count; ++i) {
            acc_ |= ((v >> i) & 1u) << fill_;
            if (++fill_ == 8)
                flush();
        }
    }
    // Writes a Huffman code, most significant bit first.
    void putCode(std::uint32_t code, int length)
    {
        // Huffman codes go in from their top bit, the reverse of the other fields, hence one bit
        // per call.
        for (int i = length - 1; i >= 0; --i)
            putBits((code >> i) & 1u, 1);
    }
    void finish()
    {
        // Pads the last byte with zero bits; on a byte boundary there is nothing to write.
        if (fill_ > 0)
            flush();
    }

private:
    void flush()
    {
        out_.push_back(static_cast<std::uint8_t>(acc_));
        acc_ = 0;
        fill_ = 0;
    }
    std::vector<std::uint8_t> &out_;
    std::uint32_t acc_ = 0;
    int fill_ = 0;
};

// The fixed literal/length code of symbol s (0..287).
void putLiteralLength(BitWriter &w, int s)
{
    // The code length depends on the range: literal 65 is 0x71 in 8 bits, and the end mark 256 is
    // seven zero bits.
    if (s < 144)
        w.putCode(0x30 + s, 8);
    else if (s < 256)
        w.putCode(0x190 + (s - 144), 9);
    else if (s < 280)
        w.putCode(s - 256, 7);
    else
        w.putCode(0xC0 + (s - 280), 8);
}

void putMatch(BitWriter &w, int length, int distance)
{
    // Finds the last base not above the length. Length 20 gives base 19 at index 12, so symbol 269
    // with the value 1 in two extra bits. Distances work alike: 100 gives base 97, code 13 and the
    // value 3 in five bits.
    int l =
        static_cast<int>(std::upper_bound(kLengthBase, kLengthBase + 29, length) - kLengthBase) - 1;
    putLiteralLength(w, 257 + l);
    w.putBits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = static_cast<int>(std::upper_bound(kDistBase, kDistBase + 30, distance) - kDistBase) - 1;
    w.putCode(static_cast<std::uint32_t>(d), 5);
    w.putBits(static_cast<std::uint32_t>(distance - kDistBase[d]), kDistExtra[d]);
}

// Reads three bytes, so the caller checks that they exist. Collisions cost only time, because
// candidates are compared byte by byte.
std::uint32_t hashOf(const std::uint8_t *p)
{
    std::uint32_t v = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    return (v * 2654435761u) >> (32 - kHashBits);
}

std::uint32_t adler32Of(const std::vector<std::uint8_t> &data)
{
    std::uint32_t a = 1, b = 0;
    // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half of the
    // result. A single byte 5 gives a = b = 6.
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

} // namespace

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t> &data)
{
    std::vector<std::uint8_t> out = {0x78, 0x01};
    BitWriter w(out);
    w.putBits(1, 1); // the last block
    w.putBits(1, 2); // fixed Huffman codes
    const std::size_t n = data.size();
    // head holds the newest position for a hash and prev the one before it with the same hash; -1
    // ends the chain.
    std::vector<long> head(std::size_t(1) << kHashBits, -1), prev(n, -1);
    auto insert = [&](std::size_t i) {
        if (i + kMinMatch > n)
            return;
        std::uint32_t h = hashOf(&data[i]);
        prev[i] = head[h];
        head[h] = static_cast<long>(i);
    };
    std::size_t i = 0;
    while (i < n) {
        int best_len = 0;
        std::size_t best_dist = 0;
        if (i + kMinMatch <= n) {
            long cand = head[hashOf(&data[i])];
            for (int chain = 0; cand >= 0 && chain < kMaxChain; ++chain) {
                std::size_t c = static_cast<std::size_t>(cand);
                // Chains run from newest to oldest, so once one candidate is too far back the rest
                // are too.
                if (i - c > kWindow)
                    break;
                int len = 0;
                int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, n - i));
                // The match may run on into the bytes it is producing: "aaaaa" becomes one literal
                // and a match of length 4 at distance 1.
                while (len < limit && data[c + len] == data[i + len])
                    ++len;
                // Strictly longer, so the nearest of equal matches wins; short distances take
                // fewer extra bits.
                if (len > best_len) {
                    best_len = len;
                    best_dist = i - c;
                    if (len == kMaxMatch)
                        break;
                }
                cand = prev[c];
            }
        }
        if (best_len >= kMinMatch) {
            putMatch(w, best_len, static_cast<int>(best_dist));
            // Positions inside the match are entered as well, so later matches can start there.
            // This follows the search, or position i would find itself at distance 0.
            for (int k = 0; k < best_len; ++k)
                insert(i + k);
            i += static_cast<std::size_t>(best_len);
        } else {
            putLiteralLength(w, data[i]);
            insert(i);
            ++i;
        }
    }
    putLiteralLength(w, 256); // end of block
    w.finish();
    std::uint32_t adler = adler32Of(data);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
    return out;
}

} // namespace towerrender
