#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A piece that takes the colour of a match beside it and turns into a coloured piece of that colour, in the Candy
/// family. Only a special's blast takes it away.
class TilePropertyCopycat : public TilePropertyBase {
public:
    TilePropertyCopycat() : TilePropertyBase(TilePropertyType::Copycat) {}

    /// Asking about a neighbour notes its colour, so the neighbour asked last gives the colour.
    mutable bool toBeReplaced = false;
    mutable TileColor replacementColor = TileColor::None;

    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>& match, float) override;
    bool CanBeRemoved() const override { return _toBeRemoved; }
    std::vector<std::string> RemovalParticles() const override;

    bool CanBeSwapped() const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>& slot) const override;
    bool AffectedBySpreadable() const override { return true; }

private:
    std::string TemplatePath() const override { return "puzzle/tiles/copycat/copycat"; }
    std::string ViewRootName() const override { return {}; }
    Ptr<RecipeItemMessage> MakeRecipeItem() const override { return nullptr; }

    bool _toBeRemoved = false;
};

} // namespace velmora
