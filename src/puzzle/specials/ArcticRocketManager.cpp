/*
 * Picks the cells that arctic rockets fly to, and steers those already in the air. Each cell gets
 * a score, which falls to zero when the hits on their way already suffice for it, and a carried
 * special adds up the scores of all it would reach. One of the best cells is then drawn at random.
 * Rockets register in one global list, which is read through a helper that first drops the dead
 * ones. The update turns a rocket when its goal item is covered, when its target has lost worth,
 * or on request when a better cell turns up.
 */
#include "puzzle/specials/ArcticRocketManager.h"

#include "config/game/DeveloperSettings.h"
#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/arctic/BoardAnimationArcticRocket.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/ArcticTargetScore.h"

namespace velmora {

namespace {

using Rocket = BoardAnimationArcticRocket;

/// In launch order. A level's rockets are destroyed with it, and then test false.
Global<std::vector<Ref<Rocket>>> liveRockets;

template <class... Args>
void Trace(std::string_view text, const Args&... args) {
    if (DeveloperSettings::DEBUG_ROCKET_SCORE()) {
        Log::Info(text, args...);
    }
}

// Erases from the shared vector on each call, so a caller must not hold an iterator into it across
// anything that calls this again.
const std::vector<Ref<Rocket>>& LiveRockets() {
    std::erase_if(*liveRockets, [](const Ref<Rocket>& rocket) { return !rocket || rocket->ShouldDestroy(); });
    return *liveRockets;
}

// The cells that a rocket with this cargo hits when it lands. Cargo without a case throws.
SlotList Reach(const Ref<Slot>& target, SpecialTileType carried) {
    const BoardController& controller = LevelBoardController();
    switch (carried) {
    case SpecialTileType::None: return {target};
    case SpecialTileType::RowBlaster: return controller.Board().SlotsInRow(target->Y, true);
    case SpecialTileType::ColumnBlaster: return controller.Board().SlotsInColumn(target->X, true);
    case SpecialTileType::Bomb: return controller.SlotsForArcticBomb(target->X, target->Y);
    default: throw std::out_of_range(Concat("carriedSpecialTileType: a rocket cannot carry ", carried));
    }
}

/// The worth of all that a carried special reaches, and one more when the target is the best cell of it.
template <class Score>
int ScoreOverReach(const Ref<Slot>& target, SpecialTileType carried, Score score) {
    if (carried == SpecialTileType::None) {
        return score(target);
    }
    int total = 0;
    int best = 0;
    int own = 0;
    for (const Ref<Slot>& slot : Reach(target, carried)) {
        const int value = score(slot);
        total += value;
        best = std::max(best, value);
        own = slot == target ? value : own;
    }
    // With scores of 3, 5 and 2 in reach, aiming at the 5 gives 11 and aiming at another gives 10.
    // Without the extra one, all cells of a row would tie for a RowBlaster.
    return total + (own == best ? 1 : 0);
}

/// The hits that each cell is about to take, from rockets in flight and from blasts.
std::unordered_map<Ref<Slot>, int> IncomingHits() {
    std::unordered_map<Ref<Slot>, int> hits;
    for (const Ref<Rocket>& rocket : LiveRockets()) {
        for (const Ref<Slot>& slot :
             rocket->TargetSlot ? Reach(rocket->TargetSlot, rocket->CarriedSpecialTileType) : SlotList()) {
            // A rocket with a RowBlaster adds a hit to each cell of the row, not just to its
            // target.
            ++hits[slot];
        }
    }
    for (const Ref<Slot>& slot : LevelState().DelayedDamageSlots.Slots()) {
        if (hits.contains(slot)) {
            ++hits[slot];
        }
    }
    return hits;
}

/// Counts the goal items that rockets in flight will collect.
class GoalTally {
public:
    /// Answers whether the rocket's item is covered with it.
    bool Add(const Rocket& rocket) {
        const Ptr<ITileProperty> tile = rocket.TargetSlot ? ExposedTile(rocket.TargetSlot) : nullptr;
        // Counts only an item that a single hit can collect: the goal must still want it, and the
        // tile may have no more than one hit point left.
        if (!tile || !_goal || _goal->RemainingForItem(tile->RecipeItem()) < 1 || tile->Hitpoints() > 1) {
            return false;
        }
        ++_counts[tile->RecipeItem()];
        return Covers(rocket.TargetSlot);
    }

    bool Covers(const Ref<Slot>& slot) const {
        // Entries are added only while _goal is set, so a map that is not empty means that _goal
        // can be used below.
        const Ptr<ITileProperty> tile = _counts.empty() ? nullptr : ExposedTile(slot);
        const Ptr<RecipeItemMessage> item = tile ? tile->RecipeItem() : nullptr;
        return item && _counts.contains(item) && _counts.at(item) >= _goal->RequiredForItem(item);
    }

private:
    static Ptr<ITileProperty> ExposedTile(const Ref<Slot>& slot) {
        return slot->PropertiesAffectedBySpecialTileType(SpecialTileType::Rocket).tileProperty;
    }

    Ptr<Goal> _goal = LevelGame().GetGoal();
    MessageMap<Ptr<RecipeItemMessage>, int> _counts;
};

void ReviewTarget(Rocket& rocket, bool isSurplus) {
    const std::string heading = rocket.TargetSlot->ToString();
    const int prior = rocket.TargetPriority;
    // The raw priority leaves out hits on their way. Otherwise this rocket's own hit could bring
    // the cell it is aimed at down to zero.
    const int current = ArcticRocketManager::RawPriorityForSlot(rocket.TargetSlot, rocket.ActivatingSlot->IsPainted(),
                                                                rocket.CarriedSpecialTileType);
    // A drop from 5 to 3 forces a new target. At an unchanged 5, a rocket that asked for
    // retargeting moves only if the search finds 6 or more.
    const bool mustRetarget = isSurplus || current < prior;
    if (mustRetarget) {
        Trace("need to retarget rocket headed towards {0} prior priority {1} current priority {2}", heading, prior,
              current);
    } else if (rocket.RetargetingRequested) {
        Trace("optional retargeting rocket headed towards {0} prior priority {1}", heading, current);
    } else {
        if (prior < current) {
            Trace("rocket priority increased for {0} prior priority {1} current priority {2}", heading, prior, current);
        }
        return;
    }

    // The search reads the TargetSlot of all live rockets, so this one gives up its target first.
    // Each path below must then set a new target or restore the old one.
    rocket.InvalidateCurrentTarget();
    const auto [slot, priority] =
        ArcticRocketManager::GetTargetSlot(rocket.ActivatingSlot, rocket.CarriedSpecialTileType);
    if (mustRetarget) {
        rocket.SetNewTarget(slot, priority);
    } else if (prior < priority) {
        Trace("optional retargeting rocket headed towards {0} prior priority {1} to {2} with priority {3}", heading,
              prior, slot->ToString(), priority);
        rocket.SetNewTarget(slot, priority);
    } else {
        Trace("keeping prior target");
        rocket.RestoreOldTarget();
    }
}

} // namespace

ArcticRocketManager::PriorityGrid ArcticRocketManager::TargetPriorities(bool isPainted,
                                                                        SpecialTileType carriedSpecialTileType) {
    const PuzzleBoard& board = LevelBoard();
    const auto cell = [](PriorityGrid& grid, const Ref<Slot>& slot) -> int& {
        return grid.at(static_cast<size_t>(slot->X)).at(static_cast<size_t>(slot->Y));
    };
    PriorityGrid single(static_cast<size_t>(board.Width()), std::vector<int>(static_cast<size_t>(board.Height())));
    PriorityGrid result = single;
    const auto incoming = IncomingHits();
    for (const Ref<Slot>& slot : board.VisibleSlots()) {
        // A cell with 2 rocket hit points and one hit coming keeps its score; with two coming it
        // is worth 0 to the next rocket.
        const bool isSpokenFor = incoming.contains(slot) && incoming.at(slot) >= slot->RocketHitpoints();
        cell(single, slot) = isSpokenFor ? 0 : ArcticTargetScore(slot, isPainted);
    }
    // Needs the finished single grid, since a carried special sums cells from all along a row or
    // column. Cells that are not visible count as 0 there.
    for (const Ref<Slot>& slot : board.AllSlots()) {
        cell(result, slot) =
            ScoreOverReach(slot, carriedSpecialTileType, [&](const Ref<Slot>& hit) { return cell(single, hit); });
    }
    return result;
}

int ArcticRocketManager::RawPriorityForSlot(const Ref<Slot>& slot, bool isPainted,
                                            SpecialTileType carriedSpecialTileType) {
    return ScoreOverReach(slot, carriedSpecialTileType,
                          [&](const Ref<Slot>& hit) { return ArcticTargetScore(hit, isPainted); });
}

ArcticRocketManager::Target ArcticRocketManager::GetTargetSlot(const Ref<Slot>& origin,
                                                               SpecialTileType carriedSpecialTileType) {
    GoalTally tally;
    for (const Ref<Rocket>& rocket : LiveRockets()) {
        tally.Add(*rocket);
    }
    const PriorityGrid grid = TargetPriorities(origin->IsPainted(), carriedSpecialTileType);
    SlotList candidates;
    int best = 0;
    for (const Ref<Slot>& slot : LevelBoard().AllSlots()) {
        const int priority = grid[static_cast<size_t>(slot->X)][static_cast<size_t>(slot->Y)];
        // Covered cells are skipped before they can raise best. Priorities of 2, 5, 5 and 3 leave
        // the two fives: the first 5 clears out the 2, and the 3 falls below best.
        if (priority < best || tally.Covers(slot)) {
            continue;
        }
        if (priority > best) {
            candidates.clear();
            best = priority;
        }
        candidates.push_back(slot);
    }
    // Without a candidate the rocket is given its own starting cell, at priority 0.
    if (candidates.empty()) {
        return {origin, 0};
    }
    const Ref<Slot> target = RandomElement(candidates);
    Trace("found {0} slot{1} with priority {2}, selected {3}", static_cast<int>(candidates.size()),
          candidates.size() > 1 ? "s" : "", best, target->ToString());
    return {target, best};
}

void ArcticRocketManager::AddRocket(const Ref<Rocket>& rocket) {
    liveRockets->push_back(rocket);
}

bool ArcticRocketManager::HasLiveRockets() {
    return !LiveRockets().empty();
}

bool ArcticRocketManager::IsRocketTarget(const Ref<Slot>& slot) {
    // Compares only the cells aimed at, not those that a carried special would also reach.
    return std::ranges::any_of(LiveRockets(), [&](const Ref<Rocket>& rocket) { return rocket->TargetSlot == slot; });
}

bool ArcticRocketManager::UpdateLiveRockets() {
    if (!HasLiveRockets()) {
        return false;
    }
    GoalTally tally;
    // Goes over a copy, because ReviewTarget searches for targets and the search prunes the shared
    // list.
    for (const Ref<Rocket>& rocket : std::vector(LiveRockets())) {
        // A rocket that can no longer turn is counted too, so that those launched after it allow
        // for what it will collect.
        const bool isSurplus = tally.Add(*rocket);
        if (rocket->CanUpdateTarget) {
            ReviewTarget(*rocket, isSurplus);
        }
    }
    return true;
}

} // namespace velmora
