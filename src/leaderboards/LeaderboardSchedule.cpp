/*
 * Turns one entry of the backend's schedule into a leaderboard event. `EventOf` picks a handler by
 * the start of the entry's type name; the handler lets `ProcessLeaderboardCore` fill the fields
 * that all kinds share, then adds its own qualification and, for a race, its own rank rewards. A
 * race must also pass its gate first. The type name stays on the event, and
 * `LeaderboardMetaData::Get` chooses a settings row by such a name, so a new kind needs a place in
 * both tables.
 */
#include "leaderboards/LeaderboardSchedule.h"

#include "config/game/AppConfig.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "leaderboards/LeaderboardRewards.h"
#include "leaderboards/races/RaceGates.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"

namespace velmora {

namespace {

using Entry = EventSchedulerMessage;
using Rewards = std::vector<Ptr<LevelRewardMessage>>;

/// A fresh copy, so that no board's stages are those of the configuration or of another board.
Rewards CopyOf(const Rewards& rewards) {
    // Each pointer is dereferenced, so the list must hold no null.
    Rewards copies;
    for (const Ptr<LevelRewardMessage>& reward : rewards) {
        copies.push_back(New<LevelRewardMessage>(*reward));
    }
    return copies;
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardCore(const Entry& entry) {
    auto event = New<LeaderboardEventMessage>();
    // A start date that is not blank wins: the window then comes from that date and the number of
    // days, and the entry's global times are ignored. With a blank one the global times are taken
    // as they are.
    if (!Trim(entry.localStartDate).empty()) {
        event->globalStartTime = static_cast<int>(EventsService::GetStartDate(entry.localStartDate));
        event->globalEndTime = static_cast<int>(EventsService::GetEndDate(entry.localStartDate, entry.localDays));
    } else {
        event->globalStartTime = entry.globalStartTime;
        event->globalEndTime = entry.globalEndTime;
    }
    event->id = entry.id;
    // These are the default prizes; `Race` puts its own in their place.
    event->rankRewards = CopyOf(LeaderboardRewards::Rank());
    event->experiment = entry.experiment;
    event->scheduledEventType = entry.eventType;
    return event;
}

/// A qualification at level 0, for the races that every player joins.
Ptr<LevelRewardMessage> OpenQualification(std::vector<Ptr<RewardItemMessage>> items = {}) {
    return New<LevelRewardMessage>(0, std::move(items));
}

Ptr<LeaderboardEventMessage> Race(const Entry& entry, bool open, const Rewards& rankRewards,
                                  Ptr<LevelRewardMessage> qualification) {
    // `EventOf` passes this null on, so its caller cannot tell a closed gate from an unknown type.
    if (!open) {
        return nullptr;
    }
    Ptr<LeaderboardEventMessage> event = ProcessLeaderboardCore(entry);
    event->qualification = std::move(qualification);
    event->rankRewards = CopyOf(rankRewards);
    return event;
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardTickets(const Entry& entry) {
    Ptr<LeaderboardEventMessage> event = ProcessLeaderboardCore(entry);
    // Only the ticket and drop boards take `lteID` over; the other kinds leave it as the new event
    // had it.
    event->lteID = entry.lteID;
    event->qualification = LeaderboardRewards::TicketQualification();
    return event;
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardDrop(const Entry& entry) {
    Ptr<LeaderboardEventMessage> event = ProcessLeaderboardCore(entry);
    event->lteID = entry.lteID;
    event->qualification = LeaderboardRewards::DropQualification();
    return event;
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardColoredTiles(const Entry& entry, int collectColor) {
    Ptr<LeaderboardEventMessage> event = ProcessLeaderboardCore(entry);
    event->collectColor = collectColor;
    event->qualification = LeaderboardRewards::ColoredTilesQualification();
    return event;
}

// The colour is a template argument so that each colour gets a function that takes the entry
// alone, as the table in `EventOf` needs.
template <int collectColor>
Ptr<LeaderboardEventMessage> ProcessLeaderboardColor(const Entry& entry) {
    return ProcessLeaderboardColoredTiles(entry, collectColor);
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardTotalWins(const Entry& entry) {
    return Race(entry, RaceGates::IsTotalWins(), LeaderboardRewards::TotalWins(), OpenQualification());
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardRoundStreak(const Entry& entry) {
    return Race(entry, RaceGates::IsRoundStreak(), LeaderboardRewards::RoundStreak(), OpenQualification());
}

Ptr<LeaderboardEventMessage> ProcessLeaderboardInfiniteEnergyBoost(const Entry& entry) {
    // Level 0 keeps this race open to all like the other two, but its qualification carries an
    // item.
    std::vector<Ptr<RewardItemMessage>> items{New<RewardItemMessage>(AppConfig::UnlimitedLives1HourItemId, 1)};
    return Race(entry, RaceGates::IsInfiniteEnergyBoost(), LeaderboardRewards::InfiniteEnergyBoost(),
                OpenQualification(std::move(items)));
}

} // namespace

Ptr<LeaderboardEventMessage> LeaderboardSchedule::EventOf(const EventSchedulerMessage& entry) {
    struct Kind {
        std::string_view prefix;
        Ptr<LeaderboardEventMessage> (*process)(const Entry&);
    };
    static constexpr Kind kKinds[] = {
        {"leaderboard_tickets", &ProcessLeaderboardTickets},
        {"leaderboard_drop", &ProcessLeaderboardDrop},
        {"leaderboard_color1", &ProcessLeaderboardColor<1>},
        {"leaderboard_color2", &ProcessLeaderboardColor<2>},
        {"leaderboard_color3", &ProcessLeaderboardColor<3>},
        {"leaderboard_color4", &ProcessLeaderboardColor<4>},
        {"leaderboard_color5", &ProcessLeaderboardColor<5>},
        {"leaderboard_color6", &ProcessLeaderboardColor<6>},
        {"leaderboard_total_wins", &ProcessLeaderboardTotalWins},
        {"leaderboard_round_streak", &ProcessLeaderboardRoundStreak},
        {"leaderboard_infinite_energy_boost", &ProcessLeaderboardInfiniteEnergyBoost},
    };
    // The first prefix that fits wins, whatever follows it: "leaderboard_color3_x" collects colour
    // 3, and "leaderboard_color7" fits none. No prefix here begins another; if one did, the longer
    // would have to stand first.
    for (const Kind& kind : kKinds) {
        if (entry.eventType.starts_with(kind.prefix)) {
            return kind.process(entry);
        }
    }
    return nullptr;
}

} // namespace velmora
