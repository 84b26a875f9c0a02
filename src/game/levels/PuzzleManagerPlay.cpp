/*
 * Follows a level from its start to its end and books the outcome in the user state, the session
 * and the trackers. While the level is played, the move and special callbacks fill the live board
 * state, where boosts are logged too. FinishGame closes the level through FinishLevel, which pays
 * for a win, raises the attempts, reports, deletes the save and then moves the player on. The
 * order matters, since later steps change values that earlier ones read.
 */
#include "game/levels/PuzzleManager.h"

#include "app/App.h"
#include "app/bridges/AttributionManager.h"
#include "app/bridges/SocialGameNetworkManager.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "game/levels/BonusManager.h"
#include "game/levels/LevelCoinBonuses.h"
#include "game/levels/LevelReport.h"
#include "hud/RewardsQueue.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "services/ads/AdMediationManager.h"

namespace velmora {

namespace {

/// Attribution hears of every level up to this one, and then of the milestones.
constexpr int kLastAttributedLevel = 50;
// Must stay in ascending order, because CountWin looks a level up by binary search.
constexpr std::array kMilestoneLevels{55,   60,   75,   80,   95,   100,  115,  120,  140,  160,  180,  200,  220,
                                      250,  300,  335,  400,  465,  500,  555,  600,  610,  680,  800,  900,  1000,
                                      1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};

// Hands out a reference, so that the code below writes to the player's own state and not to a
// copy. The user state has to exist by then.
UserStateMessage& User() {
    return *App::User().User();
}

// A kind of level with a counter of its own is counted there and leaves the shared counter as it
// was.
void CountFirstAttemptWin(const PuzzleMessage& puzzle) {
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); kind && kind->wonAtFirstAttempt) {
        kind->wonAtFirstAttempt();
        return;
    }
    ++User().levelFirstAttemptWins;
}

// Null until the first move has been recorded. Callers change the very entry in the list, so what
// happens on the board is booked on the latest move.
Ptr<MoveMessage> LastMove() {
    const auto& moves = GameController::Instance().State().moves;
    return moves.empty() ? nullptr : moves.back();
}

// Takes the values as they stand at the call: after 12 recorded moves with 5 left, the entry says
// 12 made and 5 remaining. It is kept in the board state, which FinishLevel later hands to the
// report.
void LogBoost(int itemID, int boostType) {
    const GameController& game = GameController::Instance();
    const auto usage = New<BoostUsageMessage>();
    usage->itemID = itemID;
    usage->boostType = boostType;
    usage->remainingGoalsAtPurchase = game.Goals().RemainingGoals();
    usage->movesMadeAtPurchase = static_cast<int>(game.State().moves.size());
    usage->matchesMadeAtPurchase = game.State().totalMatchesMade;
    usage->secondsElapsedAtPurchase = LevelReport::ElapsedLevelTime();
    usage->movesRemainingAtPurchase = game.Moves().MovesLeft();
    game.State().boosts.push_back(usage);
    ++User().revision;
}

// Runs for a won repeat as well, so the totals always go up, while the level advances only if the
// puzzle's level is not below the player's.
void CountWin(const PuzzleMessage& puzzle) {
    UserStateMessage& user = User();
    // A player at 54 who wins level 54 moves to 55, a milestone, and an event is sent; the step
    // from 55 to 56 sends none. A player at 60 who wins 54 stays at 60.
    if (puzzle.level >= user.level) {
        user.level = puzzle.level + 1;
        // May run one past the last puzzle of the set; PlayablePosition then finds the start of
        // the next one.
        ++user.indexInPuzzleSet;
        if (user.level <= kLastAttributedLevel || std::ranges::binary_search(kMilestoneLevels, user.level)) {
            AttributionManager::Instance().SendEvent(Concat("af_level_event_", user.level),
                                                     {{"af_level", Concat(user.level)}});
        }
    }
    ++App::Session()->gamesWon;
    ++user.totalGamesWon;
    ++user.gamesWonPerRuleset[static_cast<int>(puzzle.ruleset)];
    if (const Ptr<UserExpansionMessage> room = UserRooms().LatestExpansion()) {
        ++room->gamesWon;
    }
}

} // namespace

void PuzzleManager::StartGame(const Ptr<PuzzleMessage>& puzzle) {
    Log::Info("Start Game - Puzzle {0}, Level {1}, Schedule ID {2}, Set ID {3}, Index in Set {4}", puzzle->id,
              puzzle->level, puzzle->PuzzleScheduleId(), puzzle->PuzzleSetId(), puzzle->IndexInPuzzleSet());
    AdMediationManager::Instance().TrackLevelStart(puzzle->level);
    App::State()->lastGameStartSessionId = App::Session()->id;
    App::State()->lastGameStartSessionTime = App::Session()->SessionTime();
    ++User().revision;
}

// Takes one energy only from a full store, and only where the level costs energy: with a maximum
// of 5, a player at 5 goes on with 4, while one at 3 keeps 3.
void PuzzleManager::ResumeGame(const Ptr<PuzzleMessage>& puzzle) {
    if (!LevelKinds::CostsEnergy(*puzzle) || UserLives().IsInfiniteEnergy() ||
        UserLives().Energy() < UserLives().MaxEnergy()) {
        return;
    }
    UserLives().AddEnergy(-1);
}

void PuzzleManager::OnMoveMade() {
    BoardLevelState& state = GameController::Instance().State();
    const auto move = New<MoveMessage>();
    // Moves are numbered from 1, so with three recorded the next is number 4. The board's own
    // counter should already include this move; a difference is only logged, and the move is
    // recorded all the same.
    move->move = static_cast<int>(state.moves.size()) + 1;
    if (state.movesMade != move->move) {
        Log::Info("Move Mismatch: Actual: {0} Expected: {1}", state.movesMade, state.moves.size());
    }
    state.moves.push_back(move);
}

// A special that appears before the first move belongs to no move and is not recorded. One
// descriptor can add a tile, a slot and a jumbo at once.
void PuzzleManager::OnSpecialCreated(const SpecialTileDescriptor& desc) {
    const Ptr<MoveMessage> move = LastMove();
    if (!move) {
        return;
    }
    if (desc.specialTileType != SpecialTileType::None) {
        move->specialTiles.push_back(static_cast<int>(desc.specialTileType));
    }
    if (desc.specialSlotType != SpecialSlotType::None) {
        move->specialSlots.push_back(static_cast<int>(desc.specialSlotType));
    }
    move->jumbos += desc.jumbo ? 1 : 0;
}

// Overwrites the pair on the latest move, so it has to come after OnMoveMade for the move it
// belongs to.
void PuzzleManager::OnSpecialSwapMade(SpecialTileType tileType1, SpecialTileType tileType2) {
    if (const Ptr<MoveMessage> move = LastMove()) {
        move->swapTile1 = static_cast<int>(tileType1);
        move->swapTile2 = static_cast<int>(tileType2);
    }
}

void PuzzleManager::UseBoost(int itemID) {
    LogBoost(itemID, kItemBoost);
}

// Logged in the same way as an item; only the boost type tells extra moves after a loss from the
// others.
void PuzzleManager::AddExtraMoves(bool lost, int itemID) {
    LogBoost(itemID, lost ? kExtraMovesAfterLossBoost : kExtraMovesBoost);
}

// Levels count from 1 and the list from 0. A level below 1 or beyond the end of the list answers 0
// instead of reading outside it.
int PuzzleManager::GetAttempts(int level) const {
    return level >= 1 && level <= std::ssize(User().attempts) ? User().attempts[level - 1] : 0;
}

int PuzzleManager::GetAttempts(const Ptr<PuzzleMessage>& puzzle) const {
    return GetAttempts(puzzle->level);
}

void PuzzleManager::IncrementAttempts(int level) {
    if (level > 0) {
        std::vector<int>& attempts = User().attempts;
        // Grows the list and never shrinks it: for level 7 and a list of 4 it becomes 7 long with
        // zeros in the new places, and entry 6 is then raised to 1.
        attempts.resize(std::max<size_t>(attempts.size(), level));
        ++attempts[level - 1];
    }
}

void PuzzleManager::IncrementAttempts(const Ptr<PuzzleMessage>& puzzle) {
    IncrementAttempts(puzzle->level);
}

Ptr<TutorialMessage> PuzzleManager::GetTutorial(const Ptr<PuzzleMessage>& puzzle) const {
    if (!puzzle->tutorial || LevelKinds::ApartFromCareer(*puzzle)) {
        return nullptr;
    }
    const auto entered = User().puzzleSetsPlayed.find(puzzle->PuzzleSetId());
    const bool isSecondLap = entered != User().puzzleSetsPlayed.end() && entered->second > 1;
    // With a MaxRepeats of 2 the tutorial is given at 0, 1 and 2 attempts and withheld at 3. A set
    // entered more than once gets none, whatever the attempts.
    return !isSecondLap && GetAttempts(puzzle) <= puzzle->tutorial->MaxRepeats() ? puzzle->tutorial : nullptr;
}

void PuzzleManager::FinishGame(const Ptr<PuzzleMessage>& puzzle, LevelOutcome levelOutcome,
                               const std::vector<int>& itemsUsed, int movesRemaining) {
    FinishLevel(puzzle, levelOutcome, itemsUsed, movesRemaining);
    if (IsWin(levelOutcome)) {
        Experiment807_LevelLoseUpsellSeasonPass::Instance().Enroll();
        Experiment810_DynamicPuzzleTuning::Instance().Enroll();
    }
    // Raised last, so that the new revision follows all the changes above, also when FinishLevel
    // returns early.
    ++User().revision;
}

void PuzzleManager::FinishLevel(const Ptr<PuzzleMessage>& puzzle, LevelOutcome outcome,
                                const std::vector<int>& itemsUsed, int movesRemaining) {
    Log::Info("Finish Level - Puzzle {0}, Level {1}, Schedule ID {2}, Set ID {3}, Index in Set {4}, ExitState {5}",
              puzzle->id, puzzle->level, puzzle->PuzzleScheduleId(), puzzle->PuzzleSetId(), puzzle->IndexInPuzzleSet(),
              outcome);
    // The live board goes before the state saved with the puzzle. Both can be missing, so the
    // reports below look for null first.
    const AppBoardLevelState* board =
        GameController::IsInstantiated() ? &GameController::Instance().State() : puzzle->savedState.Get();
    ++User().totalGamesPlayed;
    ++App::Session()->gamesPlayed;
    SocialGameNetworkManager::HandleLevelFinished(outcome, board);

    const LevelReport report(puzzle, outcome, itemsUsed, movesRemaining);
    // A repeat pays no coins or gems and raises no attempts, but its win still goes through
    // CountWin.
    if (IsRepeat(*puzzle)) {
        report.TrackRepeat();
    } else {
        if (board) {
            report.TrackBoosts(*board);
        }
        // Asked once, ahead of the rewards, and handed to both the rewards and the report so that
        // they agree.
        const bool firstWinBonus = LevelCoinBonuses::Of(puzzle, false) != nullptr;
        const int coins = IsWin(outcome) ? GrantWinRewards(puzzle, movesRemaining, firstWinBonus) : 0;
        // Has to follow GrantWinRewards, which takes 0 attempts to mean a win at the first try.
        IncrementAttempts(puzzle);
        if (!board) {
            return;
        }
        report.TrackGame(*board, coins, firstWinBonus);
    }
    // The file is named after the level, so it goes before the level moves on.
    DeleteSavedPuzzleFromCache();
    if (IsWin(outcome)) {
        CountWin(*puzzle);
    }
}

// Returns the coins alone, for the report. An amount below 1 is neither credited nor put in the
// rewards queue.
int PuzzleManager::GrantWinRewards(const Ptr<PuzzleMessage>& puzzle, int movesRemaining, bool firstWinBonus) {
    const bool hard = IsHardLevel(*puzzle);
    const int coins = BonusManager::GetWinCoins(*puzzle, movesRemaining, firstWinBonus);
    if (coins >= 1) {
        User().coins = CreditedBalance(User().coins, coins);
        AdMediationManager::Instance().TrackCoins(coins);
        RewardsQueue::Instance().QueueCoins(coins);
    }
    if (const int gems = BonusManager::GetGemReward(*puzzle); gems >= 1) {
        UserWallet().EarnGemsForUserAction("levelWin", gems);
        RewardsQueue::Instance().QueueGems(gems);
    }
    // These are the attempts before this one: 0 is a win at the first try, 3 a win at the fourth.
    const int attempts = GetAttempts(puzzle);
    if (attempts == 0) {
        CountFirstAttemptWin(*puzzle);
    }
    SocialGameNetworkManager::HandleLevelWon(hard, attempts, movesRemaining);
    AdMediationManager::Instance().TrackLevelComplete(puzzle->level);
    return coins;
}

} // namespace velmora
