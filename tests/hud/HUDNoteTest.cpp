#include "hud/HUDNote.h"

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

} // namespace
} // namespace velmora::test
