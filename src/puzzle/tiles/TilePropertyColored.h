#pragma once

#include "puzzle/tiles/IJumpAnimationTarget.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class Material;
class WorldText;

/// The special that tapping a block's group would make, as shown on the block.
NAMED_ENUM(CollapseSymbol, None, Blaster, Bomb, TypeDestroyer, CrossBlaster, Rocket, SmallBomb, LargeBomb);

/// The ordinary piece. In the Candy family it also carries a count, and may be a jumbo that explodes when removed.
class TilePropertyColored : public TilePropertyWithMessage<TilePropertyColoredMessage>, public IJumpAnimationTarget {
public:
    static constexpr const char* GAMEOBJECT_NAME = "Tile Property Colored";

    TilePropertyColored() : TilePropertyWithMessage(TilePropertyType::Colored) {}

    static Ptr<Material> MaterialForColor(TileColor color, bool isFat = false);
    static std::string RemovalParticlePathForColor(TileColor color);
    /// The template of the rulesets that have one a colour. Like the pictures, empty where there is none.
    static std::string NormalTiles(TileColor color);
    static std::string IngredientImage(TileColor color);
    static std::string JumboIngredientImage(TileColor color);
    static std::string IngredientImage(const RecipeItemMessage& item);
    static bool IsJumbo(const Ptr<ITileProperty>& property);

    int Count() const { return message->count; }
    void SetCount(int count);
    /// After a change of colour: a piece of a goal colour counts at least once, any other not at all.
    void MatchCountToGoal();
    /// Call before changing the count, so that a label that first appears plays its entrance.
    void SnapshotTileCount() { _needTextEnterAnimation = Count() == 1; }
    bool Jumbo() const { return message->jumbo; }
    void SetJumbo(bool jumbo);
    bool IsTrapped() const { return _isTrapped; }
    void SetIsTrapped(bool isTrapped);
    CollapseSymbol GetCollapseSymbol() const { return _collapseSymbol; }
    void SetCollapseSymbol(CollapseSymbol symbol);

    Ref<MeshRenderer> GetRenderer() const { return _renderer; }
    Ref<MeshRenderer> BackRenderer() const { return _backRenderer; }
    Ref<WorldText> CountText() const { return Jumbo() ? _fatCountText : _countText; }

    void PlayPlusHitAnimation(const Ptr<Tile>& t, float delay);
    void ApplyJumboExplosion(const Ref<Slot>& slot, const Ptr<Match>& triggeringMatch);
    void SetJumpAnimation(const Ref<BoardAnimationJump>& animation) override;

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;
    void OnFadeInComplete() override { RefreshCountLabel(); }
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    std::vector<std::string> RemovalParticles() const override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;

    TileColor GetColor() const override { return message->color; }
    void SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) override;
    int Tickets() const override { return message->tickets; }
    void SetTickets(int tickets) override { message->tickets = tickets; }

    bool CanBeSwapped() const override { return true; }
    bool CanMatchWith(const Ptr<Tile>& t) const override;
    bool Reshufflable() const override { return true; }
    bool AffectedBySpecialTileType(SpecialTileType) const override { return true; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return true; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool CanBeStackedWithSlotProperty(SlotPropertyType) const override { return true; }
    bool AffectedByPinata() const override { return true; }
    bool AffectedByBurrow() const override { return true; }
    bool AffectedBySplitter() const override { return true; }
    bool AffectedBySpreadable() const override { return true; }
    bool AffectedByColorChanger() const override { return !Jumbo(); }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return GAMEOBJECT_NAME; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    void FindCandyParts(const Ref<GameObject>& loaded);
    void RefreshCandyView();
    void RefreshCountLabel();
    void LoadBlockMaterial();
    void ShowCandyHit(const Ptr<Tile>& tile, const Match& match, float delay);
    void ShowCollapseHit(const Ptr<Tile>& tile, const Match& match, float delay);
    void ChooseBlastParticles(const SpecialTileActivation& activation);

    CollapseSymbol _collapseSymbol = CollapseSymbol::None;
    bool _isTrapped = false;
    bool _needTextEnterAnimation = false;
    bool _burstByBlast = false;
    /// The effects that the last hit chose in place of the usual ones.
    std::optional<std::vector<std::string>> _removalParticles;
    Ref<MeshRenderer> _renderer;
    Ref<MeshRenderer> _backRenderer;
    Ref<GameObject> _fatParticles;
    Ref<WorldText> _countText;
    Ref<WorldText> _fatCountText;
    Ref<BoardAnimationJump> _jumpAnimation;
};

} // namespace velmora
