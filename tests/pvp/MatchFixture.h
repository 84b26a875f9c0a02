/*
 * Builds a fixed world for match tests: a simulated clock, replaced leagues, a mock match API, and
 * helpers that put rooms and seasons where the game looks for them. Rooms go into the content
 * context and seasons into the manager's event list, and the two are tied only by room id, so a
 * test adds both under the same id. The manager, API and leagues are process-wide, which is why
 * TearDown puts them back.
 */
#pragma once

#include "app/startup/AppHooks.h"
#include "config/player/PlayerCells.h"
#include "engine/core/Time.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/PVPManager.h"
#include "support/PlayerFixture.h"

namespace velmora::test {

/// A level-50 player on 1 March 2027 with three leagues (100, 200 and a top league at 300), the mock backend of the
/// matches, and content that the test fills with match rooms and seasons.
class MatchFixture : public PlayerFixture {
protected:
    static constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
    static constexpr int64_t kDay = 86'400;
    static constexpr int64_t kRoom = 5001;

    struct CellSpec {
        int cost = 1;
        bool required = false;
        std::vector<int> preferred = {};
    };

    // The base set-up comes first because the later steps write to the player state and content
    // context.
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        SetSavedLevel(50);
        // One hour past midnight, so a season with the default start has already begun and is on
        // its first day.
        At(kMarch1 + 3600);
        // The ranges meet without a gap: 199 is the last point of the first league and 200 the
        // first of the second.
        PVPLeagueSchedule::Replace({{.points = 100, .maxPoints = 199, .badgeImage = "bronze"},
                                    {.points = 200, .maxPoints = 299, .badgeImage = "silver"},
                                    {.points = 300, .maxPoints = 100000, .badgeImage = "gold"}});
        IPVPAPI::Replace(std::make_unique<MockPVPAPI>());
        context->autoRegisteredMessages = New<RemoteContextAutoMessage>();
    }

    // Clears what the tests left in the shared singletons before the base fixture is torn down, so
    // seasons do not leak into the next test.
    void TearDown() override {
        IPVPAPI::Replace(nullptr);
        PVPLeagueSchedule::Reload();
        Manager().Events().clear();
        Manager().Reset();
        PlayerFixture::TearDown();
    }

    // Moves the player's server time and the simulated clock to the same instant with no skew, so
    // both sources agree. Call it again to travel within a test.
    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    /// A match room of these cells, numbered from 1 in this order.
    Ptr<ExpansionMessage> AddMatchRoom(int64_t id, const std::vector<CellSpec>& cells) {
        const auto room = New<ExpansionMessage>();
        room->id = id;
        for (const CellSpec& spec : cells) {
            const auto cell = New<CellMessage>();
            // The size is read before the cell is inserted, so the first cell gets number 1, the
            // second 2. Choose relies on the same numbering.
            cell->id = CellMessage::IdInExpansion(id, std::ssize(room->cells) + 1);
            cell->expansionID = id;
            cell->cost = spec.cost;
            cell->ctaAction = spec.required ? "pvp_required" : "build";
            cell->preferredOptions = spec.preferred;
            room->cells[cell->id] = cell;
        }
        // Adding a room under an id already in use replaces the earlier one.
        context->expansions[id] = room;
        return room;
    }

    /// Nine cells, the first three required, costs 1 to 9.
    Ptr<ExpansionMessage> AddNineCellRoom(int64_t id = kRoom) {
        std::vector<CellSpec> cells;
        for (int n = 1; n <= 9; ++n) {
            // The required cells cost 1 + 2 + 3 = 6 and the whole room 45, handy totals when
            // checking a budget.
            cells.push_back({.cost = n, .required = n <= 3});
        }
        return AddMatchRoom(id, cells);
    }

    /// A season of global times around now, of rules version 2, its rooms by day and rewards at these thresholds.
    Ptr<PVPEventMessage> AddSeason(int id, int pvpEventId, std::vector<int64_t> rooms, std::vector<int> rewards,
                                   int64_t start = kMarch1, int days = 7) {
        auto event = New<PVPEventMessage>();
        event->id = id;
        event->pvpEventId = pvpEventId;
        event->version = 2;
        event->globalStartTime = static_cast<int>(start);
        // With the defaults the end is 1,803,859,200 + 7 * 86,400 = 1,804,464,000, which still
        // fits a 32-bit int.
        event->globalEndTime = static_cast<int>(start + days * kDay);
        event->localDays = days;
        for (const int64_t room : rooms) {
            // A room's place in the list is its day, so the order of the argument matters.
            event->expansionSchedule.emplace_back(room, 0);
        }
        for (const int points : rewards) {
            auto reward = New<PVPRewardMessage>();
            reward->levelReward = New<LevelRewardMessage>(points, std::vector{New<RewardItemMessage>(1, 100)});
            event->rewards.push_back(reward);
        }
        event->opponentCurrencyDistribution = {10, 20, 30};
        Manager().Events().push_back(event);
        return event;
    }

    /// The backend's report of a match of the season.
    static Ptr<PVPMatchJson> MatchJson(int id, int pvpEventId, PVPMatchState matchState, int64_t lastUpdated,
                                       int64_t start = kMarch1, uint64_t seed = 0x0123456789abcdefull) {
        // The report is only built, not delivered; the test hands it on itself. It names kRoom, so
        // the content needs a room of that id, which AddNineCellRoom adds by default. The fixed
        // default seed keeps anything drawn from it repeatable between runs.
        auto json = New<PVPMatchJson>();
        json->id = id;
        json->pvpEventId = pvpEventId;
        json->expansionId = kRoom;
        json->version = 2;
        json->state = int(matchState);
        json->startTimeUtc = start;
        json->length = PVPManager::kMatchLength;
        json->randomSeed = seed;
        json->lastUpdated = lastUpdated;
        return json;
    }

    // The number counts from 1 in the order the cells were given to AddMatchRoom.
    void Choose(int64_t roomId, int number, int option) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(roomId, number), option, false);
    }

    static PVPManager& Manager() { return PVPManager::Instance(); }
};

} // namespace velmora::test
