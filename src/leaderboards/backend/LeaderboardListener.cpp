/*
 * Keeps one event's board in memory and current. A load or a join's answer brings the board in,
 * and socket messages then change its rows in place; each of these paths copies the rows to the
 * player's record before it invokes `Updated`. `_ready` is false from the start of a backend
 * request, or a dropped socket, until a load is answered or a joined board arrives, and the socket
 * path ignores messages meanwhile. `_attached` is true between Subscribe and Detach and also
 * guards writes to the record.
 */
#include "leaderboards/backend/LeaderboardListener.h"

#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "messages/app/SocketMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

/// The number in the player's id, after its first letter; 0 for an id too short to hold one.
int MyNumericUserID() {
    const std::string id = Tracker::UserID();
    // "u4821" gives 4821. A tail that does not parse as a number gives 0 too.
    return id.size() >= 2 ? ParseInt(std::string_view(id).substr(1)).value_or(0) : 0;
}

std::string MyName() {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    return profile ? profile->name : "";
}

bool IsSameMember(const ScoreLeaderboardEntry& row, const SocketLeaderboardMemberUpdateMessage& update) {
    return row.name == update.name && row.avatar == update.avatar && row.score == update.score &&
           row.latestPurchasedSeasonID == update.latestPurchasedSeasonID;
}

// The row's id is left alone, so whoever makes a new row must set it.
void CopyMember(ScoreLeaderboardEntry& row, const SocketLeaderboardMemberUpdateMessage& update) {
    row.name = update.name;
    row.avatar = update.avatar;
    row.displayedMasteryBadges = update.displayedMasteryBadges;
    row.score = update.score;
    row.latestPurchasedSeasonID = update.latestPurchasedSeasonID;
}

/// The rows in the backend's order, by numeric id. An id named twice counts once, and rows that the order leaves out
/// follow it as they stood, so that no row, the player's least of all, drops off the board.
void Reorder(ScoreLeaderboard& board, const std::vector<int>& rankings) {
    // Rows 7, 8, 9 with the rankings 9, 7, 9 come out as 9, 7, 8: the second 9 is found already
    // placed, and 8, which the rankings leave out, is added by the second pass.
    std::vector<Ptr<ScoreLeaderboardEntry>> ordered;
    for (const int userID : rankings) {
        const Ptr<ScoreLeaderboardEntry> row = board.FindByNumericID(userID);
        if (!row) {
            Log::Error("LeaderboardAPI.OnMessageReceived: Cannot find entry for userID {0}", userID);
        } else if (std::ranges::find(ordered, row) == ordered.end()) {
            ordered.push_back(row);
        }
    }
    for (const Ptr<ScoreLeaderboardEntry>& row : board.entries) {
        if (std::ranges::find(ordered, row) == ordered.end()) {
            ordered.push_back(row);
        }
    }
    board.entries = std::move(ordered);
}

} // namespace

LeaderboardListener::LeaderboardListener(int eventId) : _eventId(eventId) {
    Subscribe();
}

// Version 2 is what sends Load to ReloadV2 and lets socket updates reorder and re-rank the board.
// The other constructor keeps the default version 1 and leaves the event type empty.
LeaderboardListener::LeaderboardListener(int eventId, int tier, int bucket, int score, int64_t endTime,
                                         std::string eventType)
    : _eventId(eventId),
      _tier(tier),
      _league(tier),
      _bucket(bucket),
      _score(score),
      _endTime(endTime),
      _version(2),
      _eventType(std::move(eventType)) {
    Subscribe();
}

LeaderboardListener::~LeaderboardListener() {
    Detach();
}

// Each binding made here must have its match in Detach, with the same object and method, or the
// socket would go on calling this listener.
void LeaderboardListener::Subscribe() {
    _attached = true;
    Locate<WebSocketManager>().MessageReceived += Bind(this, &LeaderboardListener::OnMessageReceived);
    Locate<WebSocketManager>().Disconnected += Bind(this, &LeaderboardListener::OnDisconnected);
}

void LeaderboardListener::Detach() {
    // The exchange clears the flag and tells whether it was set, so an explicit Detach followed by
    // the destructor unbinds once.
    if (!std::exchange(_attached, false)) {
        return;
    }
    Locate<WebSocketManager>().MessageReceived -= Bind(this, &LeaderboardListener::OnMessageReceived);
    Locate<WebSocketManager>().Disconnected -= Bind(this, &LeaderboardListener::OnDisconnected);
}

void LeaderboardListener::Load(LeaderboardHandler handler) {
    // A ready board is answered whatever its age. The 30 s limit is checked in ReloadV2 alone,
    // which Load reaches when the listener is not ready or has no board.
    if (_ready && _leaderboard) {
        return handler.InvokeIfSet(true, _leaderboard);
    }
    return _version >= 2 ? ReloadV2(std::move(handler)) : ReloadV1(std::move(handler));
}

void LeaderboardListener::ReloadV1(LeaderboardHandler handler) {
    Log::Info("Reloading leaderboard");
    // The old board is dropped before the request, so readers see none until the answer. ReloadV2
    // keeps its old board instead.
    _leaderboard = nullptr;
    _ready = false;
    // The callback holds this pointer, so the listener lives until the answer comes even if its
    // event lets it go in the meantime.
    const Ptr<LeaderboardListener> self = this;
    LeaderboardAPI::Instance().GetLeaderboardV1(_eventId, [self, handler](bool success, Ptr<ScoreLeaderboard> board) {
        self->OnLoaded(success, std::move(board), handler);
    });
}

void LeaderboardListener::ReloadV2(LeaderboardHandler handler) {
    // A board loaded at a later time than now, as one is once the device's clock is set back, is not held as fresh:
    // it would be for as long as the clock took to come back.
    const int64_t age = TimeUtils::Now() - _lastRefreshTime;
    // With a board loaded at 1000, a call at 1029 is served from memory, one at 1030 asks the
    // backend, and so does one at 990, where the age is -10.
    if (_leaderboard && age >= 0 && age < API_REFRESH_RATE_V2) {
        Log::Info("Using cached leaderboard");
        // The record may have lost its copy since the load, as a record made anew has none; whoever is answered
        // reads the board from there.
        UpdateCachedLeaderboard();
        return handler.InvokeIfSet(true, _leaderboard);
    }
    Log::Info("Reloading leaderboard");
    // While the request runs, GetRankForScore answers 0 and socket updates are ignored, but
    // GetRankWithoutTies still reads the old board.
    _ready = false;
    const Ptr<LeaderboardListener> self = this;
    LeaderboardAPI::Instance().GetLeaderboardV2(_eventId, _bucket, _tier, _score, _endTime,
                                                [self, handler](bool success, Ptr<ScoreLeaderboard> board) {
                                                    self->OnLoaded(success, std::move(board), handler);
                                                });
}

void LeaderboardListener::OnLoaded(bool success, Ptr<ScoreLeaderboard> board, LeaderboardHandler handler) {
    // Set on failure too: ready means that the load was answered, not that there is a board, so
    // readers test `_leaderboard` as well.
    _ready = true;
    if (success && board) {
        _leaderboard = std::move(board);
        // The record is written before the handler runs, because whoever is answered may read the
        // board from there.
        UpdateCachedLeaderboard();
        _lastRefreshTime = TimeUtils::Now();
        handler.InvokeIfSet(true, _leaderboard);
    } else {
        // A failed race load hands back the board held before it, if any. The refresh time is not
        // moved, so that board is still judged by its real age.
        handler.InvokeIfSet(false, _leaderboard);
    }
    Updated.Invoke();
}

// A joined board counts as a fresh load and starts the 30 s window anew, so a ReloadV2 soon after
// the join sends no request.
void LeaderboardListener::OnLeaderboardReceivedFromAPI(const Ptr<ScoreLeaderboard>& board) {
    _ready = true;
    _leaderboard = board;
    UpdateCachedLeaderboard();
    _lastRefreshTime = TimeUtils::Now();
    Updated.Invoke();
}

// Ties share the better place: with others at 50, 40 and 30, a score of 40 gives 1 + 1 = 2. The
// player's own row is skipped, since its stored score may differ from the one asked about.
int LeaderboardListener::GetRankForScore(int score) const {
    if (!_ready || !_leaderboard) {
        return 0;
    }
    const int me = MyNumericUserID();
    return 1 + static_cast<int>(std::ranges::count_if(_leaderboard->entries, [&](const auto& row) {
               return row->NumericUserID() != me && row->score > score;
           }));
}

// The place is the row's position, so it depends on the order of the entries: the third row gives
// 3 even when its score equals the second's. A player who is not on the board gets 0.
int LeaderboardListener::GetRankWithoutTies() const {
    if (!_leaderboard) {
        return 0;
    }
    const std::string me = Tracker::UserID();
    const auto& rows = _leaderboard->entries;
    const auto mine = std::ranges::find_if(rows, [&](const auto& row) { return row->IsMe(me); });
    return mine == rows.end() ? 0 : static_cast<int>(mine - rows.begin()) + 1;
}

void LeaderboardListener::UpdateCachedLeaderboard() {
    // A listener that its event has let go must not write an old board into the record that replaced it.
    if (!_attached || !_leaderboard) {
        return;
    }
    const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(_eventId);
    // The event or the player's record may be gone by the time an answer arrives; then there is
    // nowhere to copy to.
    const Ptr<UserLeaderboardEventMessage> record = event ? LeaderboardEvent::UserEvent(*event) : nullptr;
    if (!record) {
        return;
    }
    if (!record->cachedLeaderboard) {
        record->cachedLeaderboard = New<CachedLeaderboardMessage>();
    }
    // The list is copied but its rows are shared, so new rows and a new order reach the record
    // only through this call.
    record->cachedLeaderboard->entries = _leaderboard->entries;
}

// Asked for races only, as a legacy board has no event type to look up.
bool LeaderboardListener::AllowsTies() const {
    return LeaderboardMetaData::Get(_eventType).AllowTiesWhenDeterminingRank;
}

// All updates of a message are merged first; then the board is ranked, copied and announced once,
// so `Updated` does not fire for each row.
void LeaderboardListener::OnMessageReceived(Ptr<SocketMessage> message) {
    if (!_attached || !_ready || !_leaderboard || !message || message->leaderboardMemberUpdate.empty()) {
        return;
    }
    ScoreLeaderboard& board = *_leaderboard;
    bool changed = false;
    for (const Ptr<SocketLeaderboardMemberUpdateMessage>& update : message->leaderboardMemberUpdate) {
        // Every attached listener gets the same message, so updates for another event, bucket or
        // league are passed over.
        if (!update || update->eventID != board.eventID || update->bucketID != board.bucketID ||
            update->league != board.league) {
            continue;
        }
        if (const Ptr<ScoreLeaderboardEntry> row = board.FindByNumericID(update->userID)) {
            if (IsSameMember(*row, *update)) {
                // An unchanged row is skipped only while nothing before it in the message has
                // changed. After a change it falls through, so that the order it carries is still
                // applied.
                if (!changed) {
                    continue;
                }
            } else {
                CopyMember(*row, *update);
                changed = true;
            }
        } else if (std::ssize(board.entries) < LeaderboardManager::kMaxLeaderboardSize) {
            // Newcomers join up to the largest board: the rows are saved with the player's record.
            auto added = New<ScoreLeaderboardEntry>();
            // The update carries a bare number, while rows keep the id with its letter: 4821
            // becomes "u4821".
            added->userID = Concat("u", update->userID);
            CopyMember(*added, *update);
            board.entries.push_back(added);
            changed = true;
        }
        if (_version >= 2 && !update->rankings.empty()) {
            Reorder(board, update->rankings);
        }
    }
    if (!changed) {
        return;
    }
    if (_version >= 2) {
        // Ranking waits for the whole message, since one changed score can move other rows. The
        // push then counts as a refresh, so a race board that keeps changing is served without a
        // new request.
        board.PatchScoreLeaderboardV2(AllowsTies(), Tracker::UserID(), MyName());
        _lastRefreshTime = TimeUtils::Now();
    }
    UpdateCachedLeaderboard();
    Updated.Invoke();
}

void LeaderboardListener::OnDisconnected() {
    // Updates may be missed while the socket is down, so Load stops answering this board outright
    // and goes through a reload. The board itself is kept.
    _ready = false;
}

} // namespace velmora
