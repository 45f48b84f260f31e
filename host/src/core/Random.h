// The host's own deterministic random numbers (xoshiro256** seeded by splitmix64).
#ifndef STANDIN_CORE_RANDOM_H
#define STANDIN_CORE_RANDOM_H

#include <cstdint>

namespace standin
{

class Random
{
public:
    explicit Random(std::uint64_t seed = kDefaultSeed) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    // Uniform in [0, 1], both ends included.
    double uniform();

    static constexpr std::uint64_t kDefaultSeed = 0x5eed0f0a11u;

private:
    std::uint64_t s_[4];
};

} // namespace standin

#endif
