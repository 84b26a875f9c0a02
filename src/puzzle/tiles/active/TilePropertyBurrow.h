#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A molehill that a mole moves into. Once at home the mole heaps earth on the cells around, and only then can it be
/// hit: it leaves for the next free molehill, or is caught for the goal when none is left.
class TilePropertyBurrow : public TilePropertyWithMessage<TilePropertyBurrowMessage> {
public:
    static constexpr const char* IngredientImagePath = "puzzle/tiles/burrow/burrow_ui.png";
    static constexpr const char* kPrefab = "puzzle/tiles/burrow/burrow";
    static constexpr const char* kCritterPrefab = "puzzle/tiles/burrow/burrow_critter";

    TilePropertyBurrow() : TilePropertyWithMessage(TilePropertyType::Burrow) {}

    static std::string IngredientImage() { return IngredientImagePath; }

    /// How many critters its removal counts for the goal.
    int CollectionAmount = 0;

    BurrowState State() const { return message->state; }
    /// Plays the new state's clip; the same state again plays nothing.
    void SetState(BurrowState state);
    int Priority() const { return message->priority; }
    bool IsVulnerable() const { return State() == BurrowState::Reinforced; }
    bool IsInvincible() const { return !IsVulnerable(); }
    /// Throws std::out_of_range for a state that has no clip.
    void PlayAnimationForState();
    void SetupBurrowCritter();

    Ptr<RecipeItemMessage> RecipeItem() override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return State() == BurrowState::Destroyed; }
    int Hitpoints() const override { return IsVulnerable() ? 1 : 0; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override {
        return type != SpecialTileType::TypeDestroyer && IsVulnerable();
    }
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>& slot) const override;
    bool CanBeStackedWithSlotProperty(SlotPropertyType) const override { return true; }
    bool PrioritizedByFirework() const override { return IsVulnerable(); }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }

private:
    std::string TemplatePath() const override { return kPrefab; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<Animator> _critterAnimator;
};

} // namespace velmora
