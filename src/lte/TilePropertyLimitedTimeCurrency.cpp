/*
 * Chooses the picture, prefab and removal particle of the limited-time currency tile from four
 * fixed sets. Two questions pick the set: whether the puzzle is in collapse mode, and whether the
 * active event is an unlock event that has not expired. Nothing is remembered between calls, so
 * each path follows the state at the moment it is asked for.
 */
#include "lte/TilePropertyLimitedTimeCurrency.h"

#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

struct CurrencyPaths {
    const char* ingredientImage;
    const char* prefab;
    const char* removalParticle;
};

// Within one mode the unlock set differs from the plain one in its image and prefab only; the
// removal particle changes with the mode.
constexpr CurrencyPaths kDefaultAssetPaths{"puzzle/tiles/lt_currency/lt_currency_ui.png",
                                           "puzzle/tiles/lt_currency/lt_currency",
                                           "puzzle/particles_new/pfx_prefabs/TileBreak"};
constexpr CurrencyPaths kUnlockAssetPaths{"puzzle/tiles/lt_currency/lt_currency_ui_unlock.png",
                                          "puzzle/tiles/lt_currency/lt_currency_unlock",
                                          "puzzle/particles_new/pfx_prefabs/TileBreak"};
constexpr CurrencyPaths kCollapseAssetPaths{"puzzle/blocks/lt_currency/lt_currency_ui.png",
                                            "puzzle/blocks/lt_currency/lt_currency",
                                            "puzzle/particles_new/pfx_prefabs/old/TileBreak"};
constexpr CurrencyPaths kCollapseUnlockAssetPaths{"puzzle/blocks/lt_currency/lt_currency_ui_unlock.png",
                                                  "puzzle/blocks/lt_currency/lt_currency_unlock",
                                                  "puzzle/particles_new/pfx_prefabs/old/TileBreak"};

// Tests for an unlock event, not for a furniture event; without an active event the plain look is
// used.
bool IsDIYUnlockActive() {
    const Ptr<LTE> episode = LTEManager::Instance().ActiveLTE();
    return episode && episode->IsUnlockEvent() && !episode->IsExpired();
}

// The reference stays valid, since it points at one of the constants above.
const CurrencyPaths& LimitedTimeAssetPaths() {
    const bool unlock = IsDIYUnlockActive();
    if (PuzzleConfig::IsCollapse()) {
        return unlock ? kCollapseUnlockAssetPaths : kCollapseAssetPaths;
    }
    return unlock ? kUnlockAssetPaths : kDefaultAssetPaths;
}

} // namespace

std::string TilePropertyLimitedTimeCurrency::IngredientImage() {
    return LimitedTimeAssetPaths().ingredientImage;
}

std::string TilePropertyLimitedTimeCurrency::TemplatePath() const {
    return LimitedTimeAssetPaths().prefab;
}

std::string TilePropertyLimitedTimeCurrency::RemovalParticle() const {
    return LimitedTimeAssetPaths().removalParticle;
}

REGISTER_TILE_KIND(LimitedTimeCurrency);

} // namespace velmora
