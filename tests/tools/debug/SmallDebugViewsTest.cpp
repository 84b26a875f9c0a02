/*
 * Checks the frame rate counter and the emoji list of the debug tools. The plain tests call their
 * functions directly with made-up times and text. The last one launches a game with the tools
 * switched on, because the overlay needs a running scene to open and close in.
 */
#include "tools/debug/EmojiTestView.h"
#include "tools/debug/FPSCounter.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};

TEST(FPSCounter, MeasuresTheRateFromClampedGapsAndColoursItRedBelowTheLowMarkYellowBelowTheMedium) {
    FPSCounter counter;
    EXPECT_EQ(counter.FPS(), 0);
    // The gap of 1 s is cut to 0.5 s, so the rate reads 1 / 0.5 = 2, not 1.
    counter.AddSample(10);
    counter.AddSample(11);
    EXPECT_FLOAT_EQ(counter.FPS(), 2) << "a gap is at most half a second";
    FPSCounter quick;
    quick.AddSample(10);
    quick.AddSample(10.0001f);
    EXPECT_NEAR(quick.FPS(), 1000, 1) << "and at least a thousandth";

    // Both marks belong to the better colour: 25 is still green and 18 still yellow.
    const std::pair<float, Color> cases[] = {{60, kGreen},  {25, kGreen},  {24.95f, kYellow},
                                             {18, kYellow}, {17.9f, kRed}, {0, kRed}};
    for (const auto& [fps, color] : cases) {
        EXPECT_EQ(counter.ColorFor(fps), color) << fps;
    }
    // One decimal is shown, so 24.95 reads as 25.0 although its colour is already yellow.
    EXPECT_EQ(FPSCounter::TextFor(24.95f, 30), "25.0/30 FPS");
}

TEST(EmojiTestView, ListsTheEmojiOfThePageInOrderAndStopsAtAMarkerThatIsNeverClosed) {
    const std::string mark(EmojiTestView::kMarker);
    // The third marker has no closing span after it, so "cut" must not be listed.
    const std::string page = Concat("<p>", mark, "\xF0\x9F\x98\x80</span>x", mark, "\xE2\x9D\xA4</span>", mark, "cut");
    EXPECT_EQ(EmojiTestView::FindEmojis(page), (std::vector<std::string>{"\xF0\x9F\x98\x80", "\xE2\x9D\xA4"}));
    EXPECT_TRUE(EmojiTestView::FindEmojis("<html>no emoji here</html>").empty());
}

TEST(EmojiTestView, WritesCodePointsInUpperCaseHexOfAtLeastFourDigits) {
    EXPECT_EQ(EmojiTestView::GetCodePoints("A"), "0041");
    EXPECT_EQ(EmojiTestView::GetCodePoints("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5"), "1F1EF-1F1F5");
    EXPECT_EQ(EmojiTestView::GetCodePoints("\xE2\x9D\xA4\xEF\xB8\x8F"), "2764-FE0F");
}

/// The counter as the debug menu opens it, over a real game.
class FPSCounterOverlayTest : public GameFixture {};

TEST_F(FPSCounterOverlayTest, OpensFromTheMenuWithTheToolsOnShowsTheRateAndClosesAgain) {
    LaunchOptions options = DefaultOptions();
    options.settings["DEBUG_TOOLS"] = "1";
    Launch(options);
    FPSCounter::Toggle();
    // Toggling is followed by game time before the result is looked at, here and after closing.
    driver.Advance(1);
    ASSERT_TRUE(FPSCounter::Instance());
    EXPECT_TRUE(Driver::Find("FPSCounterOverlay/Rate"));
    FPSCounter::Toggle();
    driver.Advance(0.1);
    EXPECT_FALSE(FPSCounter::Instance());
}

} // namespace
} // namespace velmora::test
