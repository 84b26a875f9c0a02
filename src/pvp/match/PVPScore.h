#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class CellMessage;
class ExpansionMessage;

/// The score of a decorated room at the end of a match, and of the room so far on the HUD's gauge: the currency spent
/// on required and on optional cells, the design choices with the must-have groups, and the currency left over.
///
/// The match and the tournament both score with it. A second mode passes its own rules version, its room, its
/// must-have groups (`MatchCells::FallbackGroups` when the room names none), the seed both players share, the currency
/// left, the options by cell index (`MatchCells::Options`) and its multiplier; the correct answers follow from the
/// seed alone, so both rooms are judged by the same ones.
struct PVPScore {
    static constexpr int kScorePerRequiredCurrency = 500;
    static constexpr int kScorePerOptionalCurrency = 450;
    static constexpr int kScorePerCurrency = 50;
    static constexpr int kMaxCurrencyForFullStarBonus = 50;
    static constexpr int kExtraCurrencyStarBonus = 1;
    static constexpr int kScorePerCorrectDesignChoice = 200;
    static constexpr int kScorePerIncorrectDesignChoice = 100;
    static constexpr int kScorePerCompleteAndCorrectMustHave = 320;

    /// Scores the room's cells of the player's variant. `cellOptions` holds the chosen option by cell index, 0 or a
    /// missing index for none.
    static PVPScore GetScore(int version, const ExpansionMessage& room,
                             const std::vector<std::vector<int64_t>>& relatedCellsIdGroups, uint64_t randomSeed,
                             int currency, const std::vector<int>& cellOptions, float multiplier);
    /// Only a cell that the player on this device has completed can be correct, whoever's options are scored.
    static bool CellHasCorrectOption(int version, uint64_t randomSeed, const CellMessage* cell,
                                     const std::vector<int>& cellOptions);
    /// The first of the content's preferred options, else the one the seed gives; 0 when there is none.
    static int CorrectOptionForCell(int version, uint64_t randomSeed, const CellMessage* cell);

    /// At least 1.
    float Multiplier() const;
    int RequiredScore() const;
    int OptionalScore() const;
    int DesignChoicesScore() const;
    int CurrencyBonus() const;
    int TotalScore() const;
    /// What the gauge shows: the total without the currency left.
    int MeterScore() const;
    /// The best meter score the room allows: every cell bought and every choice correct, no must-have bonus.
    int PotentialScore() const;

    int version = 0;
    int totalCells = 0;
    int numRequiredTotal = 0;
    int numRequiredCompleted = 0;
    int numOptionalTotal = 0;
    int numOptionalCompleted = 0;
    int numCurrencySpendableOnRequired = 0;
    int numCurrencySpendableOnOptional = 0;
    int numCurrencySpentOnRequired = 0;
    int numCurrencySpentOnOptional = 0;
    int currency = 0;
    int designChoices = 0;
    float multiplier = 0;
};

} // namespace velmora
