/*
 * Declares one shared procedure for boosts that act at the start of a game, and the small classes
 * that vary it. The base class chooses cells, offers pictures and screen points for them, and
 * spends the item once the specials are placed. Subclasses only answer its hooks: which cells come
 * first, how they are ordered, how many are wanted, what is shown and what is placed. The list of
 * chosen cells links these steps, so a target index means the same cell in each of them.
 */
#pragma once

#include "puzzle/boosts/Boost.h"

namespace velmora {

/// A pre-game boost that turns cells chosen by the level's seed into specials when the board first settles. All staged
/// boosts reserve their cells before any of them places, so no two choose the same cell.
class RandomBoost : public Boost, public PreGameBoost {
public:
    // The item must not be null for the boosts that read its id to find their count, and
    // AttemptToUse reads it as well.
    explicit RandomBoost(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::GameStart) {}

    // Returns true only when the full Count was found and marked. A repeated call discards the
    // earlier list and chooses afresh.
    bool InitializeTargets() override;
    // Chooses the cells itself if nobody has done so, then places on all of them.
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
    std::vector<Ptr<Sprite>> Images() override;
    std::vector<Vec3> TargetScreenPoints() override;

    /// Absent until targets were chosen; then the chosen cells, possibly none.
    const std::optional<SlotList>& TargetSlots() const { return _targetSlots; }

protected:
    // The two seeded shuffles can serve any Count. The two picks give a single cell at most, the
    // first by the level's seed and the second without it.
    enum class Ordering { TieredSeeded, SingleSeeded, ReseededPick, UnseededPick };
    // Says which cells go first. Only TieredSeeded uses the preferred tier, so a boost with
    // another ordering should leave these flags off, or preferred cells would be lost to it.
    struct Tiers {
        bool gardenRecipe = false;
        bool arctic = false;
        bool avalanche = false;
        /// Recipe pieces first, in any ruleset; the ordinary tier then holds every candidate.
        bool recipePieces = false;
    };

    // The bonus type a cell is tested against. It can differ from the boost's own type when a
    // boost borrows another's cell rules.
    virtual BonusType TestType() const { return GetBonusType(); }
    virtual Tiers TierRules() const { return {}; }
    virtual Ordering Order() const { return Ordering::TieredSeeded; }
    // The exact number of cells wanted, not an upper limit: fewer candidates mean no targets.
    virtual int Count() const { return 1; }
    // Takes a target index, not a cell, and may be asked before anything is placed.
    virtual std::string ImageFor(size_t target) const = 0;
    /// Places the special on one target.
    virtual void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) = 0;
    // When false, the boost is used and spent even if no cell could be chosen.
    virtual bool NeedsTargets() const { return true; }
    // Called after each cell is added to the list and marked.
    virtual void OnTargetTaken() {}
    // Called once per successful use, ahead of the first Place.
    virtual void BeforePlacing() {}

    // Cells are kept in the order they were taken, and data held per target follows the same
    // order.
    std::optional<SlotList> _targetSlots;
};

class BoostRandomBlasters : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    // Arctic and Avalanche steer blasters away from the suggested special; Garden steers them
    // towards recipe pieces.
    Tiers TierRules() const override { return {.gardenRecipe = true, .arctic = true, .avalanche = true}; }
    int Count() const override;
    std::string ImageFor(size_t target) const override;
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
    void OnTargetTaken() override;
    // Overridden only to clear the directions before the base class chooses; both callers in the
    // base reach it through the virtual call.
    bool InitializeTargets() override;

private:
    // One entry per target, at the same index as the cell.
    std::vector<SpecialTileType> _blasterTypes;
};

class BoostRandomBombs : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    Tiers TierRules() const override { return {.gardenRecipe = true, .arctic = true, .avalanche = true}; }
    int Count() const override;
    std::string ImageFor(size_t target) const override;
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

/// Rainbows.
class BoostRandomTypeDestroyer : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    // Garden is left out, so there all cells are equal and the rainbow may land on any candidate.
    Tiers TierRules() const override { return {.arctic = true, .avalanche = true}; }
    int Count() const override;
    std::string ImageFor(size_t target) const override;
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

class BoostRandomRocket : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    Tiers TierRules() const override { return {.arctic = true}; }
    std::string ImageFor(size_t target) const override;
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

class BoostRandomJumbos : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    // Recipe pieces come first in every ruleset, and other pieces fill up the count when there are
    // too few.
    Tiers TierRules() const override { return {.recipePieces = true}; }
    int Count() const override;
    std::string ImageFor(size_t target) const override;
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

class BoostRandomCrossBlasters : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    Ordering Order() const override { return Ordering::SingleSeeded; }
    int Count() const override;
    std::string ImageFor(size_t) const override { return "puzzle/slots/special_slot/special_cross_with_arrows"; }
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

class BoostRandomSmallBombs : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    Ordering Order() const override { return Ordering::SingleSeeded; }
    int Count() const override;
    std::string ImageFor(size_t) const override { return "puzzle/game_pieces/blocks/block0_bomb_small_texture"; }
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

class BoostRandomLargeBomb : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    // Relies on the default Count of 1, as this ordering yields a single cell.
    Ordering Order() const override { return Ordering::ReseededPick; }
    std::string ImageFor(size_t) const override { return "puzzle/game_pieces/blocks/block0_bomb_large_texture"; }
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
};

/// A rocket, and double-shot rockets for the rest of the level.
class BoostDoubleShotRockets : public RandomBoost {
public:
    using RandomBoost::RandomBoost;

protected:
    // Cells are tested as if for a rainbow boost.
    BonusType TestType() const override { return BonusType::RandomTypeDestroyer; }
    Ordering Order() const override { return Ordering::UnseededPick; }
    std::string ImageFor(size_t target) const override;
    void Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) override;
    // The double-shot effect does not depend on a cell, so the boost still works when no rocket
    // can be placed.
    bool NeedsTargets() const override { return false; }
    void BeforePlacing() override;
};

} // namespace velmora
