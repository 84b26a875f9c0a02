/*
 * Turns an ended level into client events whose values are told apart by position alone. The
 * constructor fixes the elapsed time and sums up the items used; the tracking methods read those
 * results along with the board state they are given. TrackGame sends the summary, then the boost
 * detail, the features' own reports and, if enabled, the rewarded video event. Details of the
 * running game are read only while the level scene exists.
 */
#include "game/levels/LevelReport.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/game/EndGameMovesItems.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/user/SessionMessage.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Id = ItemIds;

// Four goals fill positions 16 to 19 and 25 to 28. A fifth would run into 20 and 29, which hold
// other values.
constexpr size_t kReportedGoals = 4;
constexpr int kGameEventVersion = 2;

// These numbers are sent in the boost event, so changing one changes what the backend reads.
enum BoostOutcome { kLost = 1, kWon = 2, kNotCompleted = 3, kPlayedOn = 4 };

int Flag(bool value) {
    return value ? 1 : 0;
}

int VideoCode(const RewardedVideoTrackingMessage& video) {
    // The sum keeps both facts apart: 1 is available, 2 is watched but not available, 3 is both.
    return Flag(video.Available) + 2 * Flag(video.WatchCount >= 1);
}

/// The items that give each pre-game boost without limit.
std::array<std::vector<int>, 4> InfinitePreGameBoostItemIds() {
    // The lists stand in the order A to D, and TrackBoostDetail picks them by index.
    return {{{Id::PreGameBoostAInfiniteItemId(), Id::PreGameBoostAInfiniteFiveItemId(),
              Id::PreGameBoostAInfiniteFifteenItemId(), Id::PreGameBoostAInfiniteTenItemId(),
              Id::PreGameBoostAInfiniteThirtyItemId(), Id::PreGameBoostAInfiniteSixtyItemId()},
             {Id::PreGameBoostBInfiniteItemId(), Id::PreGameBoostBInfiniteFiveItemId(),
              Id::PreGameBoostBInfiniteTenItemId(), Id::PreGameBoostBInfiniteFifteenItemId(),
              Id::PreGameBoostBInfiniteThirtyItemId()},
             {Id::PreGameBoostCInfiniteItemId(), Id::PreGameBoostCInfiniteFiveItemId(),
              Id::PreGameBoostCInfiniteTenItemId(), Id::PreGameBoostCInfiniteFifteenItemId(),
              Id::PreGameBoostCInfiniteThirtyItemId()},
             {Id::PreGameBoostDInfiniteItemId(), Id::PreGameBoostDInfiniteFiveItemId(),
              Id::PreGameBoostDInfiniteTenItemId(), Id::PreGameBoostDInfiniteFifteenItemId(),
              Id::PreGameBoostDInfiniteThirtyItemId()}}};
}

} // namespace

int LevelReport::Payer() {
    return Flag(UserPurchases().IsPayer());
}

int LevelReport::ElapsedLevelTime() {
    const Ptr<SessionMessage> session = App::Session();
    // The start is recorded as a time within a session, so it can be subtracted only from the time
    // of that same session. A start at 100 and a present time of 340 give 240.
    if (session->id != App::State()->lastGameStartSessionId) {
        return -1;
    }
    return static_cast<int>(std::max<int64_t>(session->SessionTime() - App::State()->lastGameStartSessionTime, -1));
}

LevelReport::LevelReport(Ptr<PuzzleMessage> puzzle, LevelOutcome outcome, std::vector<int> itemsUsed,
                         int movesRemaining)
    : _puzzle(std::move(puzzle)),
      _outcome(outcome),
      _itemsUsed(std::move(itemsUsed)),
      _movesLeft(std::max(movesRemaining, 0)),
      _gameTime(outcome == LevelOutcome::Abandoned ? -1 : ElapsedLevelTime()) {
    for (const int id : _itemsUsed) {
        // An id without an item adds nothing to the totals, but it stays in `_itemsUsed` and is
        // still counted by CountUsed.
        if (const Ptr<PuzzleItemMessage> item = FindPuzzleItem(id)) {
            item->bonusType == BonusType::ExtraMoves ? _extraMoves += item->bonusAmount : ++_otherItems;
            // Charges one piece of a pack: a cost of 10 for a quantity of 3 adds 3. The lower
            // limit of 1 prevents division by 0.
            _price += FavorCost(*item) / std::max(item->purchaseQuantity, 1);
        }
    }
}

void LevelReport::TrackRepeat() const {
    Tracker::Instance().AddClientEvent("repeat", _puzzle->PuzzleScheduleId(), _puzzle->level, int(_outcome),
                                       _puzzle->id);
}

void LevelReport::TrackBoosts(const AppBoardLevelState& board) const {
    if (!App::UserConfig() || !App::UserConfig()->enableBoostTracking) {
        return;
    }
    const int levelOutcome = IsWin(_outcome) ? kWon : IsCompleted(_outcome) ? kLost : kNotCompleted;
    // Without the level scene the goals cannot be read, and -1 is sent instead.
    const int totalGoals = LevelSceneExists() ? LevelGoals::OfLevel().TotalGoals() : -1;
    const int count = static_cast<int>(board.boosts.size());
    int earlierItems = 0;
    for (int i = 0; i < count; ++i) {
        const BoostUsageMessage& boost = *board.boosts[i];
        const bool isItem = boost.boostType == PuzzleManager::kItemBoost;
        // The last boost shares the level's outcome. An earlier one counts as lost if extra moves
        // follow it, otherwise as played on: item, extra moves, item on a won level give lost,
        // played on, won.
        const int outcome = i + 1 == count                                                      ? levelOutcome
                            : board.boosts[i + 1]->boostType == PuzzleManager::kExtraMovesBoost ? kLost
                                                                                                : kPlayedOn;
        Tracker::Instance().AddClientEvent("boost", ReportedScheduleId(), _puzzle->level, _puzzle->id, totalGoals,
                                           isItem ? boost.itemID : boost.boostType, boost.remainingGoalsAtPurchase,
                                           earlierItems, i - earlierItems, outcome, levelOutcome, Payer(), count,
                                           GameState::Version(), App::State()->deviceID, boost.itemID,
                                           boost.movesMadeAtPurchase, boost.matchesMadeAtPurchase,
                                           boost.secondsElapsedAtPurchase, boost.movesRemainingAtPurchase);
        // Added after sending, so that a boost does not count itself. For item, extra moves, item,
        // the earlier items and other boosts sent are 0 and 0, then 1 and 0, then 1 and 1.
        earlierItems += Flag(isItem);
    }
}

void LevelReport::TrackGame(const AppBoardLevelState& board, int coins, bool firstWinBonus) const {
    TrackSummary(board, coins, firstWinBonus);
    TrackBoostDetail();
    for (const auto& item : Contributions<LevelReportEvents>::All()) {
        item.entry.track(*this, board);
    }
    if (App::Config().IsRewardedVideoEnabled()) {
        TrackRewardedVideo();
    }
}

void LevelReport::TrackSummary(const AppBoardLevelState& board, int coins, bool firstWinBonus) const {
    PuzzleMessage& puzzle = *_puzzle;
    const bool completed = IsCompleted(_outcome);
    // The constructor's values take positions 1 to 15. The goals and the seed go into the gaps
    // that the calls below leave, so a value added in the middle would shift those behind it.
    ClientEventData event(ReportedScheduleId(), puzzle.level, int(_outcome), board.reshuffleCount, Attempts(),
                          GameState::Version(), _extraMoves, _otherItems, _movesLeft, puzzle.id, Payer(),
                          completed ? board.oneMatchCount : 0, completed ? board.twoMatchCount : 0, kGameEventVersion,
                          VideoCode(puzzle.PreGameVideoTracking()));
    SetFrom(event, 20, puzzle.revision, _gameTime, board.collectionItems, VideoCode(puzzle.UpsellVideoTracking()),
            ResourceAmount(puzzle));
    SetFrom(event, 29, Flag(IsHardLevel(puzzle)), coins, board.totalMatchesMade);
    // Fills 33 to 40. The zeros at 36 and 37 are sent unless a contribution replaces them.
    SetFrom(event, 33, _price, puzzle.PuzzleSetId(), board.rainbowChargeUseCount, 0, 0, puzzle.lteID, puzzle.crashCount,
            firstWinBonus ? "DT" : "DF");
    // Runs after the fixed values so that a feature can replace them. Positions set further down,
    // such as 42 and those of the goals and seed, would overwrite a feature's value.
    for (const auto& fields : Contributions<LevelSummaryFields>::All()) {
        fields.entry.set(*this, event);
    }
    event.Set(42, App::UserConfig() ? App::UserConfig()->puzzleSeedCohort : "");
    AddGoalsAndSeed(event);
    Tracker::Instance().AddClientEvent("game", std::as_const(event.SetNotes(Concat(UserLives().Energy()))));
}

void LevelReport::AddGoalsAndSeed(ClientEventData& event) const {
    const PuzzleGame* game = LevelSceneExists() ? &LevelGame() : nullptr;
    const Ptr<Goal> goal = game && game->puzzle ? game->GetGoal() : nullptr;
    // A goal exists only if the game and its puzzle do, so both can be used here without another
    // check.
    const auto items = goal ? game->puzzle->RecipeItems() : std::vector<Ptr<RecipeItemMessage>>();
    for (size_t i = 0; i < kReportedGoals; ++i) {
        const bool exists = i < items.size();
        // What remains is reported for a loss only. If a goal needs 30 and 8 are missing, a loss
        // sends 8 here and 30 nine positions on; a win sends 0 and 30. Unused goal slots send 0 in
        // both.
        event.Set(16 + int(i), exists && _outcome == LevelOutcome::Loss ? goal->RemainingForItem(items[i]) : 0);
        event.Set(25 + int(i), exists ? goal->RequiredForItem(items[i]) : 0);
    }
    event.Set(32, game ? game->GetLevelSeed() : 0);
    event.Set(41, game ? int(game->LevelSeedType) : 0);
    event.Set(43, game ? game->LevelSeedRevision : 0);
}

void LevelReport::TrackBoostDetail() const {
    ClientEventData event(ReportedScheduleId(), _puzzle->level, _puzzle->id, Attempts(), GameState::Version(),
                          Flag(IsWin(_outcome)), Payer(), Flag(IsHardLevel(*_puzzle)));
    // Eight values precede this, so the 13 items take positions 9 to 21 and the next block starts
    // at 22. Adding or reordering an id moves the values after it.
    int position = 9;
    for (const int id :
         {Id::PreGameBoostAItemId(), Id::PreGameBoostBItemId(), Id::PreGameBoostCItemId(), Id::PreGameBoostDItemId(),
          Id::InGameBoostAItemId(), Id::InGameBoostBItemId(), Id::InGameBoostCItemId(), Id::InGameBoostDItemId(),
          Id::BoostStreakBoostAItemId(), Id::BoostStreakBoostBItemId(), Id::BoostStreakBoostCItemId(),
          Id::BoostStreakBoostDItemId(), Id::PreGameExtraMovesItemId}) {
        event.Set(position++, CountUsed({id}));
    }
    const auto infinite = InfinitePreGameBoostItemIds();
    SetFrom(event, position, CountUsed(AppConfig::ExtraMovesPaidEndGameItemIds()),
            CountUsed({Id::ExtraMovesPreGameRVItemId}), CountUsed({Id::ExtraMovesEndGameRVItemId}),
            Flag(UserLives().IsInfiniteEnergy()), Flag(HadInfinite(infinite[0])), Flag(HadInfinite(infinite[1])),
            Flag(HadInfinite(infinite[2])), Flag(HadInfinite(infinite[3])),
            Flag(LevelSceneExists() && LevelSuperRainbowActive()), CountUsed(EndGameMovesItems::All()),
            CountUsed(AppConfig::MoreExtraMovesPaidEndGamePriceLevelItemIds()));
    Tracker::Instance().AddClientEvent("boost_detail", std::as_const(event));
}

void LevelReport::TrackRewardedVideo() const {
    ClientEventData event(_puzzle->level, Attempts());
    const auto add = [&event](int position, const RewardedVideoTrackingMessage& video) {
        // Each video takes seven positions: the pre-game one 3 to 9, the upsell one 10 to 16.
        SetFrom(event, position, Flag(video.Available), video.WatchCount, video.FirstUnavailableReason(),
                video.AdditionalUnavailableReasons(), video.FirstFailureReason(), video.AdditionalFailureReasons(),
                video.LateRefreshCount);
    };
    add(3, _puzzle->PreGameVideoTracking());
    add(10, _puzzle->UpsellVideoTracking());
    Tracker::Instance().AddClientEvent("game_rewarded_video", std::as_const(event.Set(30, GameState::Version())));
}

int LevelReport::ReportedScheduleId() const {
    // All three conditions must hold for the schedule id with adjusted moves; a level exactly at
    // the threshold still reports the plain one.
    const bool isHarder = UserAccount().IsNewPuzzleEngineAndEconomy() &&
                          _puzzle->level > NewPuzzleEngineHarderPuzzleThreshold &&
                          !IsHarderPuzzleExemptionLevel(*_puzzle);
    return isHarder ? _puzzle->NewPuzzleEngineAdjustedMovesPuzzleScheduleId() : _puzzle->PuzzleScheduleId();
}

int LevelReport::Attempts() const {
    // Read afresh at each call, not kept from construction, so the number depends on whether this
    // attempt has been counted yet.
    return PuzzleManager::Instance().GetAttempts(_puzzle);
}

int LevelReport::CountUsed(const std::vector<int>& itemIds) const {
    return static_cast<int>(
        std::ranges::count_if(_itemsUsed, [&itemIds](int id) { return std::ranges::count(itemIds, id) > 0; }));
}

bool LevelReport::HadInfinite(const std::vector<int>& itemIds) const {
    // End times are kept by the boost that an item makes infinite.
    return std::ranges::any_of(itemIds, [this](int id) {
        const Ptr<PuzzleItemMessage> item = FindPuzzleItem(id);
        const Ptr<PuzzleItemMessage> boost = item ? FindPuzzleItem(item->primaryItemId) : nullptr;
        // Now less the game time is the level's start, so a boost that ran out during play still
        // counts. With a present time of 1000 and 240 played, an end at 800 passes the bound of
        // 760. For a game time of -1 the bound is 1001.
        return boost && PuzzleManager::Instance().InfiniteItemEndTime(boost) >= TimeUtils::ServerTimeNow() - _gameTime;
    });
}

} // namespace velmora
