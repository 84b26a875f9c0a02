/*
 * Looks up items in the loaded content and passes both of their gem prices through the gem economy
 * experiment.
 */
#include "game/levels/PuzzleItems.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"

namespace velmora {

Ptr<PuzzleItemMessage> FindPuzzleItem(int id) {
    const auto& items = App::Context()->puzzleItems;
    // The check comes first because at() throws for an id that is not there.
    return items.contains(id) ? items.at(id) : nullptr;
}

int FavorCost(const PuzzleItemMessage& item) {
    return Experiment809_NewGemEconomy::GetModifiedGems(item.favorCost);
}

int OriginalFavorCost(const PuzzleItemMessage& item) {
    return Experiment809_NewGemEconomy::GetModifiedGems(item.originalFavorCost);
}

} // namespace velmora
