#pragma once

#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

class ClientEventData;

constexpr bool IsWin(LevelOutcome outcome) {
    return outcome == LevelOutcome::Win;
}

constexpr bool IsCompleted(LevelOutcome outcome) {
    return IsWin(outcome) || outcome == LevelOutcome::Loss;
}

/// The analytics of a level that has ended. The backend reads the values by their positions.
class LevelReport {
public:
    /// Seconds since the running level began, or -1 when that was in another session.
    static int ElapsedLevelTime();

    LevelReport(Ptr<PuzzleMessage> puzzle, LevelOutcome outcome, std::vector<int> itemsUsed, int movesRemaining);

    void TrackRepeat() const;
    void TrackBoosts(const AppBoardLevelState& board) const;
    /// After the attempt has been counted.
    void TrackGame(const AppBoardLevelState& board, int coins, bool firstWinBonus) const;

private:
    void TrackSummary(const AppBoardLevelState& board, int coins, bool firstWinBonus) const;
    void AddGoalsAndSeed(ClientEventData& event) const;
    void TrackBoostDetail() const;
    void TrackPVPGame(const AppBoardLevelState& board) const;
    void TrackVIPGame(const AppBoardLevelState& board) const;
    void TrackContestGame() const;
    void TrackRewardedVideo() const;
    int ReportedScheduleId() const;
    int Attempts() const;
    int CountUsed(const std::vector<int>& itemIds) const;
    bool HadInfinite(const std::vector<int>& itemIds) const;

    Ptr<PuzzleMessage> _puzzle;
    LevelOutcome _outcome;
    std::vector<int> _itemsUsed;
    int _movesLeft;
    int _gameTime;
    int _extraMoves = 0;
    int _otherItems = 0;
    int _price = 0;
};

} // namespace velmora
