/*
 * Hands out level definitions and answers questions about the player's progress, contest tiers and
 * prices. A puzzle is parsed from its content bytes on first request and kept in _puzzles, so
 * later requests for that id share one object whose per-request values are written again each
 * time. GetPuzzle adds the career's own marks and may answer a recoloured copy instead. ResetCache
 * must run when the content changes, or old definitions stay in use.
 */
#include "game/levels/PuzzleManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "game/levels/CareerLevelColours.h"
#include "game/levels/PuzzleColorReplacer.h"
#include "game/levels/PuzzleItems.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"
#include "rewards/Rewards.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr int kStarsOfWonLevel = 3;
/// The first contest level of each tier after the first.
constexpr std::array kLevelTierThresholds{10, 15, 20, 25};
constexpr std::array kTierResourceMultipliers{1.0f, 0.9f, 0.8f, 0.7f};

Global<PuzzleManager> instance;

// Counts the thresholds at or below the level: 9 gives 0, 10 and 14 give 1, 24 gives 3, and 25 or
// more gives 4, which is past the last tier.
size_t TierOf(int contestLevel) {
    return std::ranges::upper_bound(kLevelTierThresholds, contestLevel) - kLevelTierThresholds.begin();
}

} // namespace

PuzzleManager& PuzzleManager::Instance() {
    return *instance;
}

Ptr<PuzzleMessage> PuzzleManager::GetPuzzle() {
    const Ptr<PuzzleMessage> puzzle = GetPuzzleForCurrentLevel();
    if (!puzzle) {
        return nullptr;
    }
    // Both values are set before any recolouring, so a recoloured copy carries them too.
    puzzle->lteID = 0;
    puzzle->level = PlayerLevel();
    // The first wanted colour that leads to a copy ends the search, so at most one colour is
    // replaced; a colour the level already has answers null and the next is tried.
    for (const int colour : CareerLevelColours::Wanted()) {
        if (Ptr<PuzzleMessage> recolored = PuzzleColorReplacer::EnsureColor(*puzzle, TileColor(colour))) {
            Log::Info("Puzzle: {0} Replacing Color", DisplayLevel(*puzzle));
            return recolored;
        }
    }
    return puzzle;
}

Ptr<PuzzleMessage> PuzzleManager::GetPuzzleByPuzzleId(int id, int puzzleScheduleId, int puzzleSetId,
                                                      int indexInPuzzleSet) {
    // Parsing and FixDeserialization happen once per id, until ResetCache.
    if (!_puzzles.contains(id)) {
        if (!PuzzleExists(id)) {
            const std::string error = Concat("Unable to find puzzle id ", id);
            Log::Error(error);
            Breadcrumbs::ReportError(error);
            return nullptr;
        }
        const auto parsed = ProtobufMessage::Deserialize<PuzzleMessage>(App::Context()->puzzleBytes.at(id));
        parsed->FixDeserialization();
        _puzzles[id] = parsed;
    }
    const Ptr<PuzzleMessage> puzzle = _puzzles[id];
    // The cached object still holds what its last use left, so it is cleared before this request's
    // ids go in. A second request for the same id overwrites the ids seen through a pointer handed
    // out earlier.
    puzzle->ResetTransientValues();
    puzzle->SetPuzzleScheduleId(puzzleScheduleId);
    puzzle->SetPuzzleSetId(puzzleSetId);
    puzzle->SetIndexInPuzzleSet(indexInPuzzleSet);
    Log::Info("Loading Puzzle {0}, Schedule ID: {1}, Set ID: {2}, Index in Set: {3}, Ruleset: {4}, Revision: {5}", id,
              puzzleScheduleId, puzzleSetId, indexInPuzzleSet, puzzle->ruleset, puzzle->revision);
    Breadcrumbs::AddMetadata("user", "Puzzle ID", id);
    Breadcrumbs::AddMetadata("user", "Puzzle Schedule ID", puzzleScheduleId);
    Breadcrumbs::AddMetadata("user", "Puzzle Set ID", puzzleSetId);
    Breadcrumbs::AddMetadata("user", "Puzzle Index in Set", indexInPuzzleSet);
    Breadcrumbs::AddMetadata("user", "Puzzle Ruleset", puzzle->ruleset);
    Breadcrumbs::AddMetadata("user", "Puzzle Revision", puzzle->revision);
    return puzzle;
}

bool PuzzleManager::PuzzleIdMeetsMinVersion(int puzzleId) {
    const auto& minimums = App::Context()->puzzleMinVersions;
    // A puzzle without a minimum passes, and so does one whose minimum equals the running version.
    return !minimums.contains(puzzleId) || GameState::CompareVersion(minimums.at(puzzleId), GameState::Version()) <= 0;
}

bool PuzzleManager::PuzzleExists(int id) const {
    return App::Context()->puzzleBytes.contains(id);
}

bool PuzzleManager::IsUnlocked(int level) const {
    return PlayerLevel() >= level;
}

int PuzzleManager::GetStars(int level) const {
    // Levels below the player's count as won with full stars: at level 12, level 11 has 3 stars
    // and level 12 has none.
    return level < PlayerLevel() ? kStarsOfWonLevel : 0;
}

std::pair<int, int> PuzzleManager::PuzzleScheduleInfoForContestLevel(int contestLevel,
                                                                     const std::vector<int>& puzzleScheduleIds,
                                                                     const std::vector<int>& puzzleSetIds) {
    const size_t tier = TierOf(contestLevel);
    // Without this check, a fifth entry in both lists would be answered for level 25 and up. Level
    // 12 is tier 1 and takes the second entry of each list.
    if (tier == kLevelTierThresholds.size()) {
        throw std::out_of_range("contestLevel");
    }
    return {puzzleScheduleIds.at(tier), puzzleSetIds.at(tier)};
}

float PuzzleManager::ResourceMultiplierForContestLevel(int contestLevel) {
    // Level 17 is tier 2 and gets 0.8; from 25 on the index is 4, and at() throws.
    return kTierResourceMultipliers.at(TierOf(contestLevel));
}

void PuzzleManager::ResetCache() {
    _puzzles.clear();
    ClearInfiniteItemInfo();
}

int PuzzleManager::FavorCost(const PuzzleItemMessage& item) const {
    // The qualified name reaches the free function; unqualified, it would find this member and
    // call itself without end.
    return velmora::FavorCost(item);
}

int PuzzleManager::OriginalFavorCost(const PuzzleItemMessage& item) const {
    return velmora::OriginalFavorCost(item);
}

/// The board's own rewards, such as a boost tutorial's, rebuild the room when they bring furniture.
void PuzzleManager::Award(const Ptr<RewardItemMessage>& item, const std::string& category) {
    AwardUser(item, category, true);
}

// The lambda fetches the manager only when the flow is asked for, not while it is being
// registered.
CONTRIBUTE(LevelFlows, 100, "level manager", {.instance = []() -> LevelFlow& { return PuzzleManager::Instance(); }});

} // namespace velmora
