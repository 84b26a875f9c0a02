#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/arctic/SlotHolds.h"
#include "puzzle/board/Tile.h"

namespace velmora {

class Animator;
class AudioNode;

/// The whole work of a rainbow in the Avalanche ruleset: it spins and shoots at each tile of its colours in turn. The
/// tiles are destroyed or, when it carries a special, become that special and then go off in the order of the board.
class BoardAnimationAvalancheRainbow : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationAvalancheRainbow, BoardAnimationBasic)

public:
    /// Seconds between two shots, and of one shot's flight.
    static constexpr float kZapSpacing = 1.f / 12;
    static constexpr float kZapFlight = 1.f / 12;

    /// The carried type and the second colour may be None.
    static Ref<BoardAnimationAvalancheRainbow>
    Create(const Ref<Slot>& originSlot, SpecialTileType carriedSpecialTileType, TileColor color, TileColor color2);
    /// The colours that running rainbows are shooting at.
    static std::set<TileColor> ActiveTargetColors();

    /// For the clip.
    void StartShooting() { _startShooting = true; }
    void TriggerEndPfx();

private:
    Routine Run() override;
    void OnDestroy() override;

    void Dress();
    void StartLoops();
    void StopLoops();
    std::string SoundPath(const char* ending) const;

    Ref<Slot> PickNextTarget(TileColor color) const;
    Routine ZapColor(TileColor color);
    void ZapTarget(const Ref<Slot>& slot, TileColor color);
    Routine ShowZap(Ref<Slot> slot, TileColor color);

    Routine HandleImpacts();
    Routine SetOffSpecials();
    Routine WaitForQueueAndSpindown();

    Ref<Animator> _animator;
    /// Sixtieths of a second from a hit to the tile's destruction.
    int _destructionDelayTicks = 45;

    Ref<Slot> _originSlot;
    SpecialTileType _carriedSpecialTileType = SpecialTileType::None;
    TileColor _targetColor = TileColor::None;
    TileColor _targetColor2 = TileColor::None;
    bool _isSuper = false;
    /// In the order shot at, the origin first.
    SlotList _destinationSlots;
    SlotHolds _holds;
    std::vector<Ptr<Tile>> _disallowedTiles;
    Ref<GameObject> _spinParticle;
    Ref<AudioNode> _spin;
    std::vector<Ref<AudioNode>> _loops;
    bool _startShooting = false;
    bool _spindownCompleted = false;
};

} // namespace velmora
