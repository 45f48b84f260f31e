// The world's vessels in creation order, with each one's handle beside its record.
//
// One block of memory, so a walk over the list is a walk through an array; taking vessels
// from the front, as the world's end does for every vessel in turn, costs no shifting.
#ifndef STANDIN_CORE_VESSELLIST_H
#define STANDIN_CORE_VESSELLIST_H

#include "OrbiterAPI.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace standin
{

class VesselRecord;

class VesselList
{
public:
    struct Entry {
        OBJHANDLE handle = nullptr;
        std::unique_ptr<VesselRecord> record;
    };

    std::size_t size() const { return entries_.size() - first_; }
    bool empty() const { return size() == 0; }
    const Entry &operator[](std::size_t i) const { return entries_[first_ + i]; }
    Entry &operator[](std::size_t i) { return entries_[first_ + i]; }
    void push_back(Entry e) { entries_.push_back(std::move(e)); }

    // The place of h in the list, or size() when it is not there.
    std::size_t indexOf(OBJHANDLE h) const
    {
        for (std::size_t i = 0; i < size(); ++i)
            if ((*this)[i].handle == h)
                return i;
        return size();
    }

    // Removes entry i, releasing its record.
    void erase(std::size_t i)
    {
        if (i != 0) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(first_ + i));
            return;
        }
        entries_[first_] = Entry{};
        ++first_;
        // The spent front is dropped once it outweighs the rest, so each entry moves at
        // most a few times however the list empties.
        if (first_ >= kTrimAt && first_ * 2 >= entries_.size()) {
            entries_.erase(entries_.begin(),
                           entries_.begin() + static_cast<std::ptrdiff_t>(first_));
            first_ = 0;
        }
    }

private:
    static constexpr std::size_t kTrimAt = 64; // spent entries worth a shift
    std::vector<Entry> entries_;
    std::size_t first_ = 0; // entries before it have gone
};

} // namespace standin

#endif
