/*
 * Launches the game with the debug tools on or off and checks what can be reached. With them off,
 * the direct entry points are called too, since a hidden icon alone would not prove that they do
 * nothing.
 */
#include "tools/debug/DebugMenuView.h"

#include "support/GameFixture.h"
#include "tools/debug/FPSCounter.h"
#include "tools/debug/PuzzleEditorBehaviour.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DebugToolsTest : public GameFixture {
protected:
    // The setting is part of the launch options, so it has to be in place before Launch.
    void LaunchWithTools(bool on) {
        LaunchOptions options = DefaultOptions();
        options.settings["DEBUG_TOOLS"] = on ? "1" : "0";
        Launch(options);
    }
};

TEST_F(DebugToolsTest, WithTheToolsOnTheEntryAtHomeOpensTheListOfPanels) {
    LaunchWithTools(true);
    driver.Tap("DebugHUDIcon");
    driver.WaitFor("DebugMenuDialog");
    for (const char* panel : {"Actions", "Runner", "Screenshots", "Shadows", "SeasonPass", "Emoji", "Fps"}) {
        EXPECT_TRUE(Driver::Find(Concat("DebugMenuDialog/", panel))) << panel;
    }
}

TEST_F(DebugToolsTest, WithTheToolsOffNoPanelCanBeReachedAndNoneStaysToRunAFrame) {
    LaunchWithTools(false);
    EXPECT_FALSE(Driver::Find("DebugHUDIcon"));
    DebugMenuView::Present();
    FPSCounter::Toggle();
    PuzzleEditorBehaviour::Open();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("DebugMenuDialog"));
    EXPECT_FALSE(FPSCounter::Instance());
    EXPECT_FALSE(PuzzleEditorBehaviour::Instance());
    // The instance checks above are not enough: a component could still exist in the scene without
    // being registered as the instance.
    EXPECT_TRUE(FindObjectsOfType<FPSCounter>(true).empty());
    EXPECT_TRUE(FindObjectsOfType<PuzzleEditorBehaviour>(true).empty());
}

} // namespace
} // namespace velmora::test
