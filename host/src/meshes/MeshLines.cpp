/*
 * Builds the reader's error messages; each function returns false so that next() and expect() can
 * pass it straight on.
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
    if (error_.empty())
        error_ = name_ + ":" + std::to_string(number_) + ": " + what;
    return false;
}

} // namespace standin
