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

class LevelReport;

/// The features' own reports of a level that has ended, sent after the game's summary and its boosts, in the order of
/// their keys; each sends its report when the feature took part in the level.
struct LevelReportEvents {
    struct Entry {
        void (*track)(const LevelReport& report, const AppBoardLevelState& board) = nullptr;
    };
};

/// The values of a level's summary that belong to a feature (the boost streak's event and stage, by their positions),
/// each set by the feature in the order of the keys; a position that no feature sets is sent as 0.
struct LevelSummaryFields {
    struct Entry {
        void (*set)(const LevelReport& report, ClientEventData& event) = nullptr;
    };
};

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

    // What a feature's report tells of the level.
    const PuzzleMessage& Puzzle() const { return *_puzzle; }
    LevelOutcome Outcome() const { return _outcome; }
    int Attempts() const;
    int MovesLeft() const { return _movesLeft; }
    /// -1 when the level was abandoned or began in another session.
    int GameTime() const { return _gameTime; }
    /// The moves that the player bought or was given, and the other items used.
    int ExtraMoves() const { return _extraMoves; }
    int OtherItems() const { return _otherItems; }
    /// In gems, of the items used.
    int Price() const { return _price; }
    /// 1 when the player has paid, else 0.
    static int Payer();
    /// Sets values from a position on.
    template <class Event, class... Values>
    static void SetFrom(Event& event, int position, const Values&... values) {
        (event.Set(position++, values), ...);
    }

private:
    void TrackSummary(const AppBoardLevelState& board, int coins, bool firstWinBonus) const;
    void AddGoalsAndSeed(ClientEventData& event) const;
    void TrackBoostDetail() const;
    void TrackRewardedVideo() const;
    int ReportedScheduleId() const;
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
