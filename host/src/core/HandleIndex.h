// A flat table from the host's opaque handles to the objects they name.
//
// Handles are handed out in steps of a fixed stride, so the table spreads them by their
// serial number: objects made one after the other sit in neighbouring slots, and a module
// that walks the vessel list in order reads the table in order instead of jumping through
// memory.
#ifndef STANDIN_CORE_HANDLEINDEX_H
#define STANDIN_CORE_HANDLEINDEX_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin
{

// Every handle newHandle() gives is a multiple of this.
constexpr std::uintptr_t kHandleStride = 0x10;

// T is a small value kept in the table itself, so a lookup reads one slot.
template <class T> class HandleIndex
{
public:
    const T *find(const void *h) const
    {
        if (!h || slots_.empty())
            return nullptr;
        for (std::size_t i = home(h);; i = next(i)) {
            const Slot &s = slots_[i];
            if (s.key == h)
                return &s.value;
            if (!s.key)
                return nullptr;
        }
    }

    // Adds or replaces; h must not be null.
    void insert(const void *h, const T &value)
    {
        if ((count_ + 1) * kMaxLoadDen > slots_.size() * kMaxLoadNum)
            grow();
        place(h, value);
    }

    void erase(const void *h)
    {
        if (!h || slots_.empty())
            return;
        std::size_t i = home(h);
        while (slots_[i].key != h) {
            if (!slots_[i].key)
                return;
            i = next(i);
        }
        // Move later members of the run into the hole when their home lies at or before
        // it, so that no lookup meets an empty slot before its key.
        for (std::size_t j = next(i); slots_[j].key; j = next(j))
            if (distance(home(slots_[j].key), j) >= distance(i, j)) {
                slots_[i] = slots_[j];
                i = j;
            }
        slots_[i] = Slot{};
        --count_;
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        const void *key = nullptr;
        T value{};
    };
    // Grown before more than half the slots are taken, so runs stay short.
    static constexpr std::size_t kMaxLoadNum = 1, kMaxLoadDen = 2, kFirstSize = 16;

    std::size_t home(const void *h) const
    {
        return (reinterpret_cast<std::uintptr_t>(h) / kHandleStride) & (slots_.size() - 1);
    }
    std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    // Steps from a to b going forward round the table.
    std::size_t distance(std::size_t a, std::size_t b) const
    {
        return (b - a) & (slots_.size() - 1);
    }

    void place(const void *h, const T &value)
    {
        std::size_t i = home(h);
        while (slots_[i].key && slots_[i].key != h)
            i = next(i);
        if (!slots_[i].key)
            ++count_;
        slots_[i] = Slot{h, value};
    }

    void grow()
    {
        std::vector<Slot> old(slots_.empty() ? kFirstSize : slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Slot &s : old)
            if (s.key)
                place(s.key, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace standin

#endif
