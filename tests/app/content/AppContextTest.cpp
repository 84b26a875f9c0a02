/*
 * Checks how Rebuild merges content parts into one context and how GetRoom derives a repeated room
 * from the bytes of the room it repeats. The parts are built in memory and handed over as a list,
 * whose order decides which part wins for a given id. Rebuild may run again on the same context,
 * and the tests look at what a second run replaces and what it keeps.
 */
#include "messages/content/CellMessage.h"
#include "messages/content/ContextMessages.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/content/LocalizableStringMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {

namespace {

using AppContent = PlayerFixture;

TEST_F(AppContent, TheFirstPartKeepsAnOrdinaryRoomAndTheLastARemoteOne) {
    const auto first = New<RemoteContextMessage>();
    const auto second = New<RemoteContextMessage>();
    // Both parts carry the same two ids with different bytes, so the byte left after merging tells
    // which part it came from.
    first->roomBytes = {{12, {1}}, {1005, {1}}};
    second->roomBytes = {{12, {2}}, {1005, {2}}};
    first->expansionScheduleV2 = first->expansionSchedulePortrait = {12};

    context->Rebuild({first, second});
    EXPECT_EQ(context->roomBytes.at(12), Bytes{1});
    EXPECT_EQ(context->roomBytes.at(1005), Bytes{2});

    // The second part brings no schedule, so the 12 expected below is what the earlier Rebuild
    // left in place, while room 12 itself now comes from the second part.
    context->Rebuild({second});
    EXPECT_EQ(context->roomBytes.at(12), Bytes{2});
    EXPECT_THAT(context->expansionSchedule, testing::ElementsAre(12));
}

// Buying a cell priced below nothing would pay the player: whatever part of the content says so, it costs nothing.
TEST_F(AppContent, ACellPricedBelowNothingByAPartCostsNothing) {
    const auto part = New<RemoteContextMessage>();
    const auto room = New<ExpansionMessage>();
    room->id = 468;
    for (const auto& [id, cost] : {std::pair{468001, -3000}, std::pair{468002, 2}}) {
        room->cells[id] = New<CellMessage>();
        room->cells[id]->id = id;
        room->cells[id]->cost = cost;
    }
    // A variant keeps its cells in a map of its own, so the floor of 0 has to reach these too: -1
    // becomes 0 here just as -3000 does above.
    room->variants[1] = New<ExpansionVariantMessage>();
    room->variants[1]->cells[468001] = New<CellMessage>();
    room->variants[1]->cells[468001]->cost = -1;
    part->expansions[468] = room;

    context->Rebuild({part});
    const Ptr<ExpansionMessage>& merged = context->expansions.at(468);
    EXPECT_EQ(merged->cells.at(468001)->cost, 0);
    EXPECT_EQ(merged->cells.at(468002)->cost, 2);
    EXPECT_EQ(merged->variants.at(1)->cells.at(468001)->cost, 0);
}

TEST_F(AppContent, ARepeatedRoomGetsIdsAndKeysOfItsOwn) {
    ExpansionRoomMessage base;
    const auto step = New<ConversationMessage>();
    step->id = 1005002;
    step->messageKey = "N:1005002:3";
    // A cell's id is its room's id times 1000 plus its number, so cell 2 of 1005 is 1005002 and in
    // the repeat 101005 it becomes 101005002. The id inside the message key has to change with it.
    base.cellConversations[1005002] = {step};
    base.strings["CELL:1005002"] = base.strings["ROOM:NAME"] = New<LocalizableStringMessage>();
    context->roomBytes[1005] = base.Serialize();

    const Ptr<ExpansionRoomMessage> repeat = context->GetRoom(101005);
    const auto steps = context->GetCellConversations(101005002);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->id, 101005002);
    EXPECT_EQ(steps[0]->messageKey, "N:101005002:3");
    EXPECT_TRUE(repeat->strings.contains("CELL:101005002") && repeat->strings.contains("ROOM:NAME"));
    // The renaming must not leak into the room that is repeated: its own step keeps the old id.
    EXPECT_EQ(context->GetCellConversations(1005002).at(0)->id, 1005002);

    context->ResetCache();
    // This compares pointers: the repeated room survives ResetCache as the same object.
    EXPECT_EQ(context->GetRoom(101005), repeat);
    EXPECT_FALSE(context->GetRoom(7));
}

} // namespace

} // namespace velmora::test
