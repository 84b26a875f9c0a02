/*
 * Feeds small JSON tables to the content writer and checks the two contexts that come out, the
 * bundled one and the remote one. Most tests go through Write or its shortcut WriteRoom52, which
 * turn table text into a document and run the whole process with one call. The schedule tests set
 * a simulated clock first, because the generated event series depend on the current date. The
 * validator tests run the written context through Findings, which flattens a report to one string
 * for searching.
 */
#include "tools/context/RoomContextWriter.h"

#include "engine/core/Strings.h"
#include "messages/base/Json.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "services/time/TimeUtils.h"
#include "support/TestEngine.h"
#include "tools/context/ContextValidator.h"
#include "tools/context/EventScheduleWriter.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The braces are added here, so callers pass the members of the object without them. The second
// argument is kept as raw JSON text on the document, apart from the parsed tables.
RoomContextWriter::Contexts Write(const std::string& tables, const std::string& autoRegistered = "") {
    auto document = Json::FromJson<PreTransformRoomJsonMessage>("{" + tables + "}");
    document->autoRegisteredJson = autoRegistered;
    return RoomContextWriter::Process(*document, RoomContextWriter::All);
}

// The fixed rooms row ends in a comma, so the tables given must hold at least one member to keep
// the JSON well formed. A test with nothing to add passes an empty cells list.
Ptr<RemoteContextMessage> WriteRoom52(const std::string& tables) {
    return Write(R"("rooms": [{"id": 52, "bundleVersion": 1, "uiBundleVersion": 1, "bundleVersion63": 3}], )" + tables)
        .bundled;
}

// Ids come in the iteration order of the map, and ElementsAre compares order too, so the expected
// lists are written in ascending order.
std::vector<int64_t> RoomIds(const RemoteContextMessage& context) {
    std::vector<int64_t> ids;
    for (const auto& [id, room] : context.expansions) {
        ids.push_back(id);
    }
    return ids;
}

// Each group of typed errors is preceded by a line break, even when there are no general findings.
// A report with one typed error and nothing general therefore reads as a line break followed by
// its text.
std::string Findings(const RemoteContextMessage& context) {
    ContextValidator::Report report = ContextValidator::ValidateContent(context);
    std::string all = Join(report.general, "\n");
    for (const auto& [id, byType] : report.errors) {
        for (const auto& [type, texts] : byType) {
            all += "\n" + Join(texts, "\n");
        }
    }
    return all;
}

TEST(RoomContextWriter, WritesOnlyTheRoomsThatAScheduleOrAReadyEventUses) {
    // Two routes lead to the remote rooms. Event 1 is ready and names room 1100 itself. Scheduler
    // 7 is ready and reaches 5001 in steps: its pvpEventInfo names schedule 1, and that schedule
    // names the room. Event 2 and scheduler 8 are not marked ready, so 1101 and 5002 must stay
    // out.
    auto [bundled, remote] =
        Write(R"(
        "rooms": [{"id": 30, "secondaryExpansionId": 31, "uiBundleVersion63": 2}, {"id": 31}, {"id": 33}, {"id": 99},
                  {"id": 1100}, {"id": 1101}, {"id": 5001}, {"id": 5002}],
        "expansionScheduleV2": [{"id": 30}],
        "productionLTEs": [{"id": 1, "expansionID": 1100, "readyToGo": true, "startDate": "2026-09-20", "localDays": 7},
                           {"id": 2, "expansionID": 1101}],
        "eventSchedulers": [{"id": 7, "eventType": "pvp_v3", "startDate": "2026-09-20", "readyToGo": true}, {"id": 8}])",
              R"([{"CategoryName": "pvpEventInfo", "id": 7, "expansionScheduleId": 1, "pvpEventId": "abc"},
            {"CategoryName": "pvpEventInfo", "id": 8, "expansionScheduleId": 2},
            {"CategoryName": "pvpExpansionSchedule", "id": 1, "expansionId": 5001},
            {"CategoryName": "pvpExpansionSchedule", "id": 2, "expansionId": 5002}])");

    // Room 30 is scheduled, 31 comes along as its secondary room, and 99 is written without a
    // schedule. Room 33 has nothing that uses it and is dropped.
    EXPECT_THAT(RoomIds(*bundled), ElementsAre(30, 31, 99));
    EXPECT_THAT(RoomIds(*remote), ElementsAre(1100, 5001));
    EXPECT_EQ(bundled->expansions.at(31)->primaryExpansionId, 30);
    // The secondary room takes its bundle name from its primary, both the number 30 and the
    // version 2 that only the row of room 30 gives.
    EXPECT_EQ(bundled->expansions.at(31)->UiBundleName(), "room30_ui_v2_android_63");
    EXPECT_EQ(remote->autoRegisteredMessages->pvpExpansionSchedule.size(), 1u);
    // A value that does not suit its field is logged and left, and the rest of its row still
    // counts: room 5001 above is reached through this same row.
    EXPECT_TRUE(test::Logged("Failed to set field pvpEventId"));
}

// The room list's last card, after the last room, is the coming-soon room: a picture that comes with the game.
TEST(RoomContextWriter, TheComingSoonRoomHasItsOwnPictureAndNoBundles) {
    const Ptr<RemoteContextMessage> bundled =
        Write(R"("rooms": [{"id": 30}, {"id": 99, "name": "Coming soon"}], "expansionScheduleV2": [{"id": 30}])")
            .bundled;
    const ExpansionMessage& soon = *bundled->expansions.at(99);
    EXPECT_EQ(soon.roomImage, "art/room99.png");
    EXPECT_FALSE(soon.IsBundled());
    EXPECT_EQ(soon.BundleName(), "");
    // An ordinary room has a bare image name, in contrast to the file path of room 99.
    EXPECT_EQ(bundled->expansions.at(30)->roomImage, "room30");
    // The row gives a name only, yet the description and location keys must exist as well.
    for (const char* key : {"ROOM:NAME:99", "ROOM:DESCRIPTION:99", "ROOM:LOCATION:99"}) {
        EXPECT_TRUE(bundled->strings.contains(key)) << key;
    }
    EXPECT_EQ(bundled->strings.at("ROOM:NAME:99")->en, "Coming soon");
}

TEST(RoomContextWriter, BuildsChoicesFromOptionLines) {
    // Rows that share an id form one conversation. The header opens it, and the option rows after
    // it are folded into its choices instead of becoming messages of their own. The first choice
    // has two rows, which become its fallback message and its followup; the second has a single
    // row and ends up with no fallback message.
    auto context = WriteRoom52(R"("narratives": [
        {"id": 52001, "mode": "choice_header", "leftImage": "Blank"}, {"id": 52001, "mode": "choice_1"},
        {"id": 52001, "mode": "choice_1", "text": "More"}, {"id": 52001, "mode": "choice_2"}, {"id": 52002}])");
    // A room's own content travels as serialized bytes under the room's id, so it has to be read
    // back before it can be checked.
    auto room = ProtobufMessage::Deserialize<ExpansionRoomMessage>(context->roomBytes.at(52));

    ASSERT_EQ(room->cellConversations.at(52001).size(), 1u);
    const ConversationMessage& header = *room->cellConversations.at(52001)[0];
    EXPECT_TRUE(header.leftCharacterBlank);
    ASSERT_EQ(header.choices.size(), 2u);
    EXPECT_EQ(header.choices[0]->fallbackMessage->messageKey, "N:52001:1");
    EXPECT_EQ(room->strings.at(header.choices[0]->followup.at(0)->messageKey)->en, "More");
    EXPECT_FALSE(header.choices[1]->fallbackMessage);
    // The last number of a key counts within one id, so the next conversation starts at 0 again.
    EXPECT_EQ(room->cellConversations.at(52002)[0]->messageKey, "N:52002:0");
}

TEST(RoomContextWriter, RefusesRowsThatWouldMakeWrongContent) {
    // An option row needs a choice header before it; after a plain line it throws.
    EXPECT_ANY_THROW(WriteRoom52(R"("narratives": [{"id": 52001}, {"id": 52001, "mode": "choice_2"}])"));
    EXPECT_ANY_THROW(
        WriteRoom52(R"("cells": [{"id": 52001}, {"id": 52002}], "altCells": [{"id": 52001, "variant": 2}])"));
    // Coming back to an id after another one starts its count at 0 again, so the third row gets
    // the key of the first. That is logged and does not throw, unlike the rows above.
    WriteRoom52(R"("narratives": [{"id": 52001}, {"id": 52002}, {"id": 52001}])");
    EXPECT_TRUE(test::Logged("N:52001:0 is written twice"));
}

TEST(EventScheduleWriter, DatesVersionsAndGeneratedSeries) {
    // Midnight of a local date in Pacific time is 07:00 UTC under daylight saving time and 08:00
    // UTC in winter, so one date from each half of the year is needed.
    EXPECT_EQ(ShiftToPacificTime(TimeUtils::ParseLDStringToUTC("LD:2024-07-01")) % TimeUtils::Day, 7 * TimeUtils::Hour);
    EXPECT_EQ(ShiftToPacificTime(TimeUtils::ParseLDStringToUTC("LD:2024-01-15")) % TimeUtils::Day, 8 * TimeUtils::Hour);
    EXPECT_EQ(IdFromDate(TimeUtils::ParseLDStringToUTC("LD:2022-01-02"), 4), 14);

    // The series are generated around the current date, so the clock must be set before Write for
    // the dates below to hold.
    Clock::Simulate(TimeUtils::GetUnixTimeFromDate(TimeUtils::ParseLDStringToUTC("LD:2025-07-05")));
    auto events = Write(R"("eventSchedulers": [
        {"id": 1, "eventType": "season_pass_v9", "minVersion": "3.1", "startDate": "2025-07-01", "readyToGo": true},
        {"id": 2, "eventType": "sweepstakes_v1", "startDate": "2025-09-05", "readyToGo": true},
        {"id": 3, "eventType": "leaderboard_tickets_v1", "startDate": "2025-07-01", "readyToGo": true}])")
                      .remote->eventSchedulers;
    // Input dates are plain, while written events carry the LD: prefix, which is added here for
    // the comparison.
    auto count = [&](std::string type, std::string date) {
        return RowsWhere(events, [&](auto& e) { return e.eventType == type && e.localStartDate == "LD:" + date; })
            .size();
    };
    // The row asks for 3.1, and the written event holds a higher minimum version.
    EXPECT_EQ(events.at(0)->minVersion, "3.7.8");
    // Both rows are marked ready and still do not come through. Counts cannot be negative, so a
    // sum of 0 proves that each is 0.
    EXPECT_EQ(count("sweepstakes_v1", "2025-09-05") + count("leaderboard_tickets_v1", "2025-07-01"), 0u);
    EXPECT_EQ(count("survival_streak_v1", "2025-07-05"), 2u);
    EXPECT_EQ(count("survival_streak_v1", "2025-07-06"), 1u);
    EXPECT_EQ(count("leaderboard_total_wins_v2", "2025-07-04"), 2u);
}

TEST(EventScheduleWriter, ALimitedTimeRoomHasItsTicketsOrDropBoard) {
    Clock::Simulate(TimeUtils::GetUnixTimeFromDate(TimeUtils::ParseLDStringToUTC("LD:2025-07-05")));
    // Event 7 runs from 1 July, the start date of scheduled tickets board 3, which is tied to it.
    // Event 8 is a drop event from 12 July with no scheduled board on its date, so a board is made
    // with its own start and its 5 days.
    auto events = Write(R"("productionLTEs": [
        {"id": 7, "expansionID": 1500, "readyToGo": true, "startDate": "2025-07-01", "localDays": 10},
        {"id": 8, "expansionID": 1501, "readyToGo": true, "startDate": "2025-07-12", "localDays": 5,
         "eventType": "drop_v1"}],
        "eventSchedulers": [
        {"id": 3, "eventType": "leaderboard_tickets_v1", "startDate": "2025-07-01", "days": 10, "readyToGo": true},
        {"id": 4, "eventType": "leaderboard_drop_v1", "startDate": "2025-07-01", "readyToGo": true}])")
                      .remote->eventSchedulers;
    // A board that belongs to a limited time room carries that event's id; 0 means that it belongs
    // to none.
    const auto boards = RowsWhere(events, [](auto& e) { return e.lteID != 0; });
    ASSERT_EQ(boards.size(), 2u) << "the scheduled tickets board and the drop room's own; no drop board without one";
    EXPECT_EQ(boards[0]->id, 3);
    EXPECT_EQ(boards[0]->eventType, "leaderboard_tickets_v1");
    EXPECT_EQ(boards[0]->lteID, 7);
    EXPECT_EQ(boards[1]->eventType, "leaderboard_drop_v1");
    EXPECT_EQ(boards[1]->lteID, 8);
    EXPECT_EQ(boards[1]->localStartDate, "LD:2025-07-12");
    EXPECT_EQ(boards[1]->localDays, 5);
}

TEST(ContextValidator, ReportsEachKindOfFault) {
    // Each case pairs the tables of room 52 with a text that the report must contain. Parent ids
    // are given short and are completed with the room's number: 9 becomes 52009, which no cell
    // has, while 2 and 1 become 52002 and 52001 and point at each other.
    const std::pair<const char*, const char*> cases[] = {
        {R"("cells": [{"id": 52001, "phase": 1}, {"id": 52002, "phase": 1}])", "All Cells have Cost = 0"},
        {R"("cells": [{"id": 52001, "phase": 1, "cost": 1}, {"id": 52002, "phase": 1, "cost": 1}])",
         "52002: Cost (1) not unique"},
        {R"("cells": [{"id": 52001, "phase": 1, "parentIds": [2]}, {"id": 52002, "phase": 1, "parentIds": [1]}])",
         "have cycles"},
        {R"("cells": [{"id": 52001, "phase": 1, "parentIds": [9]}])", "Invalid ParentId (52009)"},
        {R"("narratives": [{"id": 52001, "text": "Hi", "speaker": "left"}])", "N:52001:0 Image/Name Missing: (\"Hi\")"},
        {R"("narratives": [{"id": 52001}])", "N:52001:0: Text Missing"},
        {R"("cells": [])", "Name Not Localized (de)"},
    };
    for (const auto& [tables, finding] : cases) {
        EXPECT_THAT(Findings(*WriteRoom52(tables)), HasSubstr(finding));
    }
    auto sound = WriteRoom52(
        R"("narratives": [{"id": 52001, "text": "Hi", "speaker": "bothOuter", "leftImage": "a", "rightImage": "b"}])");
    // Even a sound room lacks its German name here, so the whole report is compared, including the
    // line break that Findings puts before a typed error.
    EXPECT_EQ(Findings(*sound), "\nName Not Localized (de)");

    // The first event lasts 10 days from 20 September and the second starts on the 25th in the
    // same room, so they overlap. The phase has a single cell, which leaves 1 as the one allowed
    // cost, and 5 is outside it.
    auto remote =
        Write(R"("rooms": [{"id": 1500}], "cells": [{"id": 1500001, "phase": 1, "cost": 5}], "productionLTEs": [
        {"id": 1, "expansionID": 1500, "readyToGo": true, "startDate": "2026-09-20", "localDays": 10},
        {"id": 2, "expansionID": 1500, "readyToGo": true, "startDate": "2026-09-25", "localDays": 10}])")
            .remote;
    EXPECT_THAT(Findings(*remote), HasSubstr("LTE 1 overlaps with LTE 2"));
    EXPECT_THAT(Findings(*remote), HasSubstr("Cost (5) should be between 1 and 1"));
}

} // namespace
} // namespace velmora
