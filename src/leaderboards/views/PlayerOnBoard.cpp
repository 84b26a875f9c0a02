/*
 * Answers the board views' questions about the local player: which row is theirs, what name it
 * shows, and whether it wins a prize. IsMe compares an entry with the tracker's user ID, and the
 * name and index lookups build on it. Ranking and loading first read the player's record of the
 * event, which decides the rule used and whether a request is made at all.
 */
#include "leaderboards/views/PlayerOnBoard.h"

#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "engine/text/Unicode.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/PassSeasons.h"
#include "profile/ProfileManager.h"

namespace velmora::PlayerOnBoard {

namespace {

std::string MyName() {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    // Without a profile the name is empty, which ShownName then treats as blank.
    return profile ? profile->name : "";
}

} // namespace

bool IsMe(const ScoreLeaderboardEntry& entry) {
    return entry.IsMe(Tracker::UserID());
}

bool ShowSeasonPassName(const ScoreLeaderboardEntry& entry) {
    return PassSeasons::Running(entry.latestPurchasedSeasonID);
}

std::string ShownName(const ScoreLeaderboardEntry& entry) {
    if (!IsMe(entry)) {
        return entry.name;
    }
    const std::string name = MyName();
    return Unicode::IsBlank(name) ? Localize("LEADERBOARD:YOU") : name;
}

int IndexOfMe(const std::vector<Ptr<ScoreLeaderboardEntry>>& entries) {
    // Null entries are skipped but still count towards the index: with a null at 0 and the player
    // next, the result is 1.
    const auto found = std::ranges::find_if(entries, [](const auto& entry) { return entry && IsMe(*entry); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void Rank(ScoreLeaderboard& board, const LeaderboardEventMessage& event, int scoreOverride) {
    const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(event);
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(event);
    // A missing record takes the legacy rule as well. Only that branch is given scoreOverride; the
    // other ranks without it.
    if (kind.UsesLegacyAutoJoin || !record || record->version < 2) {
        board.PatchScoreLeaderboardV1(scoreOverride, Tracker::UserID(), MyName());
    } else {
        board.PatchScoreLeaderboardV2(kind.AllowTiesWhenDeterminingRank, Tracker::UserID(), MyName());
    }
}

void LoadJoinedBoard(const LeaderboardEventMessage& event, const Action<bool, Ptr<ScoreLeaderboard>>& handler) {
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(event);
    // A bucketID of 0 means no board has been joined, so the handler gets success with a null
    // board and nothing is reloaded. Callers must therefore check the board as well as the flag.
    if (!record || record->bucketID == 0) {
        return handler.InvokeIfSet(true, nullptr);
    }
    LeaderboardAPI::Instance().Reload(event, handler);
}

bool HasPrizePlace(const std::vector<Ptr<ScoreLeaderboardEntry>>& entries, const LeaderboardEventMessage& event) {
    const int index = IndexOfMe(entries);
    // The place is the position in the list, not the entry's rank, so the entries must already be
    // in order. With three rankRewards, indexes 0 to 2 win.
    return index >= 0 && index < std::ssize(event.rankRewards);
}

} // namespace velmora::PlayerOnBoard
