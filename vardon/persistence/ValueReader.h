// Reads the numbers of a scenario line one at a time, as a scan with "%d" and "%lf" would,
// but never past what the field can hold.
#ifndef VARDON_PERSISTENCE_VALUEREADER_H
#define VARDON_PERSISTENCE_VALUEREADER_H

// Each skips leading white space, reads one value at text and moves text past it; false
// (text unmoved) when no value of that kind stands there. A whole number outside the int
// range counts as unreadable.
bool ReadWhole(const char *&text, int &value);
bool ReadReal(const char *&text, double &value);

#endif
