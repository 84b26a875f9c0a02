#include "driver/Driver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "hud/HUDLayout.h"
#include "hud/HUDView.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using RailIconTimersTest = GameFixture;

// German writes the offer's three parts as "2 T 23 h 59 min" and the pass's days as "26 Tage 11 h", which their
// pills shrank well below the rails' other countdowns. The offer's pill reaches past its icon's sides and the pass's
// text into its pill's ends, the icons keeping their own places on the rail.
TEST_F(RailIconTimersTest, ALongLanguagesCountdownUnderAnIconIsDrawnAtASizeToRead) {
    struct Case {
        const char* icon;
        const char* label;
        const char* text;
    };
    for (const Case& each : {Case{"app/BundlePacks/BundlePackButton", "Button/Timer/Time", "2 T 23 h 59 min"},
                             Case{"events/seasonpass/SeasonPassHUDIcon", "Time/Label", "26 Tage 11 h"}}) {
        const Ref<GameObject> icon = driver.Show(each.icon);
        ASSERT_TRUE(icon) << each.icon;
        const Ref<Transform> part = icon->GetTransform()->Find(each.label);
        ASSERT_TRUE(part) << each.label;
        const Ref<Text> label = part->GetGameObject()->GetComponent<Text>();
        label->SetText(each.text);
        driver.Step(2);
        ASSERT_FALSE(label->GetLayout().Lines().empty());
        EXPECT_GE(label->GetLayout().Lines().front().size, label->FontSize() * 0.75f) << each.icon << ": " << each.text;
        Destroy(icon);
    }
}

/// How large a label's text stands on the screen, in pixels: the rail that holds it may be shrunk to fit the screen.
float DrawnTextSize(Text& label) {
    const auto& rect = *label.GetGameObject()->GetComponent<RectTransform>();
    return label.GetLayout().Lines().front().size * RectUtility::ScreenBounds(rect).height / rect.GetRect().height;
}

class RailIconTimersShapeTest : public GameFixture, public testing::WithParamInterface<DeviceShape> {};

// A veteran's left rail holds five icons above the task list, and shrinks further than the right one to fit them; its
// pills reach past their icons' sides and their text into their ends, so that its countdowns in German ("23 h 59
// min") stand on the screen nearly as large as the right rail's longest.
TEST_P(RailIconTimersShapeTest, TheLeftRailsCountdownsInALongLanguageReadNearlyAsLargeAsTheRightRails) {
    constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;
    constexpr const char* kHoursAndMinutes = "23 h 59 min";
    const DeviceShape shape = GetParam();
    LaunchOptions options = DefaultOptions();
    options.device = shape;
    options.dataFolder /= Concat("veteran-", EnumName(shape));
    options.backend = "local";
    options.now = kNoonOfFriday1January2027;
    options.locale = "de_DE";
    Launch(options);
    driver.Run("advance 5");
    driver.Run("player 200");
    driver.Run("level 200");
    driver.Run("win");
    driver.Run("popups");
    const auto label = [](const char* path) {
        const Ref<GameObject> found = Driver::Find(path);
        return found ? found->GetComponent<Text>() : nullptr;
    };
    // Whatever else the left rail holds, this case is about the veteran's five icons, the three it reads among them:
    // the icons of other features make way, gone rather than switched off, which the rails' next pass would undo.
    constexpr const char* kVeteransIcons[] = {"QuestHUDIcon(Clone)", "ChainRewardsHUDIcon(Clone)", "LTEHUDIcon(Clone)",
                                              "PVPHUDIcon(Clone)", "RewardedVideoHUDIcon(Clone)"};
    for (const Ptr<GameObject>& icon : Driver::Find(HUDView::kLeftRailName)->ChildObjects()) {
        if (std::ranges::find(kVeteransIcons, icon->Name()) == std::end(kVeteransIcons)) {
            Destroy(Ref<GameObject>(icon));
        }
    }
    driver.Step();
    HUDView::AtHome()->Layout().LayOutRails();
    const Ref<Text> offer = label("BundlePackButton(Clone)/Button/Timer/Time");
    ASSERT_TRUE(offer);
    offer->SetText("2 T 23 h 59 min");
    for (const char* path :
         {"QuestHUDIcon(Clone)/Footer/Time", "ChainRewardsHUDIcon(Clone)/Time/Label", "LTEHUDIcon(Clone)/Time/Text"}) {
        const Ref<Text> countdown = label(path);
        ASSERT_TRUE(countdown) << path;
        countdown->SetText(kHoursAndMinutes);
    }
    driver.Step(2);
    const float rightRails = DrawnTextSize(*offer);
    for (const char* path :
         {"QuestHUDIcon(Clone)/Footer/Time", "ChainRewardsHUDIcon(Clone)/Time/Label", "LTEHUDIcon(Clone)/Time/Text"}) {
        EXPECT_GE(DrawnTextSize(*label(path)), rightRails * 0.85f) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(EachShape, RailIconTimersShapeTest, testing::Values(DeviceShape::Phone, DeviceShape::Tablet),
                         [](const auto& test) { return Concat(EnumName(test.param)); });

} // namespace
} // namespace velmora::test
