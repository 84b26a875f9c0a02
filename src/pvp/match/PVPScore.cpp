/*
 * Turns a decorated room into points. GetScore walks the cells once, tallies counts and costs for
 * required and optional cells, judges the chosen options and adds the must-have groups. The result
 * keeps these raw tallies, and the score methods apply the multiplier on each call. Each part is
 * rounded down before the parts are added, so a total can be lower than one rounding of the whole
 * sum would give.
 */
#include "pvp/match/PVPScore.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/match/MatchCells.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// Scores are taken in single precision and rounded down, as every device must agree on them.
int Scaled(float multiplier, float points) {
    return static_cast<int>(std::floor(multiplier * points));
}

// The grouping is part of the result: a float product rounds at each step, so multiplying in
// another order could change the floored score. With 1.5, 500 and 3 it takes 750 first, then 2250.
int Scaled(float multiplier, int perUnit, int units) {
    const float product = multiplier * static_cast<float>(perUnit);
    return static_cast<int>(std::floor(product * static_cast<float>(units)));
}

constexpr int kSeedChoicesVersion = 2;
/// More spare currency than any match room could leave: an opponent's reported count is held to it, so that the bonus
/// can neither overflow nor go below nothing.
constexpr int kMostSpareCurrency = 1'000'000;

} // namespace

PVPScore PVPScore::GetScore(int version, const ExpansionMessage& room,
                            const std::vector<std::vector<int64_t>>& relatedCellsIdGroups, uint64_t randomSeed,
                            int currency, const std::vector<int>& cellOptions, float multiplier) {
    PVPScore score;
    score.version = version;
    score.currency = currency;
    score.multiplier = multiplier;
    int choicePoints = 0;
    for (const auto& [id, cell] : Cells(room)) {
        if (!cell) {
            continue;
        }
        const int option = MatchCells::OptionAt(cellOptions, cell->id);
        const bool chosen = option >= 1;
        ++score.totalCells;
        if (MatchCells::IsRequired(*cell)) {
            ++score.numRequiredTotal;
            score.numCurrencySpendableOnRequired += cell->cost;
            score.numRequiredCompleted += chosen ? 1 : 0;
            score.numCurrencySpentOnRequired += chosen ? cell->cost : 0;
        } else {
            ++score.numOptionalTotal;
            score.numCurrencySpendableOnOptional += cell->cost;
            score.numOptionalCompleted += chosen ? 1 : 0;
            score.numCurrencySpentOnOptional += chosen ? cell->cost : 0;
        }
        // A chosen cell earns points even when the choice is wrong: three chosen cells with two
        // correct bring 200 + 200 + 100 = 500 before the multiplier.
        if (chosen) {
            choicePoints += CellHasCorrectOption(version, randomSeed, cell.Get(), cellOptions)
                                ? kScorePerCorrectDesignChoice
                                : kScorePerIncorrectDesignChoice;
        }
    }
    int groupPoints = 0;
    for (const std::vector<int64_t>& group : relatedCellsIdGroups) {
        // A group of no cells is not a group that the player completed.
        const bool allCorrect = !group.empty() && std::ranges::all_of(group, [&](int64_t cellId) {
            const Ptr<CellMessage> cell = App::Context()->GetCell(cellId);
            return CellHasCorrectOption(version, randomSeed, cell.Get(), cellOptions);
        });
        // The group's points come on top of those of its cells, so two correct cells that form a
        // group bring 2 * 200 + 320 = 720. One wrong cell loses the whole 320.
        groupPoints += allCorrect ? kScorePerCompleteAndCorrectMustHave : 0;
    }
    score.designChoices = choicePoints + groupPoints;
    return score;
}

bool PVPScore::CellHasCorrectOption(int version, uint64_t randomSeed, const CellMessage* cell,
                                    const std::vector<int>& cellOptions) {
    if (!cell || !Completed(*cell)) {
        return false;
    }
    const int option = MatchCells::OptionAt(cellOptions, cell->id);
    // Any preferred option counts as correct here, while CorrectOptionForCell names just the
    // first, so comparing with that one alone would reject the others.
    if (!cell->preferredOptions.empty()) {
        return std::ranges::find(cell->preferredOptions, option) != cell->preferredOptions.end();
    }
    return option == CorrectOptionForCell(version, randomSeed, cell);
}

int PVPScore::CorrectOptionForCell(int version, uint64_t randomSeed, const CellMessage* cell) {
    if (!cell) {
        return 0;
    }
    if (!cell->preferredOptions.empty()) {
        return cell->preferredOptions.front();
    }
    const int index = MatchCells::Index(cell->id);
    if (index < 0) {
        return 0;
    }
    // The older rule reads two bits per cell, giving 0 to 3. The remainder keeps the shift within
    // the 64-bit seed, so cells 1 and 33 share an answer.
    if (version < kSeedChoicesVersion) {
        return static_cast<int>((randomSeed >> (2 * (index % 32))) & 0x3);
    }
    // The newer rule reads four bits per cell, repeating after 16 cells, and always gives 1 to 3:
    // 0 to 4 become 1, 5 to 9 become 2, 10 to 14 become 3. For 7, 7 * 52 = 364, shifted to 1, plus
    // 1 is 2. The leftover 15 goes to 1.
    const int n = static_cast<int>((randomSeed >> (4 * (index % 16))) & 0xF);
    constexpr int kLastNibble = 15;
    return n == kLastNibble ? 1 : ((n * 52) >> 8) + 1;
}

float PVPScore::Multiplier() const {
    return std::max(multiplier, 1.f);
}

int PVPScore::RequiredScore() const {
    return Scaled(Multiplier(), kScorePerRequiredCurrency, numCurrencySpentOnRequired);
}

int PVPScore::OptionalScore() const {
    return Scaled(Multiplier(), kScorePerOptionalCurrency, numCurrencySpentOnOptional);
}

int PVPScore::DesignChoicesScore() const {
    return Scaled(Multiplier(), static_cast<float>(designChoices));
}

int PVPScore::CurrencyBonus() const {
    const int spare = std::clamp(currency, 0, kMostSpareCurrency);
    // Up to 50 spare units bring 50 points each; from version 2 on, each further unit brings 1.
    // With 60 spare and no multiplier that is 2500 + 10 = 2510.
    const int capped = std::min(kScorePerCurrency * spare, kScorePerCurrency * kMaxCurrencyForFullStarBonus);
    const int extra = version >= kSeedChoicesVersion
                          ? std::max(spare - kMaxCurrencyForFullStarBonus, 0) * kExtraCurrencyStarBonus
                          : 0;
    return Scaled(Multiplier(), static_cast<float>(capped + extra));
}

int PVPScore::TotalScore() const {
    return MeterScore() + CurrencyBonus();
}

int PVPScore::MeterScore() const {
    return RequiredScore() + OptionalScore() + DesignChoicesScore();
}

int PVPScore::PotentialScore() const {
    const float m = Multiplier();
    return Scaled(m, kScorePerOptionalCurrency, numCurrencySpendableOnOptional) +
           Scaled(m, kScorePerRequiredCurrency, numCurrencySpendableOnRequired) +
           Scaled(m, kScorePerCorrectDesignChoice, totalCells);
}

} // namespace velmora
