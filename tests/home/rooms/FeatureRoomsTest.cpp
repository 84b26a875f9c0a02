/*
 * Checks how the home lets its features claim rooms: in which order they are asked, which one
 * keeps a room as it is built and entered, and what they answer to the home and the HUD.
 * FeatureRooms is driven by room ids alone, and the outcome is read back from the features' own
 * state, such as the VIP state and the LTE expansion id. Where a test changes rooms it calls
 * Building before Entered, and the checks after it depend on the state those calls leave behind.
 */
#include "home/rooms/FeatureRooms.h"

#include "core/collections/Contributions.h"
#include "lte/PlayerLTE.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "support/PlayerFixture.h"
#include "vip/VIPManager.h"

namespace velmora::test {
namespace {

using FeatureRoomsTest = PlayerFixture;

TEST_F(FeatureRoomsTest, TheFeaturesAreAskedForTheirRoomsInTheOrderTheHomeAlwaysAskedThem) {
    std::vector<std::string> names;
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        // Entries without owns are left out of the names, so a feature that claims no room can be
        // registered without changing the expected list.
        if (item.entry.owns) {
            names.push_back(item.name);
        }
        // A room that a feature keeps is forgotten again, or the home would open in it once it has left.
        EXPECT_EQ(item.entry.keep != nullptr, item.entry.forget != nullptr) << item.name;
        // Together with the check above, this makes keep, forget and owns a set: an entry has all
        // three or none.
        EXPECT_EQ(item.entry.keep != nullptr, item.entry.owns != nullptr) << item.name;
    }
    // Comparing vectors checks the order as well as the names, so reordering the features fails
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"lte", "vip", "pvp", "tournament"}));
}

TEST_F(FeatureRoomsTest, OnlyTheFeatureWhoseRoomIsBuiltKeepsOneAndNoneHoldsTheHomeWhileNothingRuns) {
    constexpr int64_t kVIPRoom = 4501;
    constexpr int64_t kCareerRoom = 2;
    ASSERT_TRUE(ExpansionMessage::IsVIP(kVIPRoom));
    // The id is set first so that the zero below proves that going into the VIP room cleared it.
    SetLTEExpansionID(7);
    FeatureRooms::Building(kVIPRoom);
    FeatureRooms::Entered(kVIPRoom);
    EXPECT_EQ(VIPManager::Instance().State()->expansionId, kVIPRoom);
    EXPECT_EQ(LTEExpansionID(), 0);

    FeatureRooms::Building(kCareerRoom);
    FeatureRooms::Entered(kCareerRoom);
    EXPECT_EQ(VIPManager::Instance().State()->expansionId, 0);
    EXPECT_EQ(FeatureRooms::StartRoom(), std::nullopt);
    EXPECT_TRUE(FeatureRooms::MaySwitchTo(kVIPRoom));
    EXPECT_TRUE(FeatureRooms::HUDMayShow());
}

TEST_F(FeatureRoomsTest, EachFeatureAnswersForItsOwnRoomsWhatTheHomeAndTheHUDAskOfThem) {
    constexpr int64_t kMatchRoom = 5001;
    constexpr int64_t kVIPRoom = 4501;
    constexpr int64_t kCareerRoom = 2;
    ASSERT_TRUE(ExpansionMessage::IsPVP(kMatchRoom));
    EXPECT_TRUE(FeatureRooms::IsAgainstOthers(kMatchRoom));
    EXPECT_FALSE(FeatureRooms::IsAgainstOthers(kVIPRoom));
    EXPECT_FALSE(FeatureRooms::IsAgainstOthers(kCareerRoom));

    CellMessage cell;
    // Both calls get the same default cell, so only the room id can account for the different
    // icons.
    EXPECT_EQ(FeatureRooms::CellCurrencyIcon(cell, kVIPRoom), VIPManager::CurrencyImagePath());
    EXPECT_EQ(FeatureRooms::CellCurrencyIcon(cell, kCareerRoom), "") << "a career room's cells cost coins";

    EXPECT_FALSE(FeatureRooms::HidesBlueprint());
    FeatureRooms::Entered(kVIPRoom);
    EXPECT_TRUE(FeatureRooms::HidesBlueprint()) << "the home is in a VIP room";
    // Building another room is enough to end the hiding; no Entered follows here.
    FeatureRooms::Building(kCareerRoom);
    EXPECT_FALSE(FeatureRooms::HidesBlueprint());
}

TEST_F(FeatureRoomsTest, TheFurnitureEventsTakeFurnitureAndOpenTheWholeListOnlyOnceThePlayerHasReachedThem) {
    constexpr int64_t kFurnitureRoom = 2001;
    constexpr int64_t kCareerRoom = 2;
    ASSERT_TRUE(ExpansionMessage::IsDIY(kFurnitureRoom));
    SetLTEExpansionID(7);
    // An event's id is already set, so it is the player's level that keeps these three answers
    // false.
    EXPECT_FALSE(FeatureRooms::Furnishes(kFurnitureRoom));
    EXPECT_FALSE(FeatureRooms::OpensEveryRoom());
    EXPECT_FALSE(FeatureRooms::HoldsRoomSelection());

    SetSavedLevel(21);
    EXPECT_TRUE(FeatureRooms::Furnishes(kFurnitureRoom));
    EXPECT_FALSE(FeatureRooms::Furnishes(kCareerRoom));
    EXPECT_TRUE(FeatureRooms::OpensEveryRoom());
    EXPECT_TRUE(FeatureRooms::HoldsRoomSelection()) << "the player is in an event's room";
    // The level stays at 21, so the hold on the selection needs an event's id as well as the
    // level.
    SetLTEExpansionID(0);
    EXPECT_FALSE(FeatureRooms::HoldsRoomSelection());
}

} // namespace
} // namespace velmora::test
