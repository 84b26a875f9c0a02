/*
 * Works out how much of a bundle's item to grant: coins and gems pass through the gem economy
 * experiment, other items keep their stated quantity.
 */
#include "store/BundleContent.h"

#include "config/experiments/Experiments.h"
#include "config/game/ItemIds.h"

namespace velmora {

int Quantity(const BundlePackContentMessage& content) {
    switch (content.itemId) {
    case ItemIds::CoinItemId: return Experiment809_NewGemEconomy::GetModifiedCoins(content.quantity);
    case ItemIds::GemItemId: return Experiment809_NewGemEconomy::GetModifiedGems(content.quantity);
    default: return content.quantity;
    }
}

} // namespace velmora
