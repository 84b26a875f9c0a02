/*
 * Checks the rooms of the content against the home that builds them: their order, their cells and
 * icons, their conversations and their tap zones. RoomsWithScenes gives the order that the tests
 * walk. Hold and Finish write straight into the saved player, so a test can ask for the next room
 * without playing the ones before it. Whatever the home has built is read after the driver has
 * visited the room, since RoomCells tells of the room that stands there now.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/MeshCollider.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "render/techart/TapZoneSubject.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"

namespace velmora::test {
namespace {

// Option ids run from 1 to this number, while the indexes of a cell's options run from 0.
constexpr int kOptionsPerCell = 3;

/// The rooms of the content as a player meets them: one after another, each whole once it is built.
class RoomLineUp : public GameFixture {
protected:
    static HomeController& Home() { return *HomeController::Instance(); }

    // Gives the player the room with nothing done in it. The map entry and the local name are the
    // same message, so the id set afterwards lands in the save. A record that the room already had
    // is replaced, its progress with it.
    static void Hold(int64_t room) {
        const auto held = Saved().expansions[room] = New<UserExpansionMessage>();
        held->id = room;
    }

    // Marks a room as done by choosing option 1 in each of its cells and then setting the flag on
    // the room's record. Hold comes first because it puts in a new record: called after the flag,
    // it would drop it.
    static void Finish(int64_t room) {
        Hold(room);
        for (const auto& [id, cell] : App::Context()->GetExpansion(room)->cells) {
            UserCells().SetCellOption(id, 1, false);
        }
        Saved().expansions[room]->completedAllCells = true;
    }

    // Keeps the rooms that are bundled and name a folder, in the order of the content's own list.
    // The tests compare that order with the one in which the player is led on.
    static std::vector<int64_t> RoomsWithScenes() {
        std::vector<int64_t> rooms;
        for (const Ptr<ExpansionMessage>& room : App::Context()->availableExpansions) {
            if (room->IsBundled() && !room->folder.empty()) {
                rooms.push_back(room->id);
            }
        }
        return rooms;
    }
};

TEST_F(RoomLineUp, APlayerWhoFinishesTheKitchenGoesOnToTheBedroomAndThenTheBathroom) {
    const std::vector<int64_t> rooms = RoomsWithScenes();
    const auto kitchen = std::ranges::find(rooms, kKitchen);
    ASSERT_NE(kitchen, rooms.end());
    // The kitchen itself counts as one of the three. With fewer left, kitchen + 3 below would step
    // past the end of the vector.
    ASSERT_GE(std::distance(kitchen, rooms.end()), 3);
    EXPECT_EQ(std::vector(kitchen, kitchen + 3), (std::vector<int64_t>{kKitchen, kBedroom, kBathroom}));

    // Finishes the rooms in front of the bedroom, the kitchen among them, so that the bedroom is
    // the first one left undone.
    for (const int64_t room : rooms) {
        if (room == kBedroom) {
            break;
        }
        Finish(room);
    }
    // The next room is null when none is left, so this has to hold before its id is read.
    ASSERT_TRUE(UserRooms().NextExpansion());
    EXPECT_EQ(UserRooms().NextExpansion()->id, kBedroom);
    Finish(kBedroom);
    ASSERT_TRUE(UserRooms().NextExpansion());
    EXPECT_EQ(UserRooms().NextExpansion()->id, kBathroom);
}

TEST_F(RoomLineUp, EachRoomLeadsToTheNextAndComingSoonEndsTheList) {
    const std::vector<int64_t> rooms = RoomsWithScenes();
    EXPECT_TRUE(std::ranges::is_sorted(rooms)) << "the rooms come in the order of their ids";
    for (const int64_t room : {kLibrary, kConservatory}) {
        EXPECT_TRUE(std::ranges::count(rooms, room)) << room;
    }
    const std::vector<Ptr<ExpansionMessage>> listed = ExpansionOrderManager::Instance().GetExpansionList(true);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back()->id, ExpansionMessage::kPlaceholderId);
    EXPECT_EQ(listed.back()->name, "Coming soon");

    // Written as room + 1 < size, since size() - 1 would wrap round to a huge number for an empty
    // list. With three rooms the loop finishes rooms 0 and 1 and expects 1 and 2 next; the last
    // one, which has no successor, is finished after the loop.
    for (size_t room = 0; room + 1 < rooms.size(); ++room) {
        Finish(rooms[room]);
        ASSERT_TRUE(UserRooms().NextExpansion()) << "after room " << rooms[room];
        EXPECT_EQ(UserRooms().NextExpansion()->id, rooms[room + 1]);
    }
    Finish(rooms.back());
    EXPECT_FALSE(UserRooms().NextExpansion()) << "no room waits after the last one";

    // Coming soon shows the last room finished.
    ASSERT_EQ(UserRooms().LastCompleteExpansionID(), rooms.back());
    // Asks for the placeholder's id, yet waits below for the id of the last room. The assertion
    // above makes sure that this is the room the save names as last completed.
    Home().BuildExpansion(ExpansionMessage::kPlaceholderId, false, nullptr, {}, false);
    driver.WaitUntil([&] { return Home().Loaded() && !Home().Loading() && Home().ActiveExpansionID() == rooms.back(); },
                     "the last room to be built in place of coming soon");
}

TEST_F(RoomLineUp, APlayerWhoReachesARoomSeesTheIconOfItsFirstCellWithoutLookingForIt) {
    // A failed ASSERT in here leaves only this call of the lambda, not the whole test.
    OnEachShape([&](DeviceShape) {
        const std::vector<int64_t> rooms = RoomsWithScenes();
        for (const int64_t room : rooms) {
            // The room is held before the visit, so the player arrives with none of its cells
            // done, and finished after the checks, so the next room is reached with this one
            // complete.
            Hold(room);
            driver.Run(Concat("visit ", room));
            const Ref<CellBehaviour> first = Home().RoomCells().GetCellForId(CellMessage::IdInExpansion(room, 1));
            ASSERT_TRUE(first && first->CTA()) << room;
            EXPECT_TRUE(first->CTAShowing()) << room;
            const Rect icon = first->CTA()->ScreenRect();
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            // Only the middle of the icon has to lie on the screen; its edges may reach past it.
            EXPECT_TRUE(screen.Contains(icon.Center())) << room << ": " << icon.x << " " << icon.y;
            Finish(room);
        }
    });
}

TEST_F(RoomLineUp, EveryRoomBuildsEachCellWithItsOldStateThreeOptionsAndItsIcon) {
    for (const int64_t room : RoomsWithScenes()) {
        driver.Run(Concat("visit ", room));
        const size_t cells = App::Context()->GetExpansion(room)->cells.size();
        EXPECT_GE(cells, 8u) << room;
        EXPECT_LE(cells, 12u) << room;
        // Stops here when the counts differ, before the cells are looked at one by one.
        ASSERT_EQ(Home().RoomCells().Cells().size(), cells)
            << "room " << room << " built a cell that the content lacks";
        for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
            const int64_t id = cell->Cell()->id;
            EXPECT_TRUE(cell->CTA()) << id;
            EXPECT_FALSE(cell->OldItems().empty()) << id;
            EXPECT_EQ(cell->AvailableOptionsCount(), kOptionsPerCell) << id;
            for (int index = 0; index < kOptionsPerCell; ++index) {
                // Ids are one above their indexes: index 0 holds option 1 and index 2 holds option
                // 3.
                EXPECT_EQ(cell->OptionIdForIndex(index), index + 1) << id;
            }
        }
    }
}

TEST_F(RoomLineUp, EachNewRoomShowsEveryOptionInTheListAndTellsItsStoryWithAnAnswerToEachChoice) {
    for (const int64_t room : {kBedroom, kBathroom, kLibrary, kConservatory}) {
        driver.Run(Concat("visit ", room));
        const auto steps = [](int64_t cell) { return App::Context()->GetCellConversations(cell); };
        const auto opening = steps(CellMessage::IdInExpansion(room, 1));
        // The first cell's conversations must hold a step told before the cell is done, which
        // opens the room's story.
        EXPECT_TRUE(std::ranges::any_of(opening, [](const auto& step) { return step->mode == "pre"; })) << room;
        for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
            for (int option = 1; option <= kOptionsPerCell; ++option) {
                EXPECT_TRUE(cell->GetThumbnailSprite(option))
                    << cell->Cell()->id << " shows option " << option << " in its list";
            }
        }
        int choices = 0;
        for (const auto& [id, cell] : App::Context()->GetExpansion(room)->cells) {
            const auto closing = steps(id);
            // A step in "pre" mode does not count here: each cell needs another one besides.
            ASSERT_TRUE(std::ranges::any_of(closing, [](const auto& step) { return step->mode != "pre"; })) << id;
            for (const Ptr<ConversationMessage>& step : closing) {
                if (step->mode != "choice") {
                    continue;
                }
                ++choices;
                EXPECT_GE(step->choices.size(), 2u) << id;
                for (const Ptr<ChoiceMessage>& choice : step->choices) {
                    EXPECT_FALSE(choice->followup.empty()) << id << " " << choice->promptKey;
                }
            }
        }
        // Counted over the whole room, so a single cell may have no choice at all.
        EXPECT_GE(choices, 2) << room;
        // Cell number 999 carries a conversation of the room too, and its first step must be a
        // "post" one. The check for emptiness guards the call of front().
        ASSERT_FALSE(steps(CellMessage::IdInExpansion(room, 999)).empty()) << room;
        EXPECT_EQ(steps(CellMessage::IdInExpansion(room, 999)).front()->mode, "post") << room;
    }
}

TEST_F(RoomLineUp, WithTapZonesOnEveryCellOnOfferCanBeTappedOnItsZone) {
    LaunchOptions options = DefaultOptions();
    options.device = DeviceShape::Tablet;
    options.settings["TAP_ZONES"] = "1";
    Launch(options);
    for (const int64_t room : RoomsWithScenes()) {
        driver.Run(Concat("visit ", room));
        // With the icons hidden, they cannot take the taps meant for the zones.
        Home().RoomCells().HideAllCTA();
        const Ref<Camera> camera = Home().GetHomeCamera();
        for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
            // Hides the zones of all cells, this one included, before showing its own again.
            // Otherwise the zone left from the previous turn could lie in front and take the tap.
            for (const Ref<CellBehaviour>& other : Home().RoomCells().Cells()) {
                other->HideTapArea();
            }
            cell->ShowTapArea(false, 0);
            const int64_t id = cell->Cell()->id;
            const std::vector<Ref<TapZoneSubject>> zones = cell->GetComponentsInChildren<TapZoneSubject>();
            ASSERT_FALSE(zones.empty()) << id << " shows no tap zone while it is on offer";
            for (const Ref<TapZoneSubject>& zone : zones) {
                const Bounds bounds = zone->GetComponent<MeshCollider>()->WorldBounds();
                // Some part of the zone, its middle or a point towards one of its corners, takes a tap for its own
                // cell: the rest may lie under what stands on it, or under the HUD.
                std::string taken;
                for (const Vec3& towards :
                     {Vec3(0), Vec3(-1, -1, -1), Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -1, -1)}) {
                    // Goes 60% of the way from the middle to a corner, which stays inside the
                    // bounds: with extents of (1, 0.5, 0), the corner (1, 1, 1) gives an offset of
                    // (0.6, 0.3, 0).
                    const Vec3 point = camera->WorldToScreenPoint(bounds.center + 0.6f * bounds.extents * towards);
                    const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(Vec2(point)).gameObject;
                    // The hit may be an object further down in the cell, so its cell is looked up
                    // through its parents.
                    if (hit && hit->GetComponentInParent<CellBehaviour>() == cell) {
                        // One point that works is enough, so the misses noted before it are
                        // forgotten. Two misses and then a hit leave the text empty; five misses
                        // leave five names for the failure message.
                        taken.clear();
                        break;
                    }
                    taken += Concat(" ", hit ? GetPath(hit->GetTransform()) : "nothing");
                }
                EXPECT_EQ(taken, "") << id << ": its zone's taps are taken by";
            }
        }
    }
}

} // namespace
} // namespace velmora::test
