#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora {

/// A change to what the screen shows, and how to put it back.
struct ScreenChange {
    std::string name;
    std::function<void()> make;
    std::function<void()> undo;
};

/// Each change draws a picture other than `original` that stays as it is a frame later, and put back draws `original`
/// again: nothing of a frame before stands in for what changed. `screen` draws a frame and gives its bytes.
inline void ExpectEachChangeDrawnAndPutBack(const std::vector<uint8_t>& original, std::span<const ScreenChange> changes,
                                            const std::function<std::vector<uint8_t>()>& screen) {
    for (const ScreenChange& change : changes) {
        change.make();
        const std::vector<uint8_t> changed = screen();
        EXPECT_NE(changed, original) << change.name;
        EXPECT_EQ(screen(), changed) << change.name << ", a frame later";
        change.undo();
        EXPECT_EQ(screen(), original) << change.name << ", put back";
    }
}

} // namespace velmora
