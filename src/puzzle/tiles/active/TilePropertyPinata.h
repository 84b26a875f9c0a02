#pragma once

#include "engine/core/Signal.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A garden basket that fills a little with each hit. Once full it tips its pieces out over the board, coloured
/// pieces of its colour or plastic blocks, and starts again empty. It is never removed.
class TilePropertyPinata : public TilePropertyWithMessage<TilePropertyPinataMessage> {
public:
    TilePropertyPinata() : TilePropertyWithMessage(TilePropertyType::Pinata) {}

    /// Raised, and then emptied, when the pieces of a burst start to fly.
    Signal<> StartPieceFlyCallback;

    /// The callbacks of the coming burst; the pinata keeps none of them.
    Signal<> TakeStartPieceFly() { return std::exchange(StartPieceFlyCallback, {}); }

    TileColor GetColor() const override { return message->color; }
    TilePropertyType ScatterType() const { return static_cast<TilePropertyType>(message->type); }
    int ExplodingStage() const;
    int MaxStage() const { return ExplodingStage() - 1; }
    bool InExplodingStage() const { return message->stage >= ExplodingStage(); }
    int PiecesToScatter() const;
    int RocketTargetPriority() const;
    /// Throws std::out_of_range for a kind that it cannot scatter.
    std::string PieceMaterial() const;
    void TriggerExplosionAnimation();
    void TransitonToEmpty();
    void EvolveStage(const Ref<Component>& caller, float delay);
    void UpdateAnimator(bool immediate);
    void TriggerUpdate();
    void PlayParticleForUpdate();

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return false; }
    int Hitpoints() const override { return 5; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    Ptr<RecipeItemMessage> RecipeItem() override { return nullptr; }
    void OnFadeInComplete() override { UpdateAnimator(true); }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<Slot> _slot;
    int _pendingPlasticScatterCount = 0;
    Ref<Animator> _animator;
    Ref<MeshRenderer> _renderer;
};

} // namespace velmora
