#include "hud/HUDView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "home/HomeController.h"
#include "hud/menu/BottomMenuHudView.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The most icons that a rail shows.
constexpr int kFullRail = 6;
constexpr Vec2 kIconSize{128, 140};

/// Who plays, and on what.
struct Seat {
    const char* name;
    DeviceShape device;
    int level;
    /// A racer plays the landscape layout, which turns a phone on its side once the HUD is up.
    bool racer;
};

class HUDLayoutTest : public GameFixture {
protected:
    void LaunchAs(const Seat& player) {
        LaunchOptions options = DefaultOptions();
        options.device = player.device;
        options.dataFolder /= player.name;
        if (player.racer) {
            for (const char* experiment : {"EXPERIMENT_797", "EXPERIMENT_798", "EXPERIMENT_800", "EXPERIMENT_802"}) {
                options.settings.emplace(experiment, "2");
            }
        }
        Launch(options);
        if (player.level > 1) {
            Player().DebugSetLevel(player.level);
        }
        HUD()->UpdateBottomMenuHUD();
        HUD()->UpdateRoomTaskListButton();
        driver.Advance(1);
    }

    static Ref<HUDView> HUD() { return HomeController::Instance()->HUD(); }

    static Rect Bounds(const GameObject& object) {
        return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
    }

    /// Tops up both rails with icons that show until each holds as many as it ever shows, with the blueprint button
    /// that a room's plan brings up under the right one.
    static void FillRails() {
        FindRecursively(HUD()->GetGameObject(), "BluePrint")->SetActive(true);
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            const Ref<GameObject> rail = Driver::Find(name);
            for (int icon = static_cast<int>(Icons(*rail).size()); icon < kFullRail; ++icon) {
                GameObject::Create<RectTransform>(Concat("Icon", icon), rail->GetTransform())
                    ->GetComponent<RectTransform>()
                    ->SetSize(kIconSize);
            }
        }
    }

    static std::vector<Ref<GameObject>> Icons(const GameObject& rail) {
        std::vector<Ref<GameObject>> icons;
        for (const Ptr<GameObject>& icon : rail.ChildObjects()) {
            if (icon->ActiveInHierarchy() && !icon->GetComponent<RectTransform>()->IgnoresLayout()) {
                icons.emplace_back(icon);
            }
        }
        return icons;
    }

    /// Every icon on the rails is on the screen and covers no button, counter, bar or other icon.
    static void ExpectRailsClear() {
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        std::vector<std::pair<std::string, Rect>> placed = Obstacles();
        const size_t buttons = placed.size();
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            for (const Ref<GameObject>& icon : Icons(*Driver::Find(name))) {
                const Rect bounds = Bounds(*icon);
                const std::string label = Concat(name, "/", icon->Name());
                EXPECT_EQ(bounds.Intersection(screen), bounds) << label << " leaves the screen";
                for (size_t other = 0; other < placed.size(); ++other) {
                    EXPECT_FALSE(bounds.Overlaps(placed[other].second))
                        << label << " covers " << placed[other].first << (other < buttons ? "" : ", another icon");
                }
                placed.emplace_back(label, bounds);
            }
        }
        EXPECT_EQ(placed.size() - buttons, 2u * kFullRail);
    }

    /// The buttons, the counters and the bar that no icon may cover, by name.
    static std::vector<std::pair<std::string, Rect>> Obstacles() {
        std::vector<std::pair<std::string, Rect>> found;
        for (const char* path :
             {"Counters", "Settings", "Rooms", "RoomButton", "BluePrint", "PlayLevel", "BottomMenuHUDView/Bar/Tabs"}) {
            if (const Ref<GameObject> object = Driver::Find(path); object && object->ActiveInHierarchy()) {
                found.emplace_back(path, Bounds(*object));
            }
        }
        return found;
    }
};

TEST_F(HUDLayoutTest, FullRailsStayOnTheScreenClearOfTheButtonsTheBarTheCountersAndEachOther) {
    const Seat players[] = {
        {"new-phone", DeviceShape::Phone, 1, false},     {"new-tablet", DeviceShape::Tablet, 1, false},
        {"sixty-phone", DeviceShape::Phone, 60, false},  {"racer-phone", DeviceShape::Phone, 60, true},
        {"racer-tablet", DeviceShape::Tablet, 60, true},
    };
    for (const Seat& player : players) {
        SCOPED_TRACE(player.name);
        LaunchAs(player);
        FillRails();
        HUD()->LayOutRails();
        driver.Advance(1);
        ExpectRailsClear();
    }
}

TEST_F(HUDLayoutTest, EveryTurnOfTheScreenLaysTheRoomButtonsAndTheRailsOutAgain) {
    LaunchAs({"turning-phone", DeviceShape::Phone, 60, false});
    FillRails();
    const auto roomButtons = [] {
        std::vector<Rect> buttons;
        for (const Ptr<GameObject>& button : Driver::Find("Rooms")->ChildObjects()) {
            if (button->ActiveInHierarchy()) {
                buttons.push_back(Bounds(*button));
            }
        }
        return buttons;
    };
    for (const ScreenOrientation turn : {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}) {
        SCOPED_TRACE(EnumName(turn));
        // As a player turns a device that lets the game follow it either way.
        Screen::SetAutorotateTo(turn, true);
        Screen::SetOrientation(turn);
        driver.Advance(2);
        const bool upright = turn == ScreenOrientation::Portrait;
        ASSERT_EQ(Screen::Size().x < Screen::Size().y, upright);
        const std::vector<Rect> buttons = roomButtons();
        ASSERT_EQ(buttons.size(), 2u);
        if (upright) {
            EXPECT_NEAR(buttons[0].Center().x, buttons[1].Center().x, 1) << "one above the other";
            EXPECT_GT(buttons[0].y, buttons[1].YMax());
        } else {
            EXPECT_NEAR(buttons[0].YMax(), buttons[1].YMax(), 4) << "side by side along the foot";
            EXPECT_LE(buttons[0].XMax(), buttons[1].x);
        }
        ExpectRailsClear();
    }
}

} // namespace
} // namespace velmora::test
