#include "core/extensions/GameObjectExtensions.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Noon on a Friday of the chest event and the boost streak, whose strips lengthen the win dialog.
constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;

using LevelWinLayout = GameFixture;

// The events' strips made the dialog taller than a screen on its side: its stars and its button ran off the screen.
TEST_F(LevelWinLayout, TheStarsAndTheButtonStayOnTheScreenWithTheEventsStripsAtEachShape) {
    LaunchOptions options = DefaultOptions();
    options.now = kNoonOfFriday1January2027;
    options.backend = "local";
    OnEachShape(
        [&](DeviceShape) {
            for (const char* command : {"finish 462", "player 45", "home", "popups", "level 45"}) {
                driver.Run(command);
            }
            PuzzleDriver(driver).WinWithBot();
            driver.WaitFor("LevelWinDialogLandscape/Next");
            driver.Advance(3);
            ASSERT_TRUE(Driver::Find("LevelWinDialogLandscape/EventStrips")->GetTransform()->ChildCount() > 0);
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            for (const char* part : {"Star0", "Star1", "Star2", "Next"}) {
                const Ref<GameObject> shown = Driver::Find(Concat("LevelWinDialogLandscape/", part));
                const Rect bounds = RectUtility::ScreenBounds(*shown->GetComponent<RectTransform>());
                EXPECT_EQ(bounds.Intersection(screen), bounds) << part << " leaves the screen";
            }
        },
        options);
}

// Each event's strip on the win dialog carried its "i", which did nothing there: the rules open from the level's start
// and from the event's own dialog, not over the win.
TEST_F(LevelWinLayout, TheEventsStripsOnTheWinShowNoInfoButtonThatWouldDoNothing) {
    LaunchOptions options = DefaultOptions();
    options.now = kNoonOfFriday1January2027;
    options.backend = "local";
    Launch(options);
    for (const char* command : {"finish 462", "player 250", "home", "popups", "level 250"}) {
        driver.Run(command);
    }
    PuzzleDriver(driver).WinWithBot();
    driver.WaitFor("LevelWinDialogLandscape/Next");
    driver.Advance(3);
    const Ref<Transform> strips = Driver::Find("LevelWinDialogLandscape/EventStrips")->GetTransform();
    std::vector<std::string> withInfo;
    int shown = 0;
    for (int i = 0; i < strips->ChildCount(); ++i) {
        const Ref<GameObject> strip = strips->GetChild(i)->GetGameObject();
        const Ref<GameObject> info = strip->ActiveInHierarchy() ? FindRecursively(strip, "Info") : nullptr;
        shown += strip->ActiveInHierarchy() ? 1 : 0;
        if (info && info->ActiveInHierarchy()) {
            withInfo.push_back(strip->Name());
        }
    }
    ASSERT_GE(shown, 2) << "the chest's, the boost streak's and the streak chest's strips show";
    EXPECT_EQ(withInfo, std::vector<std::string>{});
}

} // namespace
} // namespace velmora::test
