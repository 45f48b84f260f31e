#include "persistence/EvenTies.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Doubles below 2^53 are whole numbers exactly when they have no fraction.
constexpr double exact_whole_limit = 9007199254740992.0;
} // namespace

double EvenTie(double value, int decimals)
{
    if (decimals < 0 || !std::isfinite(value))
        return value;
    // Halfway at n decimals means value * 10^n = k + 1/2 exactly, which a double can hold only
    // as value = t / 2^(n+1) with t odd.
    const double t = std::fabs(std::ldexp(value, decimals + 1));
    if (t >= exact_whole_limit || t != std::floor(t) || std::fmod(t, 2.0) == 0.0)
        return value;
    // Then k = (t * 5^n - 1) / 2, in whole numbers; only k's last digit matters.
    std::uint64_t product = static_cast<std::uint64_t>(t);
    for (int i = 0; i < decimals; ++i) {
        if (product > std::numeric_limits<std::uint64_t>::max() / 5)
            return value;
        product *= 5;
    }
    const std::uint64_t k = (product - 1) / 2;
    const bool round_up = k % 2 != 0;
    const double away = std::copysign(std::numeric_limits<double>::infinity(), value);
    return std::nextafter(value, round_up ? away : 0.0);
}
