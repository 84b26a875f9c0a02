#include "config/player/PlayerCells.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "support/GameFixture.h"
#include "support/ListTabs.h"
#include "support/MatchDays.h"
#include "support/Rects.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A level-60 player past the matches' introduction, who opens the matches' tab of the room list.
class PVPCardLayoutTest : public GameFixture {
protected:
    void ExpectTheCardWhole() {
        SetSavedLevel(60);
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEpisodeView}) {
            UserTutorials().Complete(tutorial);
        }
        driver.Run("roomlist pvp");
        const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
        ASSERT_TRUE(list && list->SelectedCell());
        const Ref<GameObject> card = list->SelectedCell()->GetGameObject();
        const Ref<GameObject> viewport = Driver::Find(list->IsVerticalList() ? "Down/Viewport" : "Across/Viewport");
        ASSERT_TRUE(viewport);
        const Rect room = RectUtility::ScreenBounds(*viewport->GetComponent<RectTransform>());
        for (const char* part : {"Card", "Header", "Enter"}) {
            const Ref<GameObject> piece = FindRecursively(card, part);
            ASSERT_TRUE(piece) << part;
            EXPECT_TRUE(Inside(RectUtility::ScreenBounds(*piece->GetComponent<RectTransform>()), room)) << part;
        }
    }
};

TEST_F(PVPCardLayoutTest, TheMatchesCardAndItsRibbonStandWholeInTheListOnEveryShape) {
    OnEveryShape([&](DeviceShape, bool) { ExpectTheCardWhole(); });
    SCOPED_TRACE("Tablet upright");
    LaunchOptions options = DefaultOptions();
    options.device = DeviceShape::Tablet;
    options.dataFolder /= "TabletUpright";
    options.settings["DEBUG_PORTRAIT_MODE"] = "11";
    Launch(options);
    ExpectTheCardWhole();
}

/// The row of tabs over the list has the matches' tab after the list's own, chosen while the list shows the matches'
/// card, whether the list opened on it or the player chose it in the row.
TEST_F(PVPCardLayoutTest, TheMatchesTabInTheListsRowIsMarkedChosenWhileTheListShowsTheirCard) {
    SetSavedLevel(60);
    for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEpisodeView}) {
        UserTutorials().Complete(tutorial);
    }
    const auto looks = [] { return ListTabLooks({"Career", "PVP"}); };
    driver.Run("roomlist pvp");
    const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(looks(), "Career:open PVP:chosen");

    driver.Tap("EpisodeView/Tabs/Career");
    driver.Advance(1);
    EXPECT_TRUE(list->IsCareer());
    EXPECT_EQ(looks(), "Career:chosen PVP:open");
    driver.Tap("EpisodeView/Tabs/PVP");
    driver.Advance(1);
    EXPECT_EQ(list->State(), kPVPTab);
    EXPECT_EQ(looks(), "Career:open PVP:chosen");
}

/// Before an opponent is paired the card says how to find one, not that one is decorating, and a player with no league
/// points yet sees no empty bar under their avatar; once paired it asks a player who has decorated nothing to start,
/// and tells one on the way that the opponent decorates too.
TEST_F(PVPCardLayoutTest, TheCardsWordsFollowThePairingAndItShowsNoEmptyBar) {
    Launch(AtNoonOnTheLocalBackend());
    SetSavedLevel(60);
    for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEpisodeView, Tutorials::PVPEnterEpisode}) {
        UserTutorials().Complete(tutorial);
    }
    driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
    driver.Run("popups");
    driver.Run("roomlist pvp");
    ASSERT_TRUE(Driver::Shown("Active/InProgress"));
    EXPECT_TRUE(Driver::Shown("Active/InProgress/Unpaired"));
    EXPECT_FALSE(Driver::Shown("Active/InProgress/Decorating"));
    EXPECT_TRUE(Driver::Shown("Eligible/Players/Opponent/Unknown"));
    EXPECT_FALSE(Driver::Shown("Eligible/Players/Player/Progress")) << "no points, no reward on the way";
    driver.Back();
    driver.WaitGone("EpisodeView");

    ASSERT_TRUE(PairByTheLocalBackend(driver));
    driver.Run("roomlist pvp");
    EXPECT_TRUE(Driver::Shown("Active/InProgress/Starting"));
    EXPECT_FALSE(Driver::Shown("Active/InProgress/Decorating"));
    EXPECT_FALSE(Driver::Shown("Active/InProgress/Unpaired"));
    driver.Back();
    driver.WaitGone("EpisodeView");

    const Ptr<ExpansionMessage> room = PVPManager::Instance().CurrentExpansion();
    ASSERT_TRUE(room);
    UserCells().SetCellOption(CellMessage::IdInExpansion(room->id, 1), 1, false);
    driver.Run("roomlist pvp");
    EXPECT_TRUE(Driver::Shown("Active/InProgress/Decorating"));
    EXPECT_FALSE(Driver::Shown("Active/InProgress/Starting"));
}

} // namespace
} // namespace velmora::test
