/*
 * Feeds the shared match panel with the tournament's data. The overrides give the base class the
 * score, the update signal, whether there is a match, and the header, each read anew from
 * GDTManager's user record, so the panel holds no copy that could go stale. The two button
 * handlers open the reward tiers and the room's brief, and the contribution at the end registers
 * the panel with the HUD.
 */
#include "pvp/tournament/views/GDTHUDView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "hud/HUDView.h"
#include "pvp/match/PVPScore.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTRequirementsView.h"
#include "pvp/tournament/views/GDTRewardViews.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

bool ShowsInTournamentRoom() {
    return GDTManager::Instance().CurrentlyInGDTExpansion();
}

/// The HUD's buttons wear the tournament's look while the player's room of the day runs.
bool RoomOfTheDayRuns() {
    return !IsExpired(CurrentExpansion(GDTManager::Instance().UserEvent()));
}

} // namespace

PVPScore GDTHUDView::PanelScore() const {
    const auto [round, match, room] = CurrentMessages(GDTManager::Instance().UserEvent());
    return GetPlayerScore(room, GetBracket(round));
}

Signal<>& GDTHUDView::PanelDataUpdated() const {
    return GDTManager::DataUpdated();
}

bool GDTHUDView::HasMatch() const {
    const auto [round, match, room] = CurrentMessages(GDTManager::Instance().UserEvent());
    // All three levels must be present; a round whose match or room is still missing counts as no
    // match.
    return round && match && room;
}

void GDTHUDView::RefreshHeader() {
    const auto [round, match, room] = CurrentMessages(GDTManager::Instance().UserEvent());
    if (_roundCurrencyImage) {
        LoadSprite(_roundCurrencyImage, CurrencyImagePath(round));
    }
    const int day = DayIndex(GDTManager::Instance().ActiveEvent());
    // On a day that belongs to no round, the text and theme stay as they were.
    if (const GDTRoundInfo* info = GDTRoundInfos::GetRoundInfoForDayIndex(day)) {
        SetTextIfNotNull(_dayText, Locate<LocalizationManager>().GetStringForKey(
                                       "GENERIC:NUMBER_OF_NUMBER", day - info->StartDayIndex + 1, info->TotalDays));
        ApplyThemeIfNotNull(_themedObject, info->theme);
    }
}

void GDTHUDView::RewardMeterButtonPressed() {
    GDTRewardInfoView::Present();
}

void GDTHUDView::InfoButtonPressed() {
    // The HUD steps back before the brief is presented; when there is no HUD at home, the brief
    // opens all the same.
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->SendToBackground();
    }
    GDTRequirementsView::Present(true, nullptr);
}

// The two conditions differ: the panel needs the player to be inside the room, while the buttons'
// flag needs only that the room has not expired.
CONTRIBUTE(HUDWidgets, 310, "tournament",
           {.templatePath = GDTHUDView::kTemplate,
            .shows = &ShowsInTournamentRoom,
            .buttonsFlag = "ShowGDT",
            .flagOn = &RoomOfTheDayRuns});

DESCRIBE(GDTHUDView) {
    OPTIONAL_FIELD(_roundCurrencyImage);
    FIELD(_dayText);
    OPTIONAL_FIELD(_themedObject);
    HANDLER(RewardMeterButtonPressed);
    HANDLER(InfoButtonPressed);
}

} // namespace velmora
