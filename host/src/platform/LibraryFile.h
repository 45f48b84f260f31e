// Whether a module file is whole before the system loader maps it: a file cut short (a
// copy that stopped part-way) would be mapped past its end and fault inside the loader.
#ifndef STANDIN_PLATFORM_LIBRARYFILE_H
#define STANDIN_PLATFORM_LIBRARYFILE_H

#include <string>

namespace standin
{

// False, with the reason, when the file is an ELF or PE library shorter than its own
// headers say; files of any other kind are left to the loader to refuse.
bool wholeLibraryFile(const std::string &path, std::string &error);

} // namespace standin

#endif
