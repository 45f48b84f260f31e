/*
 * Failure paths of the line reader: the earliest message is kept with the line number reached, and
 * each function returns false so a caller can pass the failure straight up.
 */
#include "meshes/MeshLines.h"

#include <cstring>

namespace standin
{
bool LineSource::tooLong()
{
    return fail("line longer than " + std::to_string(kMaxLineChars) + " characters");
}

bool LineSource::missing(const char *what)
{
    return fail(std::string("unexpected end of file, expected ") + what);
}

bool LineSource::fail(const std::string &what)
{
    // An empty file has no line to name.
    if (error_.empty())
        error_ = number_ > 0 ? name_ + ":" + std::to_string(number_) + ": " + what
                             : name_ + ": the file is empty (" + what + ")";
    return false;
}

} // namespace standin
