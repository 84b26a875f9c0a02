#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "support/GameFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>

namespace velmora::test {
namespace {

/// A day on which the team contest runs.
constexpr int64_t kContestDay = 1798718400;
/// Twice a second for eight seconds, as the benchmarks and the soak draw a held screen.
constexpr int kPictures = 16;
constexpr double kBetweenPictures = 0.5;
constexpr size_t kMegabyte = 1024 * 1024;
/// What the heap may take besides while the game plays on: the pictures of the screen held before took 9 to 11 MB.
constexpr size_t kMostGrowth = 3 * kMegabyte;

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

bool SamePicture(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.At(0, 0), b.At(0, 0), static_cast<size_t>(a.Width()) * a.Height() * 4) == 0;
}

/// The picture drawn whole: a capture of another size lets go of the kept one.
Bitmap DrawnWhole() {
    (void)Graphics::CaptureScreen(0.5f);
    return Graphics::CaptureScreen();
}

/// A veteran with a team of their own, enrolled in its contest, at the team screen's contest tab.
class HeldScreenHeap : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = WithTheLocalBackend();
        options.now = kContestDay;
        Launch(options);
        ASSERT_TRUE(Graphics::OpenOffscreen());
        for (const char* line : {"player 210", "finish 462", "popups", "team create Lamplighters", "contest enroll",
                                 "popups", "contest tab", "advance 3"}) {
            driver.Run(line);
        }
    }
};

// The contest's rays turn behind its flags, so the pictures change in part; held still, they do not change at all. A
// picture that draws again little or nothing hands the rasteriser only the calls that reach what it draws: it keeps
// every call with its state, 64 KB a call, until something reads the target, which a picture that changed nowhere
// never does.
TEST_F(HeldScreenHeap, TheContestTabDrawnForEightSecondsLeavesTheHeapInUseAsItWas) {
    const std::pair<std::string_view, double> cases[] = {{"the rays turning", kBetweenPictures}, {"held still", 0}};
    for (const auto& [name, step] : cases) {
        (void)Graphics::CaptureScreen();
        const size_t before = HeapInUse();
        for (int picture = 0; picture < kPictures; ++picture) {
            driver.Advance(step);
            (void)Graphics::CaptureScreen();
        }
        const size_t after = HeapInUse();
        EXPECT_LT(after, before + kMostGrowth)
            << name << ": " << (static_cast<double>(after) - static_cast<double>(before)) / kMegabyte << " MB more";
        const Bitmap kept = Graphics::CaptureScreen();
        EXPECT_TRUE(SamePicture(kept, DrawnWhole())) << name << ": the kept picture is the one drawn whole";
    }
}

} // namespace
} // namespace velmora::test
