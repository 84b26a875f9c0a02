#include "app/localization/Languages.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/Text.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "rewards/RewardItemView.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A German player of the matches' level at noon of a match day, with the season's reward meter open.
class PVPMeterAmountsTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = AtNoonOnTheLocalBackend();
        options.locale = "de_DE";
        Launch(options);
        SetSavedLevel(60);
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPReward}) {
            UserTutorials().Complete(tutorial);
        }
        PVPRewardMeterView::Present(0, false, nullptr, false);
        driver.WaitFor("PVPRewardMeterView");
        driver.Advance(2);
    }
};

// Under its picture a tier's reward says how many: "500 Münzen" beside "5 Edelsteine" on one card ran into each other.
// Each amount is a bare number, as the picture says what it counts, and stays on its own reward's card.
TEST_F(PVPMeterAmountsTest, EachAmountOnATierIsANumberWithinItsOwnCard) {
    int amounts = 0;
    for (const Ref<RewardItemView>& reward : FindObjectsOfType<RewardItemView>()) {
        const Ref<Transform> part = reward->GetTransform()->Find("Amount");
        const Ref<Text> label = part ? part->GetGameObject()->GetComponent<Text>() : nullptr;
        if (!label || !reward->GetGameObject()->ActiveInHierarchy() || label->GetText().empty()) {
            continue;
        }
        ++amounts;
        EXPECT_EQ(label->GetText().find_first_not_of("0123456789."), std::string::npos) << label->GetText();
        const Rect card = RectUtility::ScreenBounds(RectTransform::Of(*reward));
        const Rect ink = Gallery::InkBounds(*label);
        EXPECT_TRUE(ink.x >= card.x && ink.XMax() <= card.XMax()) << "\"" << label->GetText() << "\" leaves its card";
    }
    EXPECT_GE(amounts, 3) << "the first tiers' rewards are in sight";
}

// The track's content stood taller than its window, so the top of every tier's card and its padlock were cut off at
// both shapes: each card stands whole within the track, top to bottom.
TEST_F(PVPMeterAmountsTest, EveryTiersCardStandsWholeInTheTrackTopToBottom) {
    const Ref<GameObject> viewport = Driver::Find("PVPRewardMeterView/Track/Viewport");
    ASSERT_TRUE(viewport);
    const Rect window = RectUtility::ScreenBounds(RectTransform::Of(*viewport->GetTransform()));
    int cards = 0;
    for (const Ref<PVPRewardMeterItemView>& tier : FindObjectsOfType<PVPRewardMeterItemView>()) {
        const Ref<Transform> tile = tier->GetTransform()->Find("Tile");
        ASSERT_TRUE(tile);
        const Rect card = RectUtility::ScreenBounds(RectTransform::Of(*tile));
        ++cards;
        EXPECT_GE(card.y, window.y - 0.5f) << tier->Index << " is cut at the foot";
        EXPECT_LE(card.YMax(), window.YMax() + 0.5f) << tier->Index << " is cut at the top";
    }
    EXPECT_GE(cards, 3);
}

/// A player of the matches' level, in a league, at noon of a match day.
class PVPMeterNoteTest : public GameFixture {};

Rect BoundsOf(const Ref<GameObject>& object) {
    return RectUtility::ScreenBounds(RectTransform::Of(*object->GetTransform()));
}

// The note about points that the meter shows by itself a second after it opens stood over the points it explains for
// its five seconds. It stands above the info button, clear of the points, their badge, the reward cards and the close
// button, within the screen, at both shapes and in every language's length.
TEST_F(PVPMeterNoteTest, TheNoteAboutPointsCoversNeitherThePointsNorTheCardsNorTheCloseButton) {
    OnEachShape(
        [this](DeviceShape) {
            SetSavedLevel(60);
            for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPReward}) {
                UserTutorials().Complete(tutorial);
            }
            PVPManager::Instance().SetPoints(120);
            for (const Language& language : kLanguages) {
                SCOPED_TRACE(language.code);
                UserSettings().SetLanguageCode(std::string(language.code));
                PVPRewardMeterView::Present(0, false, nullptr, false);
                const Ref<GameObject> meter = driver.WaitFor("PVPRewardMeterView");
                driver.Advance(1.5f);
                const Ref<GameObject> tip = FindRecursively(meter, "Tip");
                const Ref<GameObject> card = tip ? FindRecursively(tip, "Card") : nullptr;
                ASSERT_TRUE(card && card->ActiveInHierarchy()) << "the note shows by itself";
                const Rect note = BoundsOf(card);
                for (const char* label : {"Points/Texts/Label", "Points/Texts/Value"}) {
                    const Ref<GameObject> text = Driver::Find(Concat("PVPRewardMeterView/", label));
                    ASSERT_TRUE(text) << label;
                    EXPECT_FALSE(note.Overlaps(Gallery::InkBounds(*text->GetComponent<Text>())))
                        << "the note covers " << label;
                }
                for (const char* part : {"Points/Badge", "Track/Viewport", "Close"}) {
                    const Ref<GameObject> object = Driver::Find(Concat("PVPRewardMeterView/", part));
                    ASSERT_TRUE(object) << part;
                    EXPECT_FALSE(note.Overlaps(BoundsOf(object))) << "the note covers " << part;
                }
                EXPECT_TRUE(note.x >= 0 && note.y >= 0 && note.XMax() <= static_cast<float>(Screen::Width()) &&
                            note.YMax() <= static_cast<float>(Screen::Height()))
                    << "the note leaves the screen";
                Destroy(meter);
                driver.Advance(1);
            }
        },
        AtNoonOnTheLocalBackend());
}

} // namespace
} // namespace velmora::test
