#include "core/HandleIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using standin::HandleIndex;
using standin::kHandleStride;

namespace
{
const void *handle(std::uintptr_t serial)
{
    return reinterpret_cast<const void *>(serial * kHandleStride);
}

void expectSame(const HandleIndex<int> &index, const std::map<std::uintptr_t, int> &model,
                std::uintptr_t serials)
{
    ASSERT_EQ(index.size(), model.size());
    for (std::uintptr_t s = 1; s <= serials; ++s) {
        const int *found = index.find(handle(s));
        auto it = model.find(s);
        if (it == model.end()) {
            EXPECT_EQ(found, nullptr) << "serial " << s;
        } else {
            ASSERT_NE(found, nullptr) << "serial " << s;
            EXPECT_EQ(*found, it->second) << "serial " << s;
        }
    }
}
} // namespace

// Handles a multiple of the table's size apart share a home slot and runs wrap round the
// table's end: removing one must leave every other reachable.
TEST(HandleIndex, CollidingHandlesStayReachableThroughRemovals)
{
    HandleIndex<int> index;
    std::map<std::uintptr_t, int> model;
    for (std::uintptr_t s : {15u, 31u, 47u, 16u, 32u, 14u, 30u}) {
        index.insert(handle(s), int(s));
        model[s] = int(s);
    }
    expectSame(index, model, 64);
    for (std::uintptr_t s : {31u, 15u, 14u}) {
        index.erase(handle(s));
        model.erase(s);
        expectSame(index, model, 64);
    }
    index.erase(handle(99)); // not there
    index.erase(nullptr);
    expectSame(index, model, 128);
}

TEST(HandleIndex, AgreesWithAMapOverRandomChanges)
{
    // A small range of serials against a table that grows and shrinks its load: many
    // shared homes, wrapped runs and reused slots.
    constexpr std::uintptr_t kSerials = 200;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::uintptr_t> serial(1, kSerials);
    HandleIndex<int> index;
    std::map<std::uintptr_t, int> model;
    for (int step = 0; step < 20000; ++step) {
        const std::uintptr_t s = serial(rng);
        if (rng() % 3 == 0) {
            index.erase(handle(s));
            model.erase(s);
        } else {
            index.insert(handle(s), step);
            model[s] = step;
        }
        if (step % 997 == 0)
            expectSame(index, model, kSerials);
    }
    expectSame(index, model, kSerials);
    EXPECT_EQ(index.find(nullptr), nullptr);
}
