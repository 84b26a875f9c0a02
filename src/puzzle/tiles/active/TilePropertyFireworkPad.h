#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class BoardAnimationDelayedAction;
class SpecialTile;

NAMED_ENUM(FireworkPadState, Fired, Ready, Armed);

/// A pad that launches a firework once all the controls on the board are on. It is never hit and never moves.
class TilePropertyFireworkPad : public TilePropertyFixture<TilePropertyBase> {
public:
    TilePropertyFireworkPad() : TilePropertyFixture(TilePropertyType::FireworkPad) {}

    bool IsReady() const { return _state == FireworkPadState::Ready; }
    FireworkPadState State() const { return _state; }
    /// Plays the launch, which holds the board until the firework is away.
    void Fire();
    /// Called by the launch animation.
    void Launch(const Ref<Slot>& slot);
    void Reset();
    void TriggerUpdate() { UpdateAnimationForState(); }
    void UpdateAnimationForState();

    /// Makes the firework; the pad has no settings of its own.
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    Ptr<RecipeItemMessage> RecipeItem() override { return nullptr; }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return "TilePropertyFireworkPad"; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ref<Animator> FindAnimator();

    Ptr<SpecialTile> _specialTile;
    FireworkPadState _state = FireworkPadState::Fired;
    Ref<BoardAnimationDelayedAction> _fireAnimation;
    Ref<Animator> _animator;
};

} // namespace velmora
