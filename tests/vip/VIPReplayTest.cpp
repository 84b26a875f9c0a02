/*
 * Drives the home to check when a completed cell offers to tell its story again, both through the
 * marker on the cell's icon and through ShouldShowReplay asked directly. The fixture leaves the
 * home in the lounge with the sofa as the last cell bought and the walls still to buy. One test
 * taps the icon, waits for the story and reads the event that the replay reports; the other
 * changes which cell was completed last and asks the rule again without touching the icons.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "decor/stories/QuestConversationViewController.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"
#include "vip/VIPManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// A cell's id here is its room's id times 1000 plus a number: 4501 * 1000 + 1 = 4501001 for the
// sofa.
constexpr int64_t kVelvetLounge = 4501;
constexpr int64_t kSofa = 4501001;
constexpr int64_t kWalls = 4501002;

/// A player at the VIP episodes' level in the lounge of the game's own first chapter, its sofa bought.
class VIPReplayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetSavedLevel(VIPManager::kMinLevel);
        for (const Tutorials tutorial :
             {Tutorials::VIPIntro, Tutorials::VIPHUDIcon, Tutorials::VIPEnterEpisode, Tutorials::VIPCTA}) {
            UserTutorials().Complete(tutorial);
        }
        App::State()->lastKnownServerTime = Clock::UnixSeconds();
        VIPManager& vip = VIPManager::Instance();
        // The manager is reached through a shared instance, so it is reset before the tickets and
        // the episode are set up on it.
        vip.Reset();
        ASSERT_TRUE(vip.IsEligible());
        vip.EarnTickets(20);
        vip.UnlockEpisode(*vip.ActiveEpisode());
        ASSERT_TRUE(UserRooms().Expand(kVelvetLounge, true));
        HomeController& home = *HomeController::Instance();
        home.SwitchToExpansion(kVelvetLounge, false, nullptr, false, {}, true);
        // Loading takes several steps, and Cell looks ids up among the cells of the home's current
        // room, so the setup goes on once the lounge is the active room and has finished loading.
        driver.WaitUntil([&] { return home.Loaded() && !home.Loading() && home.ActiveExpansionID() == kVelvetLounge; },
                         "the lounge");
        // Completing the cell changes the player's data; the refresh after it brings the room's
        // icons in line with that.
        ASSERT_TRUE(UserCells().CompleteCell(kSofa, false, 1));
        home.Refresh(true, true);
        driver.Run("popups");
        driver.Advance(1);
    }

    static Ref<CellBehaviour> Cell(int64_t id) { return HomeController::Instance()->RoomCells().GetCellForId(id); }

    // True when the cell's icon is showing and holds an object named VIPReplay that is active
    // together with its parents. A cell without an icon gives false, but the id itself must belong
    // to a cell of the current room.
    static bool WearsReplayMarker(int64_t id) {
        const Ref<CellCTABehaviour> icon = Cell(id)->CTA();
        const Ref<GameObject> marker =
            icon ? FindRecursively(Ref<GameObject>(icon->GetGameObject()), "VIPReplay") : nullptr;
        return Cell(id)->CTAShowing() && marker && marker->ActiveInHierarchy();
    }

    // Gives one string for each replay event, in the order they were recorded. For the sofa it
    // reads as the cell's id, the next cell's cost and the ticket balance, with spaces between
    // them.
    static std::vector<std::string> ReplayEvents() {
        std::vector<std::string> events;
        for (const Ptr<ClientEvent>& event : App::State()->events) {
            if (event->category == "narrativeReplay") {
                events.push_back(Concat(event->data.at("d2"), " ", event->data.at("d3"), " ", event->data.at("d4")));
            }
        }
        return events;
    }
};

TEST_F(VIPReplayTest, TheCellLastBoughtWearsTheMarkerAndATapOnItsIconTellsItsStoryAgainOnce) {
    ASSERT_TRUE(Cell(kSofa)->ShouldShowReplay());
    EXPECT_TRUE(WearsReplayMarker(kSofa));
    EXPECT_FALSE(WearsReplayMarker(kWalls)) << "a cell still to buy shows its plain icon";

    const int tickets = VIPManager::Instance().Tickets();
    // The command carries the sofa's id as text, so it must change together with kSofa.
    driver.Run("cell 4501001");
    driver.WaitUntil([] { return QuestConversationViewController::IsShowingQuestConversationView(); },
                     "the sofa's story told again");
    // The walls are the next cell by order, at the price that the chapter's schedule gives them.
    const int wallsCost = App::Context()->GetCell(kWalls)->cost;
    // Comparing whole lists also proves that the tap recorded exactly one replay event.
    EXPECT_EQ(ReplayEvents(), (std::vector<std::string>{Concat(kSofa, " ", wallsCost, " ", tickets)}));
    EXPECT_EQ(VIPManager::Instance().Tickets(), tickets) << "a replay costs nothing";

    // The story is cut short here and not read to its end, and it still counts as told.
    QuestConversationViewController::AbortConversationIfAny();
    driver.WaitUntil([] { return !QuestConversationViewController::IsShowingQuestConversationView(); },
                     "the story to end");
    driver.Advance(1);
    EXPECT_FALSE(Cell(kSofa)->ShouldShowReplay()) << "told once for each visit of the room";
    EXPECT_FALSE(WearsReplayMarker(kSofa));
}

TEST_F(VIPReplayTest, OnlyTheLastCellBoughtInAVIPRoomCanBeReplayed) {
    ASSERT_TRUE(UserCells().CompleteCell(kWalls, false, 1));
    EXPECT_FALSE(ShouldShowReplay(*Cell(kSofa)->Cell()));
    EXPECT_TRUE(ShouldShowReplay(*Cell(kWalls)->Cell()));

    CellMessage careerCell;
    careerCell.id = 462001;
    careerCell.expansionID = 462;
    // Makes this cell the last one completed in its own room, so that the refusal below comes from
    // the kind of room and not from a missing entry.
    App::State()->lastCompletedCells[careerCell.expansionID] = careerCell.id;
    EXPECT_FALSE(ShouldShowReplay(careerCell)) << "a story room's cells are not replayed";
}

} // namespace
} // namespace velmora::test
