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

/// The room that a bubble keeps above the play button, as the HUD's notes keep it.
constexpr float kPlayButtonMarginForTest = 20;

struct MadeNote {
    Ref<GameObject> pointer;
    Ref<GameObject> bubble;
};

/// A note laid out as the shared template lays one out over the HUD: a pointer at its target and, beside it, a bubble
/// of 310 by 130 whose left edge stands 116 units to its right.
MadeNote MakeNote(const HUDView& hud) {
    const Ref<GameObject> pointer = GameObject::Create<RectTransform>("Pointer", hud.GetTransform());
    const Ref<GameObject> bubble = GameObject::Create<RectTransform>("Note", pointer->GetTransform());
    auto& rect = RectTransform::Of(*bubble->GetTransform());
    rect.SetPivot({0, 0.5f});
    rect.SetSize({310, 130});
    rect.SetAnchoredPosition({116, 0});
    return {pointer, bubble};
}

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
// It rises clear of the button and stands level again once clear. Its tail on its side follows the target down as far
// as the side reaches; lifted higher, the tail on its side pointed at the icon above the target, so it hangs from the
// bubble's lower edge and points down instead.
TEST_F(HUDNoteTest, ANoteLevelWithThePlayButtonRisesClearOfIt) {
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    const Ref<Button> play = hud->PuzzleButton();
    ASSERT_TRUE(play && play->GetGameObject()->ActiveInHierarchy());
    auto& space = RectTransform::Of(*hud);
    const Rect button = RectUtility::BoundsIn(RectTransform::Of(*play), space);

    const auto [pointer, bubble] = MakeNote(*hud);
    const Ref<GameObject> tail = GameObject::Create<RectTransform>("Tail", bubble->GetTransform());
    auto& note = RectTransform::Of(*bubble->GetTransform());
    auto& tip = RectTransform::Of(*tail->GetTransform());
    tip.SetAnchors({0, 0.5f}, {0, 0.5f});
    tip.SetSize({40, 26});
    const auto standAt = [&](float y) {
        pointer->GetTransform()->SetLocalPosition({button.x - 160, y, 0});
        KeepNoteClearOfPlayButton(pointer);
        return RectUtility::BoundsIn(note, space);
    };

    tip.SetAngle(-90);
    const Rect lifted = standAt(button.Center().y);
    EXPECT_GE(lifted.y, button.YMax()) << "the bubble clears the button";
    EXPECT_FALSE(lifted.Overlaps(button));
    EXPECT_EQ(tip.AnchorMin(), Vec2(0, 0)) << "the tail hangs from the lower edge, at the end towards the target";
    EXPECT_EQ(tip.Angle(), 0) << "pointing down";
    EXPECT_LT(tip.AnchoredPosition().y, 0);
    EXPECT_GT(tip.AnchoredPosition().x, 0) << "within the bubble's width";

    const float slightly = 10;
    standAt(button.YMax() + kPlayButtonMarginForTest + note.Height() / 2 - slightly);
    EXPECT_GT(note.AnchoredPosition().y, 0) << "lifted a little";
    EXPECT_EQ(tip.AnchorMin(), Vec2(0, 0.5f)) << "lifted no further than its side reaches, the tail stays on it";
    EXPECT_EQ(tip.Angle(), -90);
    EXPECT_LT(tip.AnchoredPosition().y, 0) << "the tail lowered towards the target";
    EXPECT_GT(tip.AnchoredPosition().y, -note.Height() / 2) << "on the bubble's edge";

    standAt(button.YMax() + 400);
    EXPECT_EQ(note.AnchoredPosition().y, 0) << "clear of the button, level with the target";
    EXPECT_EQ(tip.AnchoredPosition().y, 0);
    EXPECT_EQ(tip.AnchorMin(), Vec2(0, 0.5f));
    Destroy(pointer);
}

// On an upright phone a note beside one rail reached over the other rail's icons. It narrows to stop short of an icon
// level with it, no narrower than a few words, and takes its full width again once no icon is in its way.
TEST_F(HUDNoteTest, ANoteNarrowsToStopShortOfTheOtherRailsIcons) {
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    const Ref<GameObject> rail = hud->Rail(true);
    ASSERT_TRUE(rail && rail->ActiveInHierarchy());
    auto& space = RectTransform::Of(*hud);

    const auto [pointer, bubble] = MakeNote(*hud);
    auto& note = RectTransform::Of(*bubble->GetTransform());
    pointer->GetTransform()->SetLocalPosition({0, 0, 0});
    const Ref<GameObject> icon = GameObject::Create<RectTransform>("Icon", rail->GetTransform());
    auto& iconRect = RectTransform::Of(*icon->GetTransform());
    iconRect.SetSize({120, 120});
    const auto iconAt = [&](float x, float y) {
        const Rect start = RectUtility::BoundsIn(note, space);
        iconRect.SetPosition(space.TransformPoint({start.x + x, start.Center().y + y, 0}));
        KeepNoteClearOfRailIcons(pointer, 310);
        return RectUtility::BoundsIn(iconRect, space);
    };

    const Rect inTheWay = iconAt(320, 0);
    EXPECT_LT(RectUtility::BoundsIn(note, space).XMax(), inTheWay.x) << "stops short of the icon";
    EXPECT_LT(note.Width(), 310);

    iconAt(100, 0);
    EXPECT_EQ(note.Width(), 220) << "never narrower than a few words";

    iconAt(250, 400);
    EXPECT_EQ(note.Width(), 310) << "no icon level with it: full width";
    Destroy(icon);
    Destroy(pointer);
}

} // namespace
} // namespace velmora::test
