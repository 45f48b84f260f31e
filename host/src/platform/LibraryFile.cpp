#include "platform/LibraryFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace standin
{

namespace
{

// ELF header fields: where a table of headers is, how long an entry and how many, and in
// each entry its type, file offset and size; offsets in the 32-bit and the 64-bit layout.
const std::size_t kElfClass = 4, kElfData = 5;
struct TableFields {
    std::size_t at, entry, count, type, offset, size;
};
struct ElfLayout {
    std::size_t header, word;
    TableFields program, sections;
};
const ElfLayout kElf32 = {52, 4, {28, 42, 44, 0, 4, 16}, {32, 46, 48, 4, 16, 20}};
const ElfLayout kElf64 = {64, 8, {32, 54, 56, 0, 8, 32}, {40, 58, 60, 4, 24, 32}};
const std::uint32_t kElfLoad = 1, kElfNoBits = 8;

// PE: the offset of the "PE\0\0" signature, the COFF header after it.
const std::size_t kPeOffsetAt = 0x3c, kCoffSize = 20, kPeSectionSize = 40;

class Bytes
{
public:
    Bytes(const std::vector<unsigned char> &b, bool big) : b_(b), big_(big) {}
    bool has(std::uint64_t at, std::uint64_t n) const
    {
        return at <= b_.size() && n <= b_.size() - at;
    }
    // A little- or big-endian unsigned of n bytes at at; 0 beyond the end.
    std::uint64_t get(std::uint64_t at, std::size_t n) const
    {
        if (!has(at, n))
            return 0;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t byte = b_[static_cast<std::size_t>(at) + (big_ ? i : n - 1 - i)];
            v = (v << 8) | byte;
        }
        return v;
    }
    std::uint64_t size() const { return b_.size(); }

private:
    const std::vector<unsigned char> &b_;
    bool big_;
};

std::string shortBy(const char *what, std::uint64_t need, std::uint64_t size)
{
    return std::string("cut short: its ") + what + " byte " + std::to_string(need) +
           " of a file of " + std::to_string(size) + " bytes";
}

// Which entries of a table name file ranges that must be there: the loaded segments the
// loader maps, every section that has bytes in the file.
struct TableCheck {
    std::uint32_t type;
    bool counts; // the entries of that type count, or all but those
    const char *table_words, *entry_words;
};
const TableCheck kProgram = {kElfLoad, true, "program headers reach", "loaded segments reach"};
const TableCheck kSections = {kElfNoBits, false, "section headers reach", "sections reach"};

bool wholeTable(const Bytes &b, std::size_t word, const TableFields &f, const TableCheck &c,
                std::string &error)
{
    const std::uint64_t at = b.get(f.at, word), entry = b.get(f.entry, 2),
                        count = b.get(f.count, 2);
    if (count && !b.has(at, entry * count)) {
        error = shortBy(c.table_words, at + entry * count, b.size());
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t e = at + i * entry;
        const std::uint64_t off = b.get(e + f.offset, word), n = b.get(e + f.size, word);
        if ((b.get(e + f.type, 4) == c.type) == c.counts && !b.has(off, n)) {
            error = shortBy(c.entry_words, off + n, b.size());
            return false;
        }
    }
    return true;
}

bool wholeElf(const std::vector<unsigned char> &data, std::string &error)
{
    const int cls = data.size() > kElfClass ? data[kElfClass] : 0;
    if (cls != 1 && cls != 2)
        return true; // not an ELF file the loader would map
    const ElfLayout &l = cls == 1 ? kElf32 : kElf64;
    const Bytes b(data, data.size() > kElfData && data[kElfData] == 2);
    if (!b.has(0, l.header)) {
        error = shortBy("ELF header would reach", l.header, b.size());
        return false;
    }
    return wholeTable(b, l.word, l.program, kProgram, error) &&
           wholeTable(b, l.word, l.sections, kSections, error);
}

bool wholePe(const std::vector<unsigned char> &data, std::string &error)
{
    const Bytes b(data, false);
    const std::uint64_t pe = b.get(kPeOffsetAt, 4);
    if (!b.has(pe, 4) || b.get(pe, 4) != 0x00004550)
        return true; // not a PE file: the loader refuses it as it would any other
    if (!b.has(pe + 4, kCoffSize)) {
        error = shortBy("COFF header would reach", pe + 4 + kCoffSize, b.size());
        return false;
    }
    const std::uint64_t sections = b.get(pe + 4 + 2, 2), optional = b.get(pe + 4 + 16, 2);
    const std::uint64_t table = pe + 4 + kCoffSize + optional;
    if (!b.has(table, sections * kPeSectionSize)) {
        error = shortBy("section table reaches", table + sections * kPeSectionSize, b.size());
        return false;
    }
    for (std::uint64_t i = 0; i < sections; ++i) {
        const std::uint64_t at = table + i * kPeSectionSize;
        const std::uint64_t n = b.get(at + 16, 4), off = b.get(at + 20, 4);
        if (n && off && !b.has(off, n)) {
            error = shortBy("sections reach", off + n, b.size());
            return false;
        }
    }
    return true;
}

} // namespace

bool wholeLibraryFile(const std::string &path, std::string &error)
{
    // Only a file's bytes are read: a folder of that name (or anything else) cannot be read as
    // one, and the loader says why it cannot open it.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return true;
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (data.size() >= 4 && data[0] == 0x7f && data[1] == 'E' && data[2] == 'L' && data[3] == 'F')
        return wholeElf(data, error);
    if (data.size() >= 2 && data[0] == 'M' && data[1] == 'Z')
        return wholePe(data, error);
    return true;
}

} // namespace standin
