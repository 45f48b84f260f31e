// Reading back what a saved scenario holds for one ship, and the tower's saved fields.
#ifndef VARDON_TESTS_PERSISTENCE_SAVEDBLOCK_H
#define VARDON_TESTS_PERSISTENCE_SAVEDBLOCK_H

#include "module/vardon.h"

#include <map>
#include <string>
#include <vector>

namespace vardon_test
{

// The lines between "name:class" and END, leading blanks removed; empty when the ship is not
// in the text.
std::vector<std::string> shipLines(const std::string &scenario, const std::string &name);

// The value text of the first line of a block with this key ("" when there is none).
std::string lineValue(const std::vector<std::string> &lines, const std::string &key);

// The tower's own lines: from its first "ARMSTS" line to the end of the block.
std::vector<std::string> towerOwnLines(const std::vector<std::string> &lines);

// Every numeric field the tower saves, by member name.
std::map<std::string, double> savedFields(const vardon &tower);

} // namespace vardon_test

#endif
