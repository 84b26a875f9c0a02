#include "puzzle/tiles/pieces/TilePropertyEventCurrency.h"

#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"

namespace velmora {

namespace {

struct CurrencyPaths {
    const char* ingredientImage;
    const char* prefab;
    const char* removalParticle;
};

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

bool IsDIYUnlockActive() {
    const Ptr<LTE> episode = LTEManager::Instance().ActiveLTE();
    return episode && episode->IsUnlockEvent() && !episode->IsExpired();
}

const CurrencyPaths& LimitedTimeAssetPaths() {
    const bool unlock = IsDIYUnlockActive();
    if (PuzzleConfig::IsCollapse()) {
        return unlock ? kCollapseUnlockAssetPaths : kCollapseAssetPaths;
    }
    return unlock ? kUnlockAssetPaths : kDefaultAssetPaths;
}

const char* BlockFolder() {
    return PuzzleConfig::IsCollapse() ? "blocks" : "tiles";
}

void LogRecolor(TilePropertyType type) {
    Log::Error("Called SetColor on {0}", EnumName(type));
}

} // namespace

bool TilePropertyEventCurrency::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) {
    _toBeRemoved = true;
    return true;
}

std::string TilePropertyLimitedTimeCurrency::IngredientImage() {
    return LimitedTimeAssetPaths().ingredientImage;
}

std::string TilePropertyLimitedTimeCurrency::TemplatePath() const {
    return LimitedTimeAssetPaths().prefab;
}

std::string TilePropertyLimitedTimeCurrency::RemovalParticle() const {
    return LimitedTimeAssetPaths().removalParticle;
}

std::string TilePropertyVIPTicket::UIImage() {
    return "puzzle/tiles/vip_ticket/vip_ticket_ui.png";
}

std::string TilePropertyPVPCurrency::TemplatePathForMatch(int currencyIndex) {
    return Format("puzzle/{0}/pvp_currency/pvp_currency_{1:D3}", BlockFolder(), currencyIndex + 1);
}

std::string TilePropertyPVPCurrency::TemplatePath() const {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    return TemplatePathForMatch(match ? match->currencyIndex : 0);
}

void TilePropertyPVPCurrency::SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) {
    LogRecolor(Type());
}

std::string TilePropertyGDTCurrency::TemplatePathForRound(int roundIndex) {
    return Format("puzzle/{0}/gdt_currency/gdt_currency_round_{1:00}", BlockFolder(), roundIndex + 1);
}

std::string TilePropertyGDTCurrency::TemplatePath() const {
    const Ptr<UserGDTEventMessage> event = GDTManager::Instance().UserEvent();
    return TemplatePathForRound(event && !event->rounds.empty() ? event->rounds.back()->roundIndex : 0);
}

void TilePropertyGDTCurrency::SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) {
    LogRecolor(Type());
}

REGISTER_TILE_KIND(LimitedTimeCurrency);
REGISTER_TILE_KIND(VIPTicket);
REGISTER_TILE_KIND(PVPCurrency);
REGISTER_TILE_KIND(GDTCurrency);

} // namespace velmora
