#include "leaderboards/LeaderboardManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/PuzzleManager.h"
#include "hud/RewardsQueue.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/RewardedVideoTrackingMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"

namespace velmora {

namespace {

Global<LeaderboardManager> instance;

/// A level's collected items are the tickets of its limited-time event, or else count for the colour leaderboards.
void LevelWon(const LevelResult& result) {
    const int items = result.board.collectionItems;
    const int secondaryItems = result.board.secondaryCollectionItems;
    if (items <= 0 && secondaryItems <= 0) {
        return;
    }
    const std::vector<Ptr<LeaderboardEventMessage>> leaderboards = LeaderboardManager::Instance().ActiveEvents();
    // TODO(leaderboards): add the items to each event's score, the colour's or, for the level's own event, the tickets.
    if (const Ptr<LTE> lte = GetLTE(*result.puzzle)) {
        App::User().EarnTickets(lte, items);
        RewardsQueue::Instance().QueueTickets(items);
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& leaderboard : leaderboards) {
        RewardsQueue::Instance().QueueColorLeaderboard(leaderboard->collectColor >= 1 ? secondaryItems : items);
    }
}

/// Each leaderboard's score as the level ended, before the events counted it.
struct ScoresBefore {
    std::map<int, int> byId;
};

Global<ScoresBefore> scoresBefore;

void NoteScores(const LevelResult&) {
    scoresBefore->byId.clear();
    for (const auto& [id, entry] : App::User().User()->leaderboardsById) {
        scoresBefore->byId[id] = entry ? entry->score : 0;
    }
}

/// 1 when a video was on offer, plus 2 when one was watched.
int VideoState(const RewardedVideoTrackingMessage& video) {
    return (video.Available ? 1 : 0) + (video.WatchCount > 0 ? 2 : 0);
}

void TrackProgress(const LevelResult& result, LevelOutcome outcome) {
    const Ptr<PuzzleMessage>& puzzle = result.puzzle;
    const Ptr<UserStateMessage> user = App::User().User();
    for (const auto& [id, stored] : user->leaderboardsById) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(id);
        if (!event || IsCompleted(*event)) {
            continue;
        }
        const Ptr<UserLeaderboardEventMessage> entry = stored ? stored : New<UserLeaderboardEventMessage>();
        const int before = GetValueOrDefault(scoresBefore->byId, id);
        Tracker::Instance().AddClientEvent(
            "leaderboardProgress", LeaderboardManager::DetermineLeaderboardTypeForTracking(*event), id, entry->bucketID,
            entry->league, puzzle->PuzzleScheduleId(), puzzle->level, static_cast<int>(outcome), entry->score, before,
            entry->score - before, PuzzleManager::Instance().GetAttempts(puzzle), AppConfig::VERSION(), puzzle->id,
            App::User().IsPayer() ? 1 : 0, VideoState(puzzle->PreGameVideoTracking()), puzzle->revision,
            VideoState(puzzle->UpsellVideoTracking()), IsHardLevel(*puzzle) ? 1 : 0, puzzle->PuzzleSetId(),
            puzzle->lteID, puzzle->crashCount, GetValueOrDefault(user->leaderboardHistory, GroupKey(*event)));
    }
}

std::string ColoredTileImage() {
    return GameController::IsInstantiated() ? GameController::Instance().ColoredTileImagePath() : "";
}

/// The pieces of the leaderboard's colour; they take a slot of their own only when the level's tickets do not.
ForfeitedCurrency ForfeitedPieces(const LevelResult& level) {
    const Ptr<LTE> lte = GetLTE(*level.puzzle);
    const bool ticketsShown = lte && !lte->CurrencyImagePath().empty() && level.board.collectionItems > 0;
    const std::string image = ColoredTileImage();
    return {level.board.secondaryCollectionItems, image, "MULTI_WARNING_UPSELL:CURRENCY_PIECES",
            "MULTI_WARNING_UPSELL:CURRENCY_PIECES", !image.empty() && !ticketsShown};
}

std::optional<std::vector<std::string>> TrackedPieces(const LevelResult& level) {
    if (level.board.collectionItems <= 0 && level.board.secondaryCollectionItems <= 0) {
        return std::nullopt;
    }
    const std::vector<Ptr<LeaderboardEventMessage>> boards = LeaderboardManager::Instance().ActiveEvents();
    if (ColoredTileImage().empty() || boards.empty()) {
        return std::nullopt;
    }
    return std::vector<std::string>{"ColorLeaderboard", Concat(boards.front()->id),
                                    Concat(level.board.secondaryCollectionItems)};
}

int WonPieces(const LevelResult& level) {
    return App::Config().IsLTE() && !ColoredTileImage().empty() ? level.board.secondaryCollectionItems : 0;
}

std::string PiecesImage(const LevelResult&) {
    return ColoredTileImage();
}

} // namespace

LeaderboardManager& LeaderboardManager::Instance() {
    return *instance;
}

int LeaderboardManager::MinLevel() {
    return App::User().IsNewPuzzleEngineAndEconomy() ? 42 : 121;
}

std::vector<Ptr<LeaderboardEventMessage>> LeaderboardManager::ActiveEvents() const {
    return {};
}

Ptr<LeaderboardEventMessage> LeaderboardManager::GetEvent(int) const {
    return nullptr;
}

std::string LeaderboardManager::DetermineLeaderboardTypeForTracking(const LeaderboardEventMessage&) {
    return {};
}

bool IsCompleted(const LeaderboardEventMessage&) {
    return true;
}

std::string GroupKey(const LeaderboardEventMessage&) {
    return {};
}

// TODO(leaderboards): the player's place on a board.
int Score(const LeaderboardEventMessage&) {
    return 0;
}

int League(const LeaderboardEventMessage&) {
    return 0;
}

int LeaderboardManager::CollectColor() const {
    for (const Ptr<LeaderboardEventMessage>& leaderboard : ActiveEvents()) {
        if (leaderboard->collectColor > 0) {
            return leaderboard->collectColor;
        }
    }
    return 0;
}

// TODO(leaderboards): start the due events and present their introductions, results and boards, as the events'
// popups (EventPopups).
CONTRIBUTE(LevelHooks, 800, "leaderboards", {.won = &LevelWon, .ending = &NoteScores, .ended = &TrackProgress});

// TODO(leaderboards): as app steps, PruneOldLeaderboards after each login, and whenever the socket connects, reload
// each active board that the player has a record of.

CONTRIBUTE(CurrencyLoseWarnings, 200, "colour leaderboards", {.forfeited = &ForfeitedPieces});
CONTRIBUTE(ForfeitTracking, 300, "colour leaderboards", {.tracked = &TrackedPieces});

CONTRIBUTE(LevelWinRows, 200, "colour leaderboards",
           {.row = "Colored", .amount = &WonPieces, .image = &PiecesImage, .digits = true});

} // namespace velmora
