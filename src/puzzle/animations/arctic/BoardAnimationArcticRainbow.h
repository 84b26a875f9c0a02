#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/arctic/SlotHolds.h"

namespace velmora {

class Animator;
class AudioNode;
class Material;
class MeshRenderer;

/// The whole work of a rainbow in the Arctic ruleset: it shoots at each tile of its colours in turn. The tiles are
/// destroyed or, when it carries a special, become that special and then go off.
class BoardAnimationArcticRainbow : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationArcticRainbow, BoardAnimationBasic)

public:
    /// The carried type and the second colour may be None. The swap direction is zero without a swap.
    static Ref<BoardAnimationArcticRainbow> Create(const Ref<Slot>& originSlot, SpecialTileType carriedSpecialTileType,
                                                   TileColor color, TileColor color2, IntVector2 swapDirection,
                                                   bool reverseSwap);
    /// The colours that running rainbows are shooting at.
    static std::set<TileColor> ActiveTargetColors();

private:
    Routine Run() override;
    void OnDestroy() override;
    bool IsCarrying() const { return _carriedSpecialTileType != SpecialTileType::None; }
    void ShowCarried(SpecialTileType type) const;
    Routine WaitForCue();
    void StopLoopSound();

    Ref<Slot> PickNextTarget(TileColor color) const;
    Routine ZapColor(TileColor color);
    void ZapTarget(const Ref<Slot>& slot, TileColor color);
    Routine ShowZap(Ref<Slot> slot, TileColor trailColor, std::string effect);

    Ptr<Tile> PlaceStandIn(const Ptr<TileMessage>& message);
    Routine HandleImpacts();
    Routine SetOffSpecials();

    /// For the clips.
    void ChangeColor();
    void StartShooting() { _startShooting = true; }
    void PlayParticle(const std::string& path);

    Ref<Animator> _animator;
    Ref<MeshRenderer> _meshRenderer;
    /// By the colour's value.
    std::vector<Ptr<Material>> _colorMaterials;
    Ptr<Material> _bombMaterial;
    Ptr<Material> _blasterMaterial;
    Ptr<Material> _rocketMaterial;
    Ref<GameObject> _bombObject;
    Ref<GameObject> _columnBlasterObject;
    Ref<GameObject> _rowBlasterObject;
    Ref<GameObject> _rocketObject;

    Ref<Slot> _originSlot;
    SpecialTileType _carriedSpecialTileType = SpecialTileType::None;
    TileColor _targetColor = TileColor::None;
    TileColor _targetColor2 = TileColor::None;
    bool _isSuper = false;
    bool _startShooting = false;
    /// In the order shot at, the origin first.
    SlotList _destinationSlots;
    std::vector<Ptr<Tile>> _disallowedTiles;
    SlotHolds _holds;
    Ref<AudioNode> _loopSound;
};

} // namespace velmora
