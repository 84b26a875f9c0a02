#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// The largest place on a board that a badge is held to show whole.
constexpr int kLargePlace = 12345;

struct Badge {
    const char* templatePath;
    const char* label;
    /// The races' badges say the place as an ordinal ("12,345th").
    bool ordinal = false;
};

/// The round badges that carry a player's place: on the boards' icons and cards, the sweepstakes' podium and the
/// tournament's board.
constexpr Badge kBadges[] = {
    {"events/leaderboard/LeaderboardHUDIcon", "Place/Rank"},
    {"events/leaderboard/LeaderboardEventItemView", "Place/Rank"},
    {"events/totalwinsrace/TotalWinsRaceHUDIcon", "Place/Rank", true},
    {"events/totalwinsrace/TotalWinsRaceEventItemView", "Place/Rank"},
    {"events/3roundstreakrace/3RoundStreakRaceHUDIcon", "Place/Rank", true},
    {"events/3roundstreakrace/3RoundStreakRaceEventItemView", "Place/Rank"},
    {"events/sweepstakes/SweepstakesLeaderboardItemView", "Place/Rank"},
    {"events/sweepstakes/SweepstakesLeaderboardItemViewTop3", "Avatar/Rank"},
    {"events/gdt/GDTLeaderboardItemView", "Rank/Value"},
    {"events/gdt/GDTLeaderboardItemViewTop3", "Rank/Value"},
};

class RankBadgesTest : public GameFixture {};

/// The label at a path of names below the shown template, each found at any depth under the one before; a badge's
/// plate stands for the text on it.
Ref<Text> Label(const Ref<GameObject>& shown, std::string_view path) {
    Ref<GameObject> at = shown;
    for (const std::string& name : Split(path, '/')) {
        at = at ? FindRecursively(at, name) : nullptr;
    }
    return at ? at->GetComponentInChildren<Text>(true) : nullptr;
}

// A place of five figures overflowed the round badges that were sized for two: "12,345" ran out over the plate's
// rim on the boards' icons and the podium.
TEST_F(RankBadgesTest, AFiveFigurePlaceStandsWholeInEveryBadgeThatShowsIt) {
    const LocalizationManager& words = LocalizationManager::Instance();
    for (const Badge& badge : kBadges) {
        const Ref<GameObject> shown = driver.Show(badge.templatePath);
        ASSERT_TRUE(shown) << badge.templatePath;
        const Ref<Text> label = Label(shown, badge.label);
        ASSERT_TRUE(label) << badge.templatePath << " has no " << badge.label;
        for (Ref<Transform> up = label->GetTransform(); up; up = up->Parent()) {
            up->GetGameObject()->SetActive(true);
        }
        label->SetText(badge.ordinal ? words.GetOrdinalForNumber(kLargePlace) : words.GetStringForNumber(kLargePlace));
        driver.Step();
        EXPECT_TRUE(label->FitsBox()) << badge.templatePath << ": \"" << label->GetText() << "\" overflows its badge";
        Destroy(shown);
        driver.Step();
    }
}

} // namespace
} // namespace velmora::test
