#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/Tutorials.h"
#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "home/rooms/RoomQueries.h"
#include "messages/base/Json.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "services/time/TimeUtils.h"

#include <chrono>
#include <thread>

namespace velmora {

namespace {

/// Within the search's 68 s of game time, and ten seconds of the backend's real clock.
constexpr int kPairingSteps = 100;
constexpr float kPairingStepSeconds = 0.5f;
constexpr std::chrono::milliseconds kPairingStepPause{100};
/// Long enough for the login's schedule to come.
constexpr double kScheduleWait = 30;
constexpr std::string_view kDatePattern = "yyyy-MM-dd";

Json ScoreJson(const PVPScore& score) {
    return Json::Object({{"total", score.TotalScore()},
                         {"required", score.RequiredScore()},
                         {"optional", score.OptionalScore()},
                         {"choices", score.DesignChoicesScore()},
                         {"currencyBonus", score.CurrencyBonus()},
                         {"meter", score.MeterScore()},
                         {"potential", score.PotentialScore()}});
}

Json CellsJson(const Ptr<UserPVPMatchMessage>& match) {
    Json::Array cells;
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    if (!room) {
        return cells;
    }
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(match);
    for (const auto& [id, cell] : Cells(*room)) {
        cells.push_back(
            Json::Object({{"id", id},
                          {"cost", cell->cost},
                          {"required", MatchCells::IsRequired(*cell)},
                          {"option", UserCells().GetCellOption(id)},
                          {"opponentOption", opponent ? MatchCells::OptionAt(opponent->cellOptions, id) : 0},
                          {"correct", PVPScore::CorrectOptionForCell(match->version, match->randomSeed, cell.Get())}}));
    }
    return cells;
}

/// Why there is no room to ask a partner for: mostly a clock outside every season, as the driver's own is by default.
std::string NoDaysRoom(PVPManager& manager) {
    const auto day = [](int64_t time) {
        return TimeUtils::FormatDate(TimeUtils::GetDateFromUnixTime(time), kDatePattern);
    };
    const int64_t now = TimeUtils::ServerTimeNow();
    if (manager.ActiveEvent()) {
        return Concat("the match season of ", day(now), " has no room today");
    }
    Ptr<PVPEventMessage> next;
    for (const Ptr<PVPEventMessage>& event : manager.Events()) {
        if (event && event->globalEndTime > now && (!next || event->globalStartTime < next->globalStartTime)) {
            next = event;
        }
    }
    if (!next) {
        return Concat("no match season runs on ", day(now), " and none is to come");
    }
    return Concat("no match season runs on ", day(now), "; the next runs from ", day(next->globalStartTime), " to ",
                  day(next->globalEndTime), ": give the driver a --now within it");
}

/// "match [request|cancel|refresh|enter|wait|end|finish|meter|currency N|points N]": prints the head-to-head match: its
/// season, state, time left, both scores, the cells with both players' options, the currency and the player's league; a
/// word first asks the backend for a partner, calls the search off, fetches the match, enters the day's room as a tap
/// on its card does (which opens the search without a match), waits for the backend's pairing to be pushed, ends an
/// expired match, lets the match's day run out and ends it, or sets the room's currency or the season's points.
void MatchCommand(Driver& driver, const Driver::Words& words) {
    PVPManager& manager = PVPManager::Instance();
    const std::string word = words.empty() ? "" : words[0];
    if (word == "request") {
        // The search is for the day's room, which the schedule gives once it has come, and its pairing is pushed
        // over the socket.
        (void)driver.TryWaitUntil([&] { return manager.ScheduledExpansion() != nullptr; }, kScheduleWait);
        if (!manager.ScheduledExpansion()) {
            throw DriverError(NoDaysRoom(manager));
        }
        driver.WaitUntil([] { return IPVPAPI::Instance().IsEnabled(); }, "the socket to the backend");
        manager.RequestMatch(nullptr);
    } else if (word == "cancel") {
        manager.CancelRequestMatch(nullptr);
    } else if (word == "refresh") {
        manager.RefreshMatch(false, true, nullptr);
    } else if (word == "enter") {
        if (const Ptr<ExpansionMessage> day = manager.ScheduledExpansion();
            day && !manager.CanSwitchToExpansion(day->id)) {
            manager.OnSwitchToExpansionPrevented(day->id);
        }
    } else if (word == "end") {
        manager.CheckForMatchEnd();
    } else if (word == "wait") {
        // The backend pairs after a search of some seconds of its clock, which the frames move on, and its timed work
        // runs on the real clock; only its push tells the game, as the search never polls.
        for (int step = 1; step <= kPairingSteps && !IsActive(manager.CurrentMatch()); ++step) {
            std::this_thread::sleep_for(kPairingStepPause);
            driver.Advance(kPairingStepSeconds);
        }
        if (!IsActive(manager.CurrentMatch())) {
            throw DriverError("no pairing came over the socket");
        }
    } else if (word == "finish") {
        // The match's day passes, and the time that the backend gives the last changes to reach it.
        Clock::Simulate(Clock::UnixSeconds() + std::max<int64_t>(TimeRemaining(manager.CurrentMatch()), 0) -
                        PVPManager::kExpiredAndReadyToEndOffset + 1);
        driver.Step();
        manager.CheckForMatchEnd();
    } else if (word == "meter") {
        PVPRewardMeterView::Present(0, false, nullptr, !HasCompletedTutorial(Tutorials::PVPReward));
    } else if (word == "currency" && words.size() > 1) {
        manager.SetCurrency(static_cast<int>(Driver::Number(words[1])));
    } else if (word == "points" && words.size() > 1) {
        manager.SetPoints(static_cast<int>(Driver::Number(words[1])));
    }
    const Ptr<PVPEventMessage> event = manager.ActiveEvent();
    const Ptr<UserPVPMatchMessage> match = manager.CurrentMatch();
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    const Ptr<ExpansionMessage> room = manager.ScheduledExpansion();
    const std::optional<PVPLeagueInfo> league = PVPLeagueSchedule::LeagueOf(manager.Points());
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(match);
    driver.Out() << Json(Json::Object({{"eligible", manager.IsEligible()},
                                       {"seasons", static_cast<int>(manager.Events().size())},
                                       {"season", event ? Json(event->pvpEventId) : Json()},
                                       {"seasonRank", record ? record->globalLeaderboardRank : 0},
                                       {"boardFresh", IPVPAPI::Instance().IsLeaderboardFresh(
                                                          PVPLeaderboardType::Global, event ? GetEndTime(event) : 0)},
                                       {"day", manager.DayIndex()},
                                       {"dayRoom", room ? Json(room->id) : Json()},
                                       {"state", EnumName(GetState(match))},
                                       {"matchId", match ? match->matchId : 0},
                                       {"room", match ? match->expansionId : 0},
                                       {"secondsLeft", TimeRemaining(match)},
                                       {"opponent", opponent ? Json(opponent->name) : Json()},
                                       {"opponentIsMadeUp", IsFake(match ? match->opponent : nullptr)},
                                       {"score", ScoreJson(GetPlayerScore(match))},
                                       {"opponentScore", ScoreJson(GetOpponentScore(match))},
                                       {"currency", manager.Currency()},
                                       {"currencyEarned", match ? match->currencyEarned : 0},
                                       {"cells", match ? CellsJson(match) : Json(Json::Array())},
                                       {"points", manager.Points()},
                                       {"league", league ? Json(league->badgeImage) : Json()},
                                       {"unclaimedRewards", manager.NumberOfUnclaimedRewards()}}))
                        .ToString()
                 << '\n';
}

} // namespace

DRIVER_COMMAND("match [WORD] [N]", MatchCommand);

} // namespace velmora
