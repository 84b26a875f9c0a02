/*
 * Plays the level start dialog in the running game to check the tutorial that explains an owned
 * extra-moves boost. The first test opens the dialog three times on one save: without the item,
 * with it, and after the tutorial is done, so each visit relies on the state the one before left.
 * The second measures, at each device shape, where the explanation and its tail stand.
 */
#include "game/dialogs/LevelStartBoostTutorialView.h"
#include "config/player/CompletedTutorials.h"
#include "driver/Driver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The item's id. The dialog's object for this boost carries the same number in its name,
// Boost1080, so the two must change together.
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
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::BonusTypeExtraMoves));
    driver.Back();
    driver.WaitGone("LevelStartDialogLandscape");
    driver.Advance(2);

    // The tutorial is recorded as completed by now. Waiting for the boost itself shows that the
    // dialog offers it, so the missing Part1 below is not due to a missing boost.
    driver.Tap("PlayLevel");
    driver.WaitFor("LevelStartDialogLandscape/Boost1080");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape/Part1"));
}

TEST_F(LevelStartBoostTutorialView, TheExplanationPointsAtItsBoostAndStaysInTheDialogOnBothShapes) {
    OnEachShape([&](DeviceShape) {
        PuzzleManager::Instance().AddItem(FindPuzzleItem(kFiveMoves), 1);
        driver.Tap("PlayLevel");
        driver.WaitFor("LevelStartDialogLandscape/Part1");
        driver.Advance(1);
        const Rect dialog =
            RectUtility::ScreenBounds(*Driver::Find("LevelStartDialogLandscape/Panel")->GetComponent<RectTransform>());
        const Rect note = RectUtility::ScreenBounds(*Driver::Find("Part1/Explanation")->GetComponent<RectTransform>());
        EXPECT_GE(note.x, dialog.x);
        EXPECT_LE(note.XMax(), dialog.XMax());
        const float boostX = Driver::ScreenCentre(*Driver::Find("LevelStartDialogLandscape/Boost1080")).x;
        EXPECT_NEAR(Driver::ScreenCentre(*Driver::Find("Explanation/Tail")).x, boostX, 2);
    });
}

} // namespace
} // namespace velmora::test
