#include "game/dialogs/LevelStartBoostTutorialView.h"
#include "config/player/AppUser.h"
#include "driver/Driver.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kFiveMoves = 1080;

using LevelStartBoostTutorialView = GameFixture;

TEST_F(LevelStartBoostTutorialView, SpotlightsTheOwnedExtraMovesOnceAndTheTapTeachesIt) {
    driver.Tap("PlayLevel");
    driver.WaitFor("LevelStartDialogLandscape/Play");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape/Part1")) << "nothing of its kind is offered";
    driver.Back();
    driver.WaitGone("LevelStartDialogLandscape");
    driver.Advance(2);

    PuzzleManager::Instance().AddItem(FindPuzzleItem(kFiveMoves), 1);
    driver.Tap("PlayLevel");
    driver.WaitFor("LevelStartDialogLandscape/Part1");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape/PlayOrWatch")) << "no video play during a tutorial";
    EXPECT_NE(Driver::Tree().find("extra moves"), std::string::npos);
    driver.Tap("LevelStartDialogLandscape/BoostSpotlight/Tap");
    driver.WaitGone("LevelStartDialogLandscape/Part1");
    EXPECT_TRUE(Player().IsTutorialCompleted(Tutorials::BonusTypeExtraMoves));
    driver.Back();
    driver.WaitGone("LevelStartDialogLandscape");
    driver.Advance(2);

    driver.Tap("PlayLevel");
    driver.WaitFor("LevelStartDialogLandscape/Boost1080");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape/Part1"));
}

} // namespace
} // namespace velmora::test
