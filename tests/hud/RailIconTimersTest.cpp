#include "driver/Driver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using RailIconTimersTest = GameFixture;

// German writes the offer's three parts as "2 T 23 Std 59 Min" and the pass's days as "26 Tage 11 Std", which their
// pills shrank well below the rails' other countdowns. The offer's pill reaches past its icon's sides and the pass's
// text into its pill's ends, the icons keeping their own places on the rail.
TEST_F(RailIconTimersTest, ALongLanguagesCountdownUnderAnIconIsDrawnAtASizeToRead) {
    struct Case {
        const char* icon;
        const char* label;
        const char* text;
    };
    for (const Case& each : {Case{"app/BundlePacks/BundlePackButton", "Button/Timer/Time", "2 T 23 Std 59 Min"},
                             Case{"events/seasonpass/SeasonPassHUDIcon", "Time/Label", "26 Tage 11 Std"}}) {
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

} // namespace
} // namespace velmora::test
