/*
 * Launches the game in each language, shows every view that has a round pill and checks that each
 * round's name fits there without shrinking. The views come from a table of template and label
 * paths, so another pill is covered by adding a row. With ten locales, five pills and three
 * rounds, 150 names are laid out.
 */
#include "app/localization/LocalizationManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr const char* kLocales[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT",
                                    "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"};
// Rounds are named from 1, so the loop over them runs from 1 to 3 inclusive.
constexpr int kRounds = 3;

// `label` is a path below the root of the view that `templatePath` shows.
struct RoundPill {
    std::string_view templatePath;
    std::string_view label;
};

/// Every place that names the balloon race's round in its pill.
constexpr RoundPill kRoundPills[] = {
    {"events/3roundstreakrace/3RoundStreakRaceEventItemView", "Art/Round/Label"},
    {"events/3roundstreakrace/3RoundStreakRacePromptView", "Round/Label"},
    {"events/3roundstreakrace/3RoundStreakRaceSmallLeaderboardView", "Round/Label"},
    {"events/3roundstreakrace/3RoundStreakRacePopupDialog", "Panel/Round/Label"},
    {"events/3roundstreakrace/3RoundStreakRaceView", "Panel/Scene/Round/Label"},
};

class RoundPills : public GameFixture {};

/// A round's name that had to shrink to squeeze into its pill read cramped beside the other languages' full-sized
/// names, as "ラウンド1" did in the events tab.
TEST_F(RoundPills, EveryRoundPillHoldsItsRoundAtFullSizeInEveryLanguage) {
    for (const char* locale : kLocales) {
        LaunchOptions options = DefaultOptions();
        options.locale = locale;
        // The locale is a launch option, hence a launch for each language before its views are
        // shown.
        Launch(options);
        for (const RoundPill& pill : kRoundPills) {
            const Ref<GameObject> shown = driver.Show(pill.templatePath);
            ASSERT_TRUE(shown) << pill.templatePath;
            const Ref<Transform> label = shown->GetTransform()->Find(pill.label);
            ASSERT_TRUE(label) << pill.templatePath;
            const Ref<Text> text = label->GetGameObject()->GetComponent<Text>();
            ASSERT_TRUE(text) << pill.templatePath;
            for (int round = 1; round <= kRounds; ++round) {
                SCOPED_TRACE(Concat(locale, " ", pill.templatePath, " round ", round));
                text->SetText(Localize("3_ROUND_STREAK_RACE:ROUND_LABEL", round));
                // Gives the new text time to be laid out before its layout is read.
                driver.Advance(0.1);
                EXPECT_TRUE(text->GetLayout().Fits());
                // Fitting alone is not enough, because text shrunk to fit would pass; the laid-out
                // size must equal the size set on the text.
                EXPECT_EQ(text->GetLayout().FontSize(), text->FontSize()) << text->GetText();
            }
            DestroyImmediate(shown);
        }
    }
}

} // namespace
} // namespace velmora::test
