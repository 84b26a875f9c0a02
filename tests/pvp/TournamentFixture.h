#pragma once

#include "app/startup/AppHooks.h"
#include "engine/core/Time.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/user/SavedFields.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "support/PlayerFixture.h"

namespace velmora::test {

/// A level-50 player, a tournament of seven days from 1 March 2027 with rounds of 3, 2 and 2 days (ten advance from
/// each match), the mock backend of the tournament, and content that the test fills with rooms.
class TournamentFixture : public PlayerFixture {
protected:
    static constexpr int64_t kStart = 1'803'859'200; // midnight of 1 March 2027, UTC
    static constexpr int64_t kDay = 86'400;
    static constexpr int64_t kBaseRoom = 5003;
    static constexpr int kTournament = 7;

    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        SetSavedLevel(50);
        At(kStart + 3600);
        GDTRoundInfos::Replace({Round(3, 10), Round(2, 10), Round(2, 1000)});
        IGDTAPI::Replace(std::make_unique<MockGDTAPI>());
        context->autoRegisteredMessages = New<RemoteContextAutoMessage>();
    }

    void TearDown() override {
        IGDTAPI::Replace(nullptr);
        GDTRoundInfos::Reload();
        Manager().Events().clear();
        Manager().Reset();
        PlayerFixture::TearDown();
    }

    static GDTRoundInfo Round(int days, int advance) {
        GDTRoundInfo round;
        round.matchInfos.push_back(GDTMatchInfo{.days = days, .howManyAdvance = advance});
        return round;
    }

    /// Moves both clocks, and the frame, so that the manager finds its tournament again.
    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
        StepFrames(1);
    }

    void AtDay(int day, int64_t seconds = 3600) { At(kStart + day * kDay + seconds); }

    /// A room of these costs, the first `required` of them required, numbered from 1.
    Ptr<ExpansionMessage> AddRoom(int64_t id, const std::vector<int>& costs, int required = 0) {
        const auto room = New<ExpansionMessage>();
        room->id = id;
        for (const int cost : costs) {
            const auto cell = New<CellMessage>();
            cell->id = CellMessage::IdInExpansion(id, std::ssize(room->cells) + 1);
            cell->expansionID = id;
            cell->cost = cost;
            cell->ctaAction = std::ssize(room->cells) < required ? "pvp_required" : "build";
            room->cells[cell->id] = cell;
        }
        context->expansions[id] = room;
        return room;
    }

    /// The base room in the tournament's schedule of rooms, each of its cells at `cellCost` of the match's currency.
    void ScheduleBaseRoom(int cellCost) {
        auto schedule = New<GDTExpansionScheduleMessage>();
        schedule->id = 1;
        schedule->expansionId = kBaseRoom;
        schedule->itemCostScheduleId = 3;
        context->autoRegisteredMessages->gdtExpansionSchedule.push_back(schedule);
        auto cost = New<PVPItemCostScheduleMessage>();
        cost->id = 3;
        cost->cost = cellCost;
        context->autoRegisteredMessages->pvpItemCostSchedule.push_back(cost);
    }

    /// The tournament of these days, every day the base room, with rewards at ranks 1, 3 and 100 in both brackets.
    Ptr<GDTEventMessage> AddTournament(int gdtEventId = kTournament, int64_t start = kStart) {
        auto event = New<GDTEventMessage>();
        event->id = 100 + gdtEventId;
        event->gdtEventId = gdtEventId;
        event->version = 2;
        event->localDays = 7;
        event->globalStartTime = static_cast<int>(start);
        event->globalEndTime = static_cast<int>(start + 7 * kDay);
        for (int day = 0; day < 7; ++day) {
            auto row = New<GDTExpansionScheduleMessage>();
            row->id = 1;
            row->expansionId = kBaseRoom;
            event->expansionSchedule.push_back(row);
        }
        for (const GDTBracket bracket : {GDTBracket::Primary, GDTBracket::Secondary}) {
            for (const auto& [rank, gems] : std::vector<std::pair<int, int>>{{1, 50}, {3, 20}, {100, 5}}) {
                event->rewards[bracket][rank] = {New<RewardItemMessage>(RewardItemMessage::GemItemId, gems)};
            }
        }
        Manager().Events().push_back(event);
        return event;
    }

    /// The player's record with rounds of these brackets; each round completed unless it is the last.
    Ptr<UserGDTEventMessage> Record(std::vector<GDTBracket> brackets = {}, int gdtEventId = kTournament) {
        auto record = New<UserGDTEventMessage>();
        record->gdtEventId = gdtEventId;
        record->lastDayIntroShown = -1;
        for (size_t i = 0; i < brackets.size(); ++i) {
            auto round = record->rounds.emplace_back(New<UserGDTRoundMessage>());
            round->roundIndex = static_cast<int>(i);
            round->bracket = brackets[i];
            round->completed = i + 1 < brackets.size();
        }
        kSavedGDT.Of(saved) = record;
        return record;
    }

    /// A match of the round with a room of its first day, both in these states.
    Ptr<UserGDTMatchMessage> AddMatch(const Ptr<UserGDTRoundMessage>& round, int matchId, GDTMatchState matchState,
                                      GDTExpansionState roomState = GDTExpansionState::None, int day = -1) {
        auto match = round->matches.emplace_back(New<UserGDTMatchMessage>());
        match->matchId = matchId;
        match->roundIndex = round->roundIndex;
        match->version = 2;
        match->matchState = matchState;
        match->randomSeeds = {0x0123456789abcdefull, 42, 43};
        if (roomState != GDTExpansionState::None) {
            auto room = match->expansions.emplace_back(New<UserGDTExpansionMessage>());
            room->dayIndex = day >= 0 ? day : GDTRoundInfos::Round(round->roundIndex)->StartDayIndex;
            room->expansionId = kBaseRoom + 200'100'000;
            room->expansionState = roomState;
            room->version = 2;
        }
        return match;
    }

    static Ptr<GDTMatchJson> MatchJson(int id, int roundIndex, int bracket, GDTMatchState matchState,
                                       int64_t lastUpdated) {
        auto json = New<GDTMatchJson>();
        json->id = id;
        json->gdtEventId = kTournament;
        json->roundIndex = roundIndex;
        json->bracket = bracket;
        json->version = 2;
        json->state = int(matchState);
        json->randomSeeds = {1, 2, 3};
        json->lastUpdated = lastUpdated;
        return json;
    }

    static MockGDTAPI& Mock() { return static_cast<MockGDTAPI&>(IGDTAPI::Instance()); }
    static GDTManager& Manager() { return GDTManager::Instance(); }
};

} // namespace velmora::test
