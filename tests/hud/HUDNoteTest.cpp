#include "hud/HUDNote.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "piggybank/PiggyBankButton.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using HUDNoteTest = GameFixture;

// A tutorial's note is made once over the home's HUD, shown again each time it is asked for, and made anew once it
// has gone.
TEST_F(HUDNoteTest, IsMadeOnceOverTheHUDAndShownEachTimeItIsAskedFor) {
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    Ref<PiggyBankFTUEView> note;
    int readied = 0;
    const auto ask = [&] {
        return ShowHUDNote(note, [&](PiggyBankFTUEView& made, const Ref<HUDView>& by) {
            EXPECT_EQ(by, hud);
            made.Config(by);
            ++readied;
        });
    };
    const Ref<PiggyBankFTUEView> first = ask();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetGameObject()->ActiveInHierarchy());

    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(ask(), first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf()) << "asked for again, it shows again";
    EXPECT_EQ(readied, 1);

    DestroyImmediate(first->GetGameObject());
    const Ref<PiggyBankFTUEView> again = ask();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(readied, 2);
}

// A note stands level with its target beside it; beside an icon low on a tablet's rail it covered the play button.
// It rises clear of the button, its tail lowered towards the target, and stands level again once clear.
TEST_F(HUDNoteTest, ANoteLevelWithThePlayButtonRisesClearOfIt) {
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    const Ref<Button> play = hud->PuzzleButton();
    ASSERT_TRUE(play && play->GetGameObject()->ActiveInHierarchy());
    auto& space = RectTransform::Of(*hud);
    const Rect button = RectUtility::BoundsIn(RectTransform::Of(*play), space);

    const Ref<GameObject> pointer = GameObject::Create<RectTransform>("Pointer", hud->GetTransform());
    const Ref<GameObject> bubble = GameObject::Create<RectTransform>("Note", pointer->GetTransform());
    const Ref<GameObject> tail = GameObject::Create<RectTransform>("Tail", bubble->GetTransform());
    auto& note = RectTransform::Of(*bubble->GetTransform());
    note.SetPivot({0, 0.5f});
    note.SetSize({310, 130});
    note.SetAnchoredPosition({116, 0});
    auto& tip = RectTransform::Of(*tail->GetTransform());
    tip.SetAnchors({0, 0.5f}, {0, 0.5f});
    tip.SetSize({40, 26});
    const auto standAt = [&](float y) {
        pointer->GetTransform()->SetLocalPosition({button.x - 160, y, 0});
        KeepNoteClearOfPlayButton(pointer);
        return RectUtility::BoundsIn(note, space);
    };

    const Rect lifted = standAt(button.Center().y);
    EXPECT_GE(lifted.y, button.YMax()) << "the bubble clears the button";
    EXPECT_FALSE(lifted.Overlaps(button));
    EXPECT_LT(tip.AnchoredPosition().y, 0) << "the tail points down towards the target";
    EXPECT_GT(tip.AnchoredPosition().y, -note.Height() / 2) << "on the bubble's edge";

    standAt(button.YMax() + 400);
    EXPECT_EQ(note.AnchoredPosition().y, 0) << "clear of the button, level with the target";
    EXPECT_EQ(tip.AnchoredPosition().y, 0);
    Destroy(pointer);
}

} // namespace
} // namespace velmora::test
