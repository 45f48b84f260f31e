// A saved name is one word: its first blank is written as '+' and read back as a blank.
#ifndef VARDON_PERSISTENCE_NAMEENCODING_H
#define VARDON_PERSISTENCE_NAMEENCODING_H

constexpr char name_blank = ' ';
constexpr char saved_blank = '+';

// Replaces the first `from` in the terminated text by `to`, if there is one.
void ReplaceFirst(char *text, char from, char to);

#endif
