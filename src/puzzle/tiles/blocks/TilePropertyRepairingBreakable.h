#pragma once

#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class ParticleSystem;

/// A block that two hits break. A damaged one mends itself when the board settles after a move that left it alone.
class TilePropertyRepairingBreakable : public TilePropertyBase {
public:
    enum class StateEnum { Undamaged = 0, Damaged = 1, Destroyed = 2 };

    static const AssetTable DefaultAssetPaths;
    static const AssetTable CollapseAssetPaths;

    TilePropertyRepairingBreakable() : TilePropertyBase(TilePropertyType::RepairingBreakable) {}

    static const AssetTable& AssetPaths();
    static std::string IngredientImage() { return AssetPath(AssetPaths(), "IngredientImage"); }

    StateEnum State() const { return static_cast<StateEnum>(_message->state); }
    bool IsUndamaged() const { return State() == StateEnum::Undamaged; }
    bool IsDamaged() const { return State() == StateEnum::Damaged; }
    void DamageTile(const Ref<TileBehaviour>& caller, float delay);
    void RepairTile();
    void TriggerAudio();
    void UpdateVisuals();
    void TriggerUpdate();
    void TriggerUpdateAfterDelay(const Ref<TileBehaviour>& caller, float delay);

    /// Keeps the message itself, so that the saved level sees every change.
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    Ptr<ProtobufMessage> MessageCopy() const override { return CopyOf(_message); }
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) override;
    bool CanBeRemoved() const override { return State() == StateEnum::Destroyed; }
    int Hitpoints() const override { return IsUndamaged() ? 2 : 1; }
    bool CanFall() const override;
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override { return {AssetPath(AssetPaths(), "RemovalParticle")}; }
    Ref<Animator> HintAnimator() const override { return nullptr; }
    void OnFadeInComplete() override { UpdateVisuals(); }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override { return AssetPath(AssetPaths(), "Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    /// Logs a state that the kind does not know, and answers false for it.
    bool HasKnownState() const;

    Ptr<TilePropertyRepairingBreakableMessage> _message = New<TilePropertyRepairingBreakableMessage>();
    Ref<MeshRenderer> _renderer;
    Ref<GameObject> _steam;
    Ref<Animator> _animator;
};

} // namespace velmora
