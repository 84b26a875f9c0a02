#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A movable blocker of layers that falls and swaps like a piece but never matches. Each hit takes a layer; a coloured
/// one is worn only by matches of its colour beside it.
class TilePropertyPlastic : public TilePropertyWithMessage<TilePropertyPlasticMessage> {
public:
    TilePropertyPlastic() : TilePropertyWithMessage(TilePropertyType::Plastic) {}

    static std::string GetVariantLetter(int artVariant, bool capitalized);
    static std::string AssetPathRoot(TileColor color, int artVariant);
    static std::string IngredientImage(TileColor color, int artVariant);
    static std::string IngredientImage(const RecipeItemMessage& item);

    TileColor Color() const { return message->color; }
    int ArtVariant() const;
    /// Such a plastic sends a goal item with each layer, and none when it goes.
    bool CollectFragments() const;
    void PlayParticleEffect();
    void LoadParticleEffect(const std::string& path);
    void SetupAnimatorAndRenderers();
    void SetupGenericPlasticColorAnimatorAndRenderers();
    void SetupTeapotAnimatorAndRenderers();
    void SetupNestingDollAnimatorAndRenderers();

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return message->hitpoints == 0; }
    int Hitpoints() const override { return message->hitpoints; }
    TileColor GetColor() const override { return Color(); }
    bool CanBeSwapped() const override { return true; }
    bool AffectedByAdjacentMatch(const Ref<Slot>& slot) const override;
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override;
    Ref<Animator> HintAnimator() const override { return nullptr; }
    void OnFadeInComplete() override { SetupAnimatorAndRenderers(); }
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;

private:
    std::string TemplatePath() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;
    void Reveal(int hitpoints, Vec3 position);
    void SendFragment(int hitpoints, Vec3 position);

    Ref<Animator> _animator;
};

} // namespace velmora
