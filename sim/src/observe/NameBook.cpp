/*
 * Gives each distinct name its position in a list that only grows, so an id stays valid as long as
 * the book.
 */
#include "observe/Sample.h"

namespace sim
{

int NameBook::intern(const std::string &name)
{
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    names_.push_back(name);
    return static_cast<int>(names_.size() - 1);
}

// The reference holds until intern adds another name, which may move the stored strings.
const std::string &NameBook::name(int id) const
{
    // Static, so that the reference returned outlives the call.
    static const std::string none;
    if (id < 0 || static_cast<std::size_t>(id) >= names_.size()) {
        return none;
    }
    return names_[static_cast<std::size_t>(id)];
}

} // namespace sim
