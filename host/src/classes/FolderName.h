// Class and module names come from scenario and class files, which a pilot may get from
// anywhere: a name may reach into subfolders of its folder, never out of it.
#ifndef STANDIN_CLASSES_FOLDERNAME_H
#define STANDIN_CLASSES_FOLDERNAME_H

#include <string>

namespace standin
{

// The name with backslashes turned into slashes (Windows scenarios write subfolders so).
std::string slashed(const std::string &name);

// True when the name is relative and none of its parts is "..": the file it names then
// lies inside the folder it is looked up in.
bool staysInFolder(const std::string &name);

} // namespace standin

#endif
