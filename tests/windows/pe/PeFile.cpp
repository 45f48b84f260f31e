/*
 * Extracts the header fields, export names and imported library names from a Windows image without
 * loading it as a module. readPeFile takes the whole file into memory, walks the headers by file
 * offset, then follows the export and import directories by relative virtual address. The section
 * table must be stored first, because address lookups search it. Results gather in a local PeFile
 * and reach the caller only when every step has succeeded.
 */
#include "PeFile.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace pe
{
namespace
{

// The file's bytes with bounds-checked access by file offset or, once the section
// table is known, by relative virtual address: a damaged image gives an error,
// never a read outside the buffer.
class Image
{
public:
    explicit Image(std::vector<char> bytes) : bytes_(std::move(bytes)) {}

    template <class T> bool read(std::uint64_t offset, T &out) const
    {
        // Testing the offset first keeps the unsigned subtraction from wrapping.
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T))
            return false;
        // Copying avoids a misaligned access, as the offset can be any byte.
        std::memcpy(&out, bytes_.data() + offset, sizeof(T));
        return true;
    }

    template <class T> bool readRva(DWORD rva, T &out) const
    {
        std::uint64_t offset = 0;
        return offsetOf(rva, offset) && read(offset, out);
    }

    bool stringAtRva(DWORD rva, std::string &out) const
    {
        std::uint64_t offset = 0;
        if (!offsetOf(rva, offset) || offset >= bytes_.size())
            return false;
        const char *begin = bytes_.data() + offset;
        // The terminator must lie within the file; otherwise the string is refused and out stays
        // as it was.
        const void *end = std::memchr(begin, '\0', bytes_.size() - offset);
        if (!end)
            return false;
        out.assign(begin, static_cast<const char *>(end));
        return true;
    }

    std::vector<IMAGE_SECTION_HEADER> sections;

private:
    // A section at address 0x1000 with raw data at 0x400 maps 0x1010 to 0x410. The larger of the
    // two sizes is the extent, so the result may lie past the file's end; callers check that.
    bool offsetOf(DWORD rva, std::uint64_t &offset) const
    {
        for (const IMAGE_SECTION_HEADER &s : sections) {
            DWORD extent =
                s.Misc.VirtualSize > s.SizeOfRawData ? s.Misc.VirtualSize : s.SizeOfRawData;
            // The first test guards the subtraction, and comparing the difference avoids a sum
            // that could overflow.
            if (rva >= s.VirtualAddress && rva - s.VirtualAddress < extent) {
                offset = std::uint64_t(rva - s.VirtualAddress) + s.PointerToRawData;
                return true;
            }
        }
        return false;
    }

    std::vector<char> bytes_;
};

bool readExports(const Image &img, DWORD dir_rva, std::vector<std::string> &out)
{
    IMAGE_EXPORT_DIRECTORY ed;
    if (!img.readRva(dir_rva, ed))
        return false;
    // AddressOfNames leads to an array of 4-byte addresses, so the third name's address is 8 bytes
    // in. Functions exported by ordinal alone don't appear.
    for (DWORD i = 0; i < ed.NumberOfNames; ++i) {
        DWORD name_rva = 0;
        std::string name;
        if (!img.readRva(ed.AddressOfNames + 4 * i, name_rva) || !img.stringAtRva(name_rva, name))
            return false;
        out.push_back(name);
    }
    return true;
}

bool readImports(const Image &img, DWORD dir_rva, std::vector<std::string> &out)
{
    // The table carries no count: a descriptor with a zero Name ends it, and without one the walk
    // stops at the first failed read.
    for (DWORD at = dir_rva;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR d;
        if (!img.readRva(at, d))
            return false;
        if (d.Name == 0)
            return true;
        std::string name;
        if (!img.stringAtRva(d.Name, name))
            return false;
        out.push_back(name);
    }
}

} // namespace

bool readPeFile(const std::string &path, PeFile &out, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    Image img{std::vector<char>(std::istreambuf_iterator<char>(in), {})};
    error = path + ": ";

    IMAGE_DOS_HEADER dos;
    if (!img.read(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) {
        error += "no MZ header";
        return false;
    }
    // Going through an unsigned 32-bit type turns a negative e_lfanew into a large offset, -1 into
    // 0xFFFFFFFF, instead of sign-extending it to 64 bits.
    const std::uint64_t nt = static_cast<std::uint32_t>(dos.e_lfanew);
    DWORD signature = 0;
    IMAGE_FILE_HEADER fh;
    if (!img.read(nt, signature) || signature != IMAGE_NT_SIGNATURE ||
        !img.read(nt + sizeof(signature), fh)) {
        error += "no PE header";
        return false;
    }
    const std::uint64_t opt = nt + sizeof(signature) + sizeof(fh);
    PeFile result;
    result.machine = fh.Machine;
    result.characteristics = fh.Characteristics;
    if (!img.read(opt, result.optional_magic)) {
        error += "no optional header";
        return false;
    }
    for (WORD i = 0; i < fh.NumberOfSections; ++i) {
        IMAGE_SECTION_HEADER s;
        // Sections begin after the size the file states, not after sizeof a header struct, so this
        // works for PE32+ too.
        if (!img.read(opt + fh.SizeOfOptionalHeader + i * sizeof(s), s)) {
            error += "section table runs past the file";
            return false;
        }
        img.sections.push_back(s);
    }

    // Only a PE32 image is read further: its directories sit where that layout puts them.
    if (result.optional_magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        IMAGE_OPTIONAL_HEADER32 oh;
        if (fh.SizeOfOptionalHeader < sizeof(oh) || !img.read(opt, oh)) {
            error += "short optional header";
            return false;
        }
        const IMAGE_DATA_DIRECTORY &ex = oh.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        const IMAGE_DATA_DIRECTORY &im = oh.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        // The import entry has index 1, so at least two entries are needed, which covers the
        // export entry at 0 as well.
        const bool has_dirs = oh.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_IMPORT;
        if (has_dirs && ex.VirtualAddress != 0 &&
            !readExports(img, ex.VirtualAddress, result.exports)) {
            error += "export table outside the file";
            return false;
        }
        if (has_dirs && im.VirtualAddress != 0 &&
            !readImports(img, im.VirtualAddress, result.imports)) {
            error += "import table outside the file";
            return false;
        }
    }
    // Removes the path prefix that was put there for failure messages.
    error.clear();
    out = std::move(result);
    return true;
}

} // namespace pe
