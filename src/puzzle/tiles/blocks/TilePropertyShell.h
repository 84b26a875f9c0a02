/*
 * Describes a shell whose only lasting state is the number of hits left in its message. Hit
 * points, removal and the animator all read that number, so there is no second counter to keep in
 * step.
 */
#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A movable shell of two hits: the first must land on its own slot, the second may come from a match beside it.
class TilePropertyShell : public TilePropertyWithMessage<TilePropertyShellMessage> {
public:
    // These values are the hits left as well as names for states, since DecrementCount goes down
    // by one. They can't be renumbered freely.
    static constexpr int kWhole = 2;
    static constexpr int kCracked = 1;

    TilePropertyShell() : TilePropertyWithMessage(TilePropertyType::Shell) {}

    static std::string IngredientImage();

    int State() const { return message->state; }
    void DecrementCount(const Ref<Slot>& slot, float delay);
    void UpdateAnimator();
    void TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay);

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    bool CanBeRemoved() const override { return State() == 0; }
    int Hitpoints() const override { return State(); }
    bool CanBeSwapped() const override { return true; }
    bool PrioritizedByFirework() const override { return true; }
    // Covers the last hit only. The effect for an earlier hit is spawned in
    // TriggerUpdateAfterDelay.
    std::vector<std::string> RemovalParticles() const override { return {"puzzle/particles_new/pfx_prefabs/Shell1"}; }
    Ref<Animator> HintAnimator() const override { return nullptr; }
    void OnFadeInComplete() override { UpdateAnimator(); }
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;

private:
    std::string TemplatePath() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    // Set when the view loads, so each use tests it first.
    Ref<Animator> _animator;
};

} // namespace velmora
