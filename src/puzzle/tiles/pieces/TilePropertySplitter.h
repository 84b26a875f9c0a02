#pragma once

#include "puzzle/tiles/IJumpAnimationTarget.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A seed pod that bursts into two smaller pods when hit; the smallest pods are collected. It falls and can be swapped,
/// but never matches.
class TilePropertySplitter : public TilePropertyWithMessage<TilePropertySplitterMessage>, public IJumpAnimationTarget {
public:
    static constexpr int MaxHitpoints = 3;
    static constexpr int NumChildren = 2;

    TilePropertySplitter() : TilePropertyWithMessage(TilePropertyType::Splitter) {}

    static std::string AssetPaths(std::string_view key);
    static std::string IngredientImage() { return AssetPaths("IngredientImage"); }
    /// How many of the smallest pieces a splitter of that size yields.
    static int PotentialChildrenForSize(int size);
    /// The same for a tile: a splitter, or the largest one that a question box may hold.
    static int PotentialPiecesOf(const Tile& tile);
    static int GetPotentialSplittersOnBoard(const PuzzleBoard& board);
    static std::string GetMaterialForSize(int size);

    int Level() const { return message->level; }
    void SetLevel(int level) { message->level = level; }
    int PotentialPieces() const { return PotentialChildrenForSize(message->level); }
    bool IsSplitting() const { return _splitting; }
    void MarkForRemoval();
    std::string Material() const { return GetMaterialForSize(message->level); }
    void UpdateMaterialForHitpoint();
    void SetJumpAnimation(const Ref<BoardAnimationJump>& animation) override;

    /// The goal items that it counts for when it is collected whole.
    int CollectionAmount = 0;

    void DestroyView(bool shouldScore, bool isRecipe) override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return _canBeRemoved; }
    bool CanBeSwapped() const override { return true; }
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override;
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override { return AssetPaths("Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    bool _splitting = false;
    bool _canBeRemoved = false;
    Ref<MeshRenderer> _renderer;
    Ref<BoardAnimationJump> _jumpAnimation;
};

} // namespace velmora
