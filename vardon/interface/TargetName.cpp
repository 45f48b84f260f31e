#include "interface/WordReader.h"
#include "module/vardon.h"

#include <cstring>

// Takes the first word of a typed or saved name; a text without a word leaves the name as it
// was. A longer word is cut to the buffer.
void vardon::ReceiveTargetName(const char *text)
{
    char word[sizeof catch_target];
    if (ReadFirstWord(text, word, sizeof word) > 0)
        std::memcpy(catch_target, word, sizeof word);
}
