#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

/// The colours that an Arctic or Avalanche rainbow shoots at. Only the super rainbow has a second.
struct RainbowTargets {
    TileColor first = TileColor::None;
    TileColor second = TileColor::None;

    /// Keeps the rainbow's own colour, if it has one. None when running rainbows have taken every colour.
    static std::optional<RainbowTargets> Choose(PuzzleBoard& board, TileColor ownColor);
};

/// Clears every tile of one colour.
class SpecialTileTypeDestroyer : public SpecialTile {
public:
    /// Seconds that a shooting rainbow may take.
    static constexpr float kTimeout = 40;

    SpecialTileType Type() const override { return SpecialTileType::TypeDestroyer; }
    bool AffectedBySpecialTile(SpecialTileType other) const override;
    bool TapToActivate(BoardController& controller) const override;
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

    static void ApplyArctic(const Ref<Slot>& slot, BoardController& controller);
    static void ApplyAvalanche(const Ref<Slot>& slot, TileColor ownColor, BoardController& controller,
                               SpecialTileType carriedType = SpecialTileType::None);
};

/// Repaints every tile of one colour.
class SpecialTileTypePainter : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::TypePainter; }
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

    /// Gives the slot's tile the colour when a painter's trail arrives, and keeps its next match from making a special.
    static void Repaint(const Ref<Slot>& slot, TileColor color);
    /// Sends a trail to each slot, and repaints it in the painter's colour.
    static void PaintAll(const Ref<Slot>& painter, const SlotList& slots);
};

} // namespace velmora
