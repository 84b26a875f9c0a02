#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A switch that one hit turns on. The firework pads fire once every control on the board is on; the controls turn
/// off again at the start of the next turn.
class TilePropertyControl : public TilePropertyWithMessage<TilePropertyControlMessage> {
public:
    TilePropertyControl() : TilePropertyWithMessage(TilePropertyType::Control) {}

    int maxState = 1;

    bool IsOn() const { return message->state >= maxState; }
    void Reset();
    /// Switches on; the look follows after the delay, on the caller.
    void NextState(const Ref<Component>& caller, float delay);
    void TriggerUpdate() { UpdateAnimationForState(); }
    void TriggerUpdateAfterDelay(const Ref<Component>& host, float delay);
    void UpdateAnimationForState();

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return false; }
    int Hitpoints() const override { return maxState - message->state; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override {
        return type != SpecialTileType::TypeDestroyer && !IsOn();
    }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return !IsOn(); }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return !IsOn(); }
    bool AffectedByBurrow() const override { return true; }
    bool PrioritizedByFirework() const override { return !IsOn(); }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    Ptr<RecipeItemMessage> RecipeItem() override { return nullptr; }

private:
    std::string TemplatePath() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<Animator> _animator;
};

} // namespace velmora
