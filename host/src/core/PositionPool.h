// The world's positions of its vessels, side by side in memory.
//
// A module's scan over a scenario of many vessels reads little more than each one's
// position; kept in the record it would cost a cache miss (and, with records a page apart,
// a TLB miss) per vessel, kept here they stream in order.
#ifndef STANDIN_CORE_POSITIONPOOL_H
#define STANDIN_CORE_POSITIONPOOL_H

#include "OrbiterAPI.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace standin
{

class PositionPool
{
public:
    // A zeroed slot whose address stays put until it is given back.
    VECTOR3 &take()
    {
        VECTOR3 *slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            if (used_ == kChunkSize || chunks_.empty()) {
                chunks_.push_back(std::make_unique<VECTOR3[]>(kChunkSize));
                used_ = 0;
            }
            slot = &chunks_.back()[used_++];
        }
        *slot = VECTOR3{{0, 0, 0}};
        return *slot;
    }
    void giveBack(VECTOR3 &slot) { free_.push_back(&slot); }

private:
    static constexpr std::size_t kChunkSize = 1024; // slots per allocation
    std::vector<std::unique_ptr<VECTOR3[]>> chunks_;
    std::size_t used_ = 0;
    std::vector<VECTOR3 *> free_;
};

} // namespace standin

#endif
