#include "hud/currencies/OtherCurrenciesView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "home/HomeController.h"
#include "hud/RewardsQueue.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

constexpr const char* kLTECellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_LTE";
constexpr const char* kPVPCellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_PVP";
constexpr const char* kGDTCellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_GDT";
constexpr const char* kVIPCellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_VIP";

using Currency = OtherCurrenciesView::Currency;

int64_t ActiveRoom() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->ActiveExpansionID() : 0;
}

} // namespace

bool OtherCurrenciesView::CanShow(Currency type, bool puzzleButton) {
    switch (type) {
    case Currency::LTE: return LTEManager::Instance().GetLTEOnHUD() != nullptr;
    case Currency::PVP: return !IsExpired(PVPManager::Instance().CurrentMatch());
    case Currency::GDT: return !IsExpired(CurrentExpansion(GDTManager::Instance().UserEvent()));
    case Currency::VIP:
        return puzzleButton ? VIPManager::Instance().CanCollectTickets() : VIPManager::Instance().HasEarnedTicket();
    case Currency::None: break;
    }
    return false;
}

int OtherCurrenciesView::GetNumCurrencies(bool puzzleButton) {
    return static_cast<int>(
        std::ranges::count_if(kCurrencies, [puzzleButton](Currency type) { return CanShow(type, puzzleButton); }));
}

std::vector<std::string> OtherCurrenciesView::GetVisibleCurrencyPaths(bool puzzleButton) {
    std::vector<std::string> paths;
    if (CanShow(Currency::LTE, puzzleButton)) {
        paths.push_back(LTEManager::Instance().GetLTEOnHUD()->CurrencyImagePath());
    }
    if (CanShow(Currency::PVP, puzzleButton)) {
        paths.push_back(CurrencyImagePath(PVPManager::Instance().CurrentMatch()));
    }
    if (CanShow(Currency::GDT, puzzleButton)) {
        paths.push_back(CurrentRoundCurrencyImagePath(GDTManager::Instance().UserEvent()));
    }
    if (CanShow(Currency::VIP, puzzleButton)) {
        paths.push_back(VIPManager::CurrencyImagePath());
    }
    return paths;
}

Currency OtherCurrenciesView::GetShowableCurrency() {
    const auto found = std::ranges::find_if(kCurrencies, [](Currency type) { return CanShow(type, false); });
    return found != kCurrencies.end() ? *found : Currency::None;
}

std::string OtherCurrenciesView::CellTemplate(Currency type) {
    switch (type) {
    case Currency::LTE: return kLTECellTemplate;
    case Currency::PVP: return kPVPCellTemplate;
    case Currency::GDT: return kGDTCellTemplate;
    case Currency::VIP: return kVIPCellTemplate;
    case Currency::None: break;
    }
    return "";
}

void OtherCurrenciesView::UpdateValues() {
    UpdateFocused();
    UpdateDropdown();
}

void OtherCurrenciesView::UpdateFocused() {
    const int64_t room = ActiveRoom();
    std::string path;
    const auto focus = [&](Currency type) {
        if (_activeCurrency != type) {
            path = CellTemplate(type);
        }
        _activeCurrency = type;
    };
    bool inEventRoom = false;
    if (ExpansionMessage::IsLTE(room) && LTEManager::Instance().GetLTEOnHUD()) {
        focus(Currency::LTE);
        inEventRoom = true;
    }
    if (ExpansionMessage::IsPVP(room)) {
        focus(Currency::PVP);
        inEventRoom = true;
    }
    const bool gdt = ExpansionMessage::IsGDT(room);
    const bool vip = ExpansionMessage::IsVIP(room);
    if (gdt) {
        focus(Currency::GDT);
    }
    if (vip) {
        focus(Currency::VIP);
    }
    if (!gdt && !vip && !inEventRoom) {
        if (const Currency showable = GetShowableCurrency(); showable != _activeCurrency) {
            _activeCurrency = showable;
            path = CellTemplate(showable);
        }
    }
    if (path.empty()) {
        if (_focusedCell) {
            _focusedCell->UpdateValues();
        }
        return;
    }
    DestroyAllChildren(_currencyDropdownFocusedParent);
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_currencyDropdownFocusedParent, path);
    if (const Ref<HUDCurrencyCellView> cell = made ? made->GetComponent<HUDCurrencyCellView>() : nullptr) {
        _focusedCell = cell;
        _focusedCell->UpdateValues();
    }
}

void OtherCurrenciesView::UpdateDropdown() {
    const std::array rows = {_currencyDropdownLTEContainer, _currencyDropdownPVPContainer,
                             _currencyDropdownGDTContainer, _currencyDropdownVIPContainer};
    for (size_t i = 0; i < rows.size(); ++i) {
        SetActiveIfNotNull(rows[i], !IsFocused(kCurrencies[i]) && CanShow(kCurrencies[i], false));
    }
    for (const Ref<HUDCurrencyCellView>& cell : _dropdownCells) {
        if (cell) {
            cell->UpdateValues();
        }
    }
}

void HUDCurrencyCellView::UpdateValues() {
    switch (_type) {
    case CurrencyType::LTE:
        if (const Ptr<LTE> event = LTEManager::Instance().GetLTEOnHUD()) {
            Show(event->CurrencyImagePath(), event->Tickets() - RewardsQueue::Instance().TotalQueuedTickets(),
                 std::max<int64_t>(event->endTime - TimeUtils::ServerTimeNow(), 0));
        }
        break;
    case CurrencyType::PVP:
        if (const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch(); !IsExpired(match)) {
            Show(CurrencyImagePath(match), match->currency - RewardsQueue::Instance().TotalQueuedPVPCurrency(),
                 TimeRemaining(match));
        }
        break;
    case CurrencyType::VIP:
        Show("", VIPManager::Instance().Tickets() - RewardsQueue::Instance().TotalQueuedVIPTickets(), std::nullopt);
        break;
    case CurrencyType::GDT: {
        const Ptr<UserGDTEventMessage> event = GDTManager::Instance().UserEvent();
        if (const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(event); !IsExpired(room)) {
            Show(CurrentRoundCurrencyImagePath(event),
                 CurrentRoundCurrency(event) - RewardsQueue::Instance().TotalQueuedGDTCurrency(), TimeRemaining(room));
        }
        break;
    }
    }
}

void HUDCurrencyCellView::Show(const std::string& icon, int amount, std::optional<int64_t> secondsLeft) {
    if (!icon.empty() && icon != _lastIcon) {
        _lastIcon = icon;
        LoadSprite(_icon, icon);
    }
    if (amount != _lastAmount) {
        _lastAmount = amount;
        SetTextIfNotNull(_amount, LocalizationManager::Instance().GetStringForNumber(amount));
    }
    if (secondsLeft && *secondsLeft != _lastTime) {
        _lastTime = *secondsLeft;
        SetTextIfNotNull(_timer, TimeUtils::FormatTwoDigitDHMSString(*secondsLeft));
    }
}

// TODO(hud): the head-to-head, VIP and tournament currencies lead to the HUD's buttons of their events.
void HUDCurrencyCellView::OnTap() {
    if (_type == CurrencyType::LTE) {
        EpisodeView::Present(0, EpisodeViewState::Challenges);
    }
}

DESCRIBE(HUDCurrencyCellView) {
    OPTIONAL_FIELD(_icon);
    FIELD(_amount);
    OPTIONAL_FIELD(_timer);
    OPTIONAL_FIELD(_type);
    HANDLER(OnTap);
}

DESCRIBE(OtherCurrenciesView) {
    FIELD(_currencyDropdownFocusedParent);
    FIELD(_currencyDropdownLTEContainer);
    FIELD(_currencyDropdownPVPContainer);
    FIELD(_currencyDropdownGDTContainer);
    FIELD(_currencyDropdownVIPContainer);
    OPTIONAL_FIELD(_dropdownCells);
    HANDLER(UpdateValues);
}

} // namespace velmora
