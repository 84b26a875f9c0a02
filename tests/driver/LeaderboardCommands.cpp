#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "events/EventsService.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "services/time/TimeUtils.h"

#include <chrono>
#include <thread>

namespace velmora {

namespace {

/// The backend's rivals move every second of real time, however fast the frames run.
constexpr std::chrono::seconds kPushPatience{10};
constexpr std::chrono::milliseconds kPushPoll{50};

/// The event that NAME means: its id, or the kind's running event, the player's first. A race whose experiment has not
/// taken the player in is found too, so that a script can race before the experiments do.
Ptr<LeaderboardEventMessage> FindEvent(const std::string& name) {
    LeaderboardManager& manager = LeaderboardManager::Instance();
    if (const std::optional<int> id = ParseInt(name)) {
        return manager.GetEvent(*id);
    }
    const auto ofKind = [&](const LeaderboardEventMessage& event) {
        return LeaderboardEvent::MetaData(event).Key == name;
    };
    for (const Ptr<LeaderboardEventMessage>& event : manager.ActiveEvents()) {
        if (ofKind(*event)) {
            return event;
        }
    }
    Ptr<LeaderboardEventMessage> found;
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
        if (ofKind(*event) && EventsService::IsActive(event->globalStartTime, event->globalEndTime) &&
            (!found ||
             (LeaderboardEvent::IsExperimentEnabled(*event) && !LeaderboardEvent::IsExperimentEnabled(*found)))) {
            found = event;
        }
    }
    return found;
}

/// Gives the player a record of the event, as its introduction does, and joins its board.
void Join(Driver& driver, const Ptr<LeaderboardEventMessage>& event) {
    if (!LeaderboardEvent::UserEvent(*event)) {
        if (LeaderboardEvent::GroupKey(*event) == "leaderboard_round_streak") {
            ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, 0);
        } else {
            LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
        }
    }
    // A join within a few seconds of the last is refused.
    Clock::Simulate(Clock::UnixSeconds() + LeaderboardAPI::kLeaderboardJoinCooldown);
    std::optional<bool> joined;
    LeaderboardManager::Instance().JoinLeaderboard(event,
                                                   [&](bool success, Ptr<ScoreLeaderboard>) { joined = success; });
    driver.WaitUntil([&] { return joined.has_value(); }, "the join");
    if (!*joined) {
        throw DriverError("the backend did not take the player on a board");
    }
}

/// Loads the board afresh, as a board view does when it opens.
Ptr<ScoreLeaderboard> Load(Driver& driver, const LeaderboardEventMessage& event) {
    std::optional<Ptr<ScoreLeaderboard>> loaded;
    LeaderboardAPI::Instance().Reload(event, [&](bool, Ptr<ScoreLeaderboard> board) { loaded = board; });
    driver.WaitUntil([&] { return loaded.has_value(); }, "the board");
    return *loaded;
}

/// Lets the hours pass for the rivals, and waits for the backend to push what they scored.
void WaitForPush(Driver& driver, const LeaderboardEventMessage& event, int seconds) {
    // A socket that connects reloads the boards, which is not what is awaited here.
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    driver.Step();
    const Ptr<LeaderboardListener> listener = LeaderboardAPI::Instance().GetListener(event.id);
    driver.WaitUntil([&] { return listener && listener->Ready(); }, "the board");
    if (!listener || !listener->Ready()) {
        throw DriverError("no board is listening for the rivals");
    }
    bool updated = false;
    listener->Updated += [&updated] { updated = true; };
    Clock::Simulate(Clock::UnixSeconds() + seconds);
    // Frames would move the game's clock on; a frame now and then is enough to read the socket.
    const auto limit = std::chrono::steady_clock::now() + kPushPatience;
    while (!updated && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(kPushPoll);
        driver.Step();
    }
    listener->Updated.Clear();
    if (!updated) {
        throw DriverError("no rival scored");
    }
}

Json Describe(const LeaderboardEventMessage& event, const Ptr<ScoreLeaderboard>& board) {
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(event);
    const std::string me = Tracker::UserID();
    const char* state = LeaderboardEvent::IsCompleted(event) ? "ended"
                        : LeaderboardEvent::IsActive(event)  ? "active"
                                                             : "scheduled";
    Json::Array rows;
    int place = 0;
    for (const Ptr<ScoreLeaderboardEntry>& entry : board ? board->entries : std::vector<Ptr<ScoreLeaderboardEntry>>{}) {
        const bool isMe = entry->IsMe(me);
        place = isMe && place == 0 ? entry->rank : place;
        rows.push_back(Json::Object({{"rank", entry->rank},
                                     {"place", entry->displayRank},
                                     {"name", entry->name},
                                     {"score", entry->score},
                                     {"status", entry->leaguePromotionStatus},
                                     {"me", isMe}}));
    }
    return Json::Object({{"id", event.id},
                         {"type", event.scheduledEventType},
                         {"kind", LeaderboardEvent::MetaData(event).Key},
                         {"experiment", event.experiment},
                         {"open", LeaderboardEvent::IsExperimentEnabled(event)},
                         {"state", state},
                         {"ends", LeaderboardEvent::EndTime(event) - TimeUtils::ServerTimeNow()},
                         {"joined", record && record->bucketID > 0},
                         {"score", LeaderboardEvent::Score(event)},
                         {"bucket", record ? record->bucketID : 0},
                         {"league", record ? record->league : 0},
                         {"place", place},
                         {"of", static_cast<int>(rows.size())},
                         {"rows", rows}});
}

/// "leaderboard NAME [join] [wait SECONDS]": a leaderboard's or race's board, by event id or kind ("color",
/// "total_wins", "round_streak", "infinite_energy_boost", ...), as one line of JSON: its rows in order with their
/// places and scores, and the player's place. `join` joins the player first; `wait` lets that much time pass and waits
/// for a rival's score to arrive over the socket.
void LeaderboardCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    const Ptr<LeaderboardEventMessage> event = FindEvent(words.at(0));
    if (!event) {
        throw DriverError(Concat("no leaderboard runs for ", words[0]));
    }
    Ptr<ScoreLeaderboard> board;
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "join") {
            Join(driver, event);
        } else if (words[i] == "wait" && i + 1 < words.size()) {
            board = board ? board : Load(driver, *event);
            WaitForPush(driver, *event, static_cast<int>(Driver::Number(words[++i])));
        } else {
            throw DriverError(Concat("not an option of leaderboard: ", words[i]));
        }
    }
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    if (record && record->bucketID > 0) {
        board = Load(driver, *event);
    }
    driver.Out() << Describe(*event, board).ToString() << '\n';
}

} // namespace

DRIVER_COMMAND("leaderboard NAME [join] [wait] [SECONDS]", LeaderboardCommand);

} // namespace velmora
