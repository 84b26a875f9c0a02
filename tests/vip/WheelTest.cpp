/*
 * Tests the wheel itself, apart from the dialog's prices and buttons: how a roll picks a wedge,
 * where the wheel comes to rest, when a spin may start and how prizes add up. Each test writes a
 * wheel's rows with Wheel, shows the dialog's prefab and initializes the wheel inside it by id, so
 * the rows must be in place before Show. A spin picks its winner by weight and plays an animation,
 * and results are read once IsSpinning turns false.
 */
#include "vip/WheelView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "messages/events/RewardMessages.h"
#include "messages/vip/VIPMessages.h"
#include "ui/text/fonts/FontController.h"
#include "vip/VIPFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class WheelTest : public VIPFixture {
protected:
    Ref<WheelView> Show(int wheelID, int puzzleWinnings = 0) {
        const Ref<GameObject> dialog = driver.Show("features/VIP/VIPWheelView");
        const Ref<WheelView> wheel = dialog->GetComponentInChildren<WheelView>();
        wheel->Initialize(wheelID, puzzleWinnings, true, true);
        driver.Step();
        return wheel;
    }

    /// Plays the spin's animation to its end, as the dialog does.
    void SpinToTheEnd(const Ref<WheelView>& wheel) {
        driver.WaitUntil([&] { return !wheel->IsSpinning(); }, "the wheel to stop");
    }
};

TEST_F(WheelTest, AWedgeWinsByItsWeightAndAWeightlessOneNever) {
    // Each pair is a wedge's weight and its prize amount, so the total is 10 + 0 + 30 = 40.
    Wheel(3, 0, 0, {{10, 1}, {0, 2}, {30, 3}});
    const Ref<WheelView> wheel = Show(3);
    ASSERT_EQ(wheel->TotalWedgeWeight(), 40);
    // Tries every roll from 0 to 39. Rolls 0 to 9 give wedge 0 and 10 to 39 give wedge 2; wedge 1
    // covers no roll.
    for (int roll = 0; roll < 40; ++roll) {
        EXPECT_EQ(wheel->WedgeForRoll(roll)->wedgeId, roll < 10 ? 0 : 2) << roll;
    }
}

TEST_F(WheelTest, TheWinnerStopsUnderThePointerAndTheSeamTurnRestsBetweenTwoWedges) {
    // Eight equal wedges make each one 360 / 8 = 45 degrees wide.
    Wheel(3, 0, 0, std::vector<std::pair<int, int>>(8, {1, 1}));
    const Ref<WheelView> wheel = Show(3);
    EXPECT_EQ(wheel->WedgeAngle(), 45);
    const Ref<GameObject> wedges = Driver::Find("Spinner/Wedges");
    driver.Advance(1);
    // Before a spin the wheel rests half a wedge round, 45 / 2 = 22.5, with a seam under the
    // pointer.
    EXPECT_FLOAT_EQ(wedges->GetTransform()->Angle(), 22.5f);
    ASSERT_TRUE(wheel->Spin({}));
    SpinToTheEnd(wheel);
    // Any of the eight may win, so the expected angle is worked out from the winner: wedge 3 rests
    // at -135 degrees.
    const int position = wheel->WinningWedge()->wedgeId;
    EXPECT_FLOAT_EQ(wedges->GetTransform()->Angle(), -45.0f * static_cast<float>(position));
}

// A wheel whose wedges all weigh nothing has no winner: a spin started the animation and then resolved the last
// winner again, or nothing; and a second press while the wheel turned started another spin over the first.
TEST_F(WheelTest, NoSpinStartsOnAWheelWithoutWeightOrWhileOneTurns) {
    Wheel(3, 0, 0, {{0, 1}, {0, 2}});
    const Ref<WheelView> weightless = Show(3);
    EXPECT_FALSE(weightless->CanSpin());
    EXPECT_FALSE(weightless->Spin({}));
    EXPECT_FALSE(weightless->IsSpinning());

    Wheel(4, 0, 0, {{1, 1}, {1, 2}});
    // The same view now gets wheel 4, whose weights add up to 2, so from here on it can spin
    // despite the variable's name.
    weightless->Initialize(4, 0, true, false);
    int resolved = 0;
    ASSERT_TRUE(weightless->Spin([&resolved](Ptr<WheelWedgeInfoMessage>) { ++resolved; }));
    // The refused spin would add 10, so a final count of 1 proves that its callback never ran and
    // that the first ran once.
    EXPECT_FALSE(weightless->Spin([&resolved](Ptr<WheelWedgeInfoMessage>) { resolved += 10; }));
    SpinToTheEnd(weightless);
    EXPECT_EQ(resolved, 1);
}

TEST_F(WheelTest, PrizesAddUpUnderExtraSpinsAndReplaceEachOtherUnderRespins) {
    struct Case {
        int variant;
        int total;
    };
    for (const Case& rule : {Case{WheelView::kExtraSpinVariant, 5}, Case{WheelView::kReSpinVariant, 3}}) {
        SCOPED_TRACE(rule.variant);
        // Both rounds write wheel 5, so the rows of the round before are cleared, or the wheel
        // would have two wedges.
        rows->wheelWedgeInfo.clear();
        rows->wheelInfo.clear();
        Wheel(5, 0, 0, {{1, 2}});
        const Ref<WheelView> wheel = Show(5, 4);
        wheel->UpdateVariant(rule.variant);
        ASSERT_TRUE(wheel->Spin({}));
        SpinToTheEnd(wheel);
        // The first spin won 2; the single wedge now pays 3. Extra spins give 2 + 3 = 5, while a
        // respin keeps just the 3.
        rows->wheelWedgeInfo.front()->amount = 3;
        // Setting the same id again makes the wheel take up the changed row before its second
        // spin.
        wheel->ChangeWheelID(5);
        ASSERT_TRUE(wheel->Spin({}));
        SpinToTheEnd(wheel);
        ASSERT_EQ(wheel->TotalWinnings.size(), 1u);
        EXPECT_EQ(wheel->TotalWinningsForID(RewardItemMessage::VIPTicketItemId), rule.total);
        // The tally counts the level's tickets on top of the winnings: 5 + 4 = 9 for extra spins,
        // 3 + 4 = 7 for respins.
        EXPECT_EQ(Driver::Texts("Footer/Tally/Amount"), Concat(rule.total + 4)) << "with the level's 4 tickets";
        DestroyImmediate(Driver::Find("VIPWheelView"));
        driver.Step();
    }
}

// The tickets' tally stood taller than the gems' counter beside it, its count in a larger, outlined letter.
TEST_F(WheelTest, TheTicketsTallyAndTheGemsCounterBesideItAreOfOneSize) {
    Wheel(3, 0, 0, {{1, 1}});
    const Ref<Transform> footer = Show(3, 4)->GetTransform()->Parent()->Find("Footer");
    ASSERT_TRUE(footer);
    // The gems' counter is switched on and given time to be laid out before its height and letter
    // size are measured.
    footer->Find("Gems")->GetGameObject()->SetActive(true);
    driver.Advance(1);
    const auto height = [&](const char* path) { return RectTransform::Of(*footer->Find(path)).Height(); };
    const auto letters = [&](const char* path) {
        return footer->Find(path)->GetGameObject()->GetComponent<Text>()->GetLayout().FontSize();
    };
    EXPECT_FLOAT_EQ(height("Tally"), height("Gems/Balance"));
    EXPECT_FLOAT_EQ(letters("Tally/Amount"), letters("Gems/Balance/Amount"));
}

} // namespace
} // namespace velmora::test
