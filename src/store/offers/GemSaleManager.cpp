#include "store/offers/GemSaleManager.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "engine/app/Preferences.h"
#include "engine/core/Global.h"
#include "events/EventsService.h"
#include "hud/HomePopups.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/OfferMessages.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerCombined.h"
#include "store/offers/GemSaleView.h"

namespace velmora {
namespace {

Global<GemSaleManager> instance;

/// The exact time when the server gives one, else the local midnight of the date text, else 0.
int64_t TimeOf(int64_t exact, const std::string& localDate) {
    if (exact > 0) {
        return exact;
    }
    return TimeUtils::IsValidLDString(localDate) ? EventsService::GetStartDate(localDate) : 0;
}

bool ShowPopup() {
    return GemSaleManager::Instance().ShowPopupIfNeeded();
}

} // namespace

GemSaleManager& GemSaleManager::Instance() {
    return *instance;
}

Ptr<GemSaleMessage> GemSaleManager::Message() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config ? config->gemSale : nullptr;
}

int64_t GemSaleManager::StartTimeUTC() const {
    const Ptr<GemSaleMessage> sale = Message();
    return sale ? TimeOf(sale->startTimeUTC, sale->localStartDate) : 0;
}

int64_t GemSaleManager::ExpirationTimeUTC() const {
    const Ptr<GemSaleMessage> sale = Message();
    return sale ? TimeOf(sale->expirationTimeUTC, sale->localExpirationDate) : 0;
}

bool GemSaleManager::IsEligible() const {
    if (!App::Config().IsIAPEnabled() || PlayerLevel() < kMinLevel) {
        return false;
    }
    const Ptr<GemSaleMessage> sale = Message();
    return sale && !sale->saleProductIds.empty() && EventsService::IsActive(StartTimeUTC(), ExpirationTimeUTC());
}

int64_t GemSaleManager::TimeRemaining() const {
    return IsEligible() ? ExpirationTimeUTC() - TimeUtils::ServerTimeNow() : 0;
}

std::vector<Ptr<StoreProduct>> GemSaleManager::SaleProducts() const {
    std::vector<Ptr<StoreProduct>> products;
    const Ptr<GemSaleMessage> sale = Message();
    if (!sale) {
        return products;
    }
    const std::vector<Ptr<StoreProduct>> loaded = App::Store().Products();
    for (const std::string& id : sale->saleProductIds) {
        const auto found = std::ranges::find(loaded, id, &StoreProduct::ProductId);
        if (found != loaded.end()) {
            products.push_back(*found);
        }
    }
    return products;
}

std::string GemSaleManager::HeaderString() const {
    const Ptr<GemSaleMessage> sale = Message();
    return sale && !sale->dialogHeaderLocKey.empty() ? Localize(sale->dialogHeaderLocKey) : "";
}

std::string GemSaleManager::BodyString() const {
    const Ptr<GemSaleMessage> sale = Message();
    return sale && !sale->dialogBodyLocKey.empty() ? Localize(sale->dialogBodyLocKey, Concat(sale->percentOff)) : "";
}

std::string GemSaleManager::HeaderTopString() const {
    const Ptr<GemSaleMessage> sale = Message();
    return sale && !sale->dialogHeaderTopLocKey.empty() ? Localize(sale->dialogHeaderTopLocKey) : "";
}

int GemSaleManager::LastShownPopupTime() const {
    return Preferences::GetInt(kLastShownPopupTimeKey, 0);
}

void GemSaleManager::SetLastShownPopupTime(int time) {
    Preferences::SetInt(kLastShownPopupTimeKey, time);
    // Kept at once, so that a game that dies does not show the popup again the same day.
    Preferences::Save();
}

bool GemSaleManager::ShowPopupIfNeeded() {
    if (!App::Config().IsIAPEnabled() || !IsEligible()) {
        return false;
    }
    const int64_t now = TimeUtils::Now();
    if (now < int64_t(LastShownPopupTime()) + kPopupInterval) {
        return false;
    }
    // The popup counts its time left on the device's clock, which can pass the sale's end while the server's clock is
    // still inside it: there the popup would close as it opened, in a flash.
    if (ExpirationTimeUTC() - now < 1) {
        return false;
    }
    if (HeaderString().empty() || BodyString().empty() || HeaderTopString().empty()) {
        return false;
    }
    SetLastShownPopupTime(int(now));
    GemSaleView::Present();
    return true;
}

// The sale's card stands over the gem shop that it opens.
CONTRIBUTE(HomePopups, 2200, "gem sale", {.stage = HomePopups::Stage::High, .show = &ShowPopup, .dialogs = 2});

} // namespace velmora
