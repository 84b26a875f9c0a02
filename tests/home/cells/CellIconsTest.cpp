#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "home/cells/CellCTABehaviour.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr float kSide = 10;

Rect IconAt(float y) {
    return {0, y - kSide / 2, kSide, kSide};
}

// Icons held at the same edge of the screen stack up there, and each must stay where a finger can press it alone.
TEST(CellIcons, AnIconKeepsClearOfEveryIconPlacedBeforeItAndOnTheScreen) {
    struct Case {
        const char* what;
        std::vector<float> placed;
        float centre;
        float expected;
    };
    const Case cases[] = {
        {"a move off one icon lands it on another, passed before", {20, 5}, 8, 30},
        {"pushed under the screen's edge, it goes up instead", {5}, 5, 15},
        {"going up, it passes every icon in the way", {5, 15}, 5, 25},
        {"one that fits where it was pushed stays there", {20}, 18, 10},
    };
    // The icon must lie wholly above the screen's lower edge.
    const auto fits = [](float y) { return y - kSide / 2 >= 0; };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StepFrames();
        for (size_t index = 0; index < test.placed.size(); ++index) {
            float y = test.placed[index];
            CellCTABehaviour::RegisterRenderPosition(
                GameObject::Create(Concat("Placed", index))->AddComponent<CellCTABehaviour>(), IconAt(y), y, fits);
            ASSERT_EQ(y, test.placed[index]);
        }
        float y = test.centre;
        CellCTABehaviour::RegisterRenderPosition(GameObject::Create("Icon")->AddComponent<CellCTABehaviour>(),
                                                 IconAt(y), y, fits);
        EXPECT_EQ(y, test.expected);
    }
}

// A stack of icons beside a panel of the HUD, such as a match's: one pushed off the stack onto the panel, with no room
// below, goes on past the panel, where a finger can reach it.
TEST(CellIcons, AnIconPushedUnderAPanelGoesOnPastIt) {
    const auto fits = [](float y) { return y - kSide / 2 >= 0 && (y + kSide / 2 < 12 || y - kSide / 2 > 28); };
    StepFrames();
    float placed = 5;
    CellCTABehaviour::RegisterRenderPosition(GameObject::Create("Placed")->AddComponent<CellCTABehaviour>(), IconAt(5),
                                             placed, fits);
    float y = 6;
    CellCTABehaviour::RegisterRenderPosition(GameObject::Create("Icon")->AddComponent<CellCTABehaviour>(), IconAt(y), y,
                                             fits);
    EXPECT_GT(y - kSide / 2, 28) << "above the panel";
    EXPECT_LT(y - kSide / 2, 28 + kSide) << "as near as it can";
}

} // namespace
} // namespace velmora::test
