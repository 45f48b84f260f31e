/*
 * Fills four words of state from one seed and steps them, so equal seeds give equal sequences.
 */
#include "core/Random.h"

namespace standin
{

namespace
{
std::uint64_t splitmix(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}
// 53 random bits over (2^53 - 1) reach both 0 and 1.
constexpr double kTopOf53Bits = 9007199254740991.0;
} // namespace

void Random::reseed(std::uint64_t seed)
{
    // splitmix advances seed by reference, so each word comes from a different value.
    for (auto &s : s_)
        s = splitmix(seed);
}

std::uint64_t Random::next()
{
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before the mixing below changes s_[1].
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::uniform()
{
    // The shift keeps the top 53 bits, which a double holds exactly.
    return double(next() >> 11) / kTopOf53Bits;
}

} // namespace standin
