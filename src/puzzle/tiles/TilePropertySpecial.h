#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class SpecialTile;
class WorldText;

/// A power-up standing on the board. What it does when it fires is its `specialTile`, chosen by type and ruleset.
class TilePropertySpecial : public TilePropertyWithMessage<TilePropertySpecialMessage> {
public:
    static constexpr const char* kArcticSuperRainbowTilePath = "puzzle/game_pieces/arctic/super_rainbow/super_rainbow";

    /// Present once the kind is set up. A rotating blaster replaces it at every turn.
    Ptr<SpecialTile> specialTile;
    /// The tile whose delayed blasts spare this special.
    Ref<Tile> ImmuneToSpecialTile;

    TilePropertySpecial() : TilePropertyWithMessage(TilePropertyType::Special) {}

    /// A kind ready for Tile::SetProperty.
    static Ptr<TilePropertySpecial> Create(SpecialTileType type, TileColor color = TileColor::None);
    /// The template outside the Collapse family. Like the other paths, empty where there is none.
    static std::string FileName(TileColor color, SpecialTileType specialTileType);
    static std::string RocketTiles(TileColor color);
    /// What lies over a plain piece to mark it as a blaster or a bomb.
    static std::string OverlayPath(SpecialTileType type);
    static std::string IngredientImage(SpecialTileType tileType);
    static std::string IngredientImage(const RecipeItemMessage& item);

    SpecialTileType SpecialType() const { return message->specialType; }
    /// Changes the stored colour, not the look.
    void SetColor(TileColor color) { message->color = color; }
    int Count() const { return message->count; }
    void SetCount(int count);

    /// A staged bomb fires at stage 0 and leaves the board at stage 2.
    bool HasStages() const;
    int Stage() const;
    void SetStage(int stage);
    bool ReadyToBeCollected() const;

    Ref<MeshRenderer> GetRenderer();
    void SetOverlayVisible(bool visible);
    void SetViewActive(bool active);
    void RotateBlaster();
    void TriggerPreGameEnterAnimation();
    void UpdateAvalancheComboGlow(const Ref<Slot>& slot);

    /// Throws std::out_of_range for a type that the ruleset does not have.
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return true; }

    TileColor GetColor() const override;
    void SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) override;

    bool CanBeSwapped() const override { return true; }
    bool CanMatchWith(const Ptr<Tile>& t) const override;
    bool Reshufflable() const override;
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return true; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool CanBeStackedWithSlotProperty(SlotPropertyType) const override { return true; }
    bool AffectedByPinata() const override;
    bool AffectedByBurrow() const override;
    bool AffectedBySplitter() const override { return AffectedByPinata(); }
    bool AffectedBySpreadable() const override;
    bool AffectedByColorChanger() const override;
    bool AffectUnderlyingSlotOnMatch() const override { return SpecialType() != SpecialTileType::Firework; }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    bool IsColorless() const;
    void SetupCollapseView(const Ptr<Tile>& parent, const Ref<GameObject>& loaded);
    void DressCollapseRainbow(const Ref<GameObject>& loaded);
    void SetupOverlay(const Ref<GameObject>& loaded);
    void RefreshCountLabel();

    Ref<MeshRenderer> _renderer;
    Ref<WorldText> _countText;
    Ref<GameObject> _overlay;
    bool _overlayVisible = true;
    bool _skipNextRotation = false;
    Ref<GameObject> _avalancheComboGlowParticle;
};

} // namespace velmora
