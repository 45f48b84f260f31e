// A real that lies exactly halfway between two values of its saved decimals is rounded by the
// C library: to the even one by glibc and by today's Windows, away from zero by older Windows
// and Wine. The saved lines must not depend on which library writes them.
#ifndef VARDON_PERSISTENCE_EVENTIES_H
#define VARDON_PERSISTENCE_EVENTIES_H

// The value itself, or, when it lies exactly halfway at this many decimals, the neighbouring
// double on the side of the even last digit, which every library rounds the same way.
double EvenTie(double value, int decimals);

#endif
