// PNG writer: 8-bit RGB, each row filtered against the row above (flat-shaded pictures turn
// into long runs of zeros), deflated with fixed codes.
#include "Deflate.h"
#include "Image.h"

#include <fstream>

namespace towerrender
{

namespace
{

// Passing an earlier result as crc continues that checksum over more data; with n = 0 it comes
// back unchanged.
std::uint32_t crc32Of(const std::uint8_t *data, std::size_t n, std::uint32_t crc = 0)
{
    struct Table {
        std::uint32_t entry[256];
        Table()
        {
            for (std::uint32_t i = 0; i < 256; ++i) {
                // Each entry is the result of pushing one byte value through eight single-bit
                // steps, so the main loop can take a whole byte at a time.
                std::uint32_t c = i;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                entry[i] = c;
            }
        }
    };
    static const Table table;
    // The inversion here undoes the one on return, which is what lets a checksum be continued.
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table.entry[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// For example 800 is written as 00 00 03 20.
void putBigEndian(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t> &out, const char type[5],
              const std::vector<std::uint8_t> &body)
{
    // The length counts the body alone, while the checksum covers type and body; start marks where
    // the type begins. The terminator in type[4] is not written.
    putBigEndian(out, static_cast<std::uint32_t>(body.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32Of(out.data() + start, out.size() - start));
}

} // namespace

// Relies on rgb holding width * height * 3 bytes, which writePng checks before calling.
std::vector<std::uint8_t> encodePng(const Image &image)
{
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, filter method 0, no interlace
    putChunk(out, "IHDR", header);
    std::vector<std::uint8_t> raw;
    std::size_t row = static_cast<std::size_t>(image.width) * 3;
    raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
    constexpr std::uint8_t kFilterUp = 2;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t *line = image.rgb.data() + row * static_cast<std::size_t>(y);
        // Every row begins with its filter number, hence row + 1 bytes per line in raw.
        raw.push_back(kFilterUp);
        // Differences wrap modulo 256: 10 below 250 is stored as 16, and a reader gets 250 + 16 =
        // 266, that is 10. The first row counts as lying below zeros.
        for (std::size_t x = 0; x < row; ++x)
            raw.push_back(static_cast<std::uint8_t>(line[x] - (y > 0 ? line[x - row] : 0)));
    }
    putChunk(out, "IDAT", zlibCompress(raw));
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const std::string &path, const Image &image)
{
    // Refused before the file is opened, so a bad picture does not truncate an existing file.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return false;
    std::vector<std::uint8_t> bytes = encodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<long>(bytes.size()));
    // Closing flushes what is still buffered, so the state tested next also covers a late write
    // failure.
    file.close();
    return static_cast<bool>(file);
}

} // namespace towerrender
