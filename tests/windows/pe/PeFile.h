// Read-back of a Windows executable image from its file: what the loader will see
// of its machine, its kind, the names it exports and the libraries it imports.
#ifndef VARDON_TESTS_WINDOWS_PE_PEFILE_H
#define VARDON_TESTS_WINDOWS_PE_PEFILE_H

#include <cstdint>
#include <string>
#include <vector>

namespace pe
{

struct PeFile {
    std::uint16_t machine = 0;         // IMAGE_FILE_MACHINE_*
    std::uint16_t characteristics = 0; // IMAGE_FILE_* flags of the file header
    std::uint16_t optional_magic = 0;  // 0x10B for PE32, 0x20B for PE32+
    std::vector<std::string> exports;  // exported names, as stored
    std::vector<std::string> imports;  // names of the imported libraries, as stored
};

// Reads the image at path. On failure returns false and says why in error.
bool readPeFile(const std::string &path, PeFile &out, std::string &error);

} // namespace pe

#endif
