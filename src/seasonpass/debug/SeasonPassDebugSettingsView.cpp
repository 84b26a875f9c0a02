/*
 * Lets a developer inspect and change the running season pass from a dialog. The handlers edit the
 * event through SeasonPassEvent and the manager, or store overrides in DeveloperSettings, and
 * Refresh then writes the state back to the label and fields. The active event is fetched anew by
 * the methods that need it, so the dialog holds on to none that has since ended or been reset.
 */
#include "seasonpass/debug/SeasonPassDebugSettingsView.h"

#include "app/control/DebugActions.h"

#include "config/game/DeveloperSettings.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

// A field that the template leaves out reads as empty text, so the handlers need no null check of
// their own.
std::string TextOf(const Ref<InputField>& field) {
    return field ? field->GetText() : std::string();
}

Ptr<SeasonPassEventMessage> ActiveEvent() {
    return SeasonPassManager::Instance().GetActiveEvent();
}

} // namespace

void SeasonPassDebugSettingsView::Present() {
    if (DeveloperSettings::DEBUG_TOOLS()) {
        BasicDialogViewController<SeasonPassDebugSettingsView>::PresentUnique(kTemplatePath);
    }
}

// Like every debug panel, it is gone as it wakes without the debug tools.
void SeasonPassDebugSettingsView::Awake() {
    if (!DeveloperSettings::DEBUG_TOOLS()) {
        Destroy(GetGameObject());
    }
}

void SeasonPassDebugSettingsView::Start() {
    Refresh();
}

void SeasonPassDebugSettingsView::Refresh() {
    if (const Ptr<SeasonPassEventMessage> event = ActiveEvent()) {
        _statusText->SetText(Format("Event id: {0} Season: {1} \nPremium: {2} Deluxe: {3} \nPoints: {4}", event->id,
                                    SeasonPassEvent::SeasonId(*event), SeasonPassEvent::PremiumPurchased(*event),
                                    SeasonPassEvent::DeluxePurchased(*event), SeasonPassEvent::Points(*event)));
    } else {
        _statusText->SetText(kNoEvent);
    }
    // The stored values are filled in without notifying, so that a refresh does not pass for an
    // edit by the user.
    if (_overrideThemeKeyField) {
        _overrideThemeKeyField->SetTextWithoutNotify(std::string(DeveloperSettings::DEBUG_SEASON_PASS_THEME_KEY()));
    }
    if (_overrideThemeAssetKeyField) {
        _overrideThemeAssetKeyField->SetTextWithoutNotify(
            std::string(DeveloperSettings::DEBUG_SEASON_PASS_THEME_ASSET_KEY()));
    }
    if (_overrideRewardedFurnitureIdField) {
        _overrideRewardedFurnitureIdField->SetTextWithoutNotify(
            Concat(DeveloperSettings::DEBUG_SEASON_PASS_REWARDED_FURNITURE_ID()));
    }
}

void SeasonPassDebugSettingsView::CompleteSeasonPass() {
    if (const Ptr<SeasonPassEventMessage> event = ActiveEvent()) {
        // Raises the points to the top but claims nothing itself; ClaimAllAvailableRewards is the
        // separate step for that.
        SeasonPassEvent::SetPoints(*event, SeasonPassEvent::GetMaxPoints(*event));
        Refresh();
    }
}

void SeasonPassDebugSettingsView::ClaimAllAvailableRewards() {
    if (const Ptr<SeasonPassEventMessage> event = ActiveEvent()) {
        // The call needs two lists to sort the rewards into; this dialog shows neither, so they
        // are dropped on return.
        SeasonPassEvent::Items basic;
        SeasonPassEvent::Items furniture;
        SeasonPassEvent::CollectAllUnclaimedRewards(*event, basic, furniture);
        Refresh();
    }
}

void SeasonPassDebugSettingsView::ResetRewardsCollected() {
    const Ptr<SeasonPassEventMessage> event = ActiveEvent();
    // The claims are kept on the user's record, which can be absent even while an event runs; then
    // nothing is reset.
    const Ptr<UserSeasonPassEventMessage> record = event ? SeasonPassEvent::UserEvent(*event) : nullptr;
    if (record) {
        record->rewardsCollected.clear();
        record->premiumRewardsCollected.clear();
        Refresh();
    }
}

void SeasonPassDebugSettingsView::ResetEvent() {
    SeasonPassManager::Instance().DebugResetEvent();
    Refresh();
}

void SeasonPassDebugSettingsView::SetPoints() {
    const std::optional<int> points = ParseInt(TextOf(_pointsField));
    const Ptr<SeasonPassEventMessage> event = ActiveEvent();
    // Text that is no number, or the lack of a running event, leaves the points alone.
    if (points && event) {
        SeasonPassEvent::SetPoints(*event, *points);
        Refresh();
    }
}

void SeasonPassDebugSettingsView::RewardFurniture() {
    const std::optional<int> id = ParseInt(TextOf(_rewardedFurnitureIdField));
    // Checked before awarding, as any number can be typed: an id that is not rewarded furniture
    // awards nothing.
    if (!id || !ExpansionMessage::IsRewardedFurniture(*id)) {
        return;
    }
    AwardUser(New<RewardItemMessage>(0, 1, *id), "SeasonPass", true);
    Refresh();
}

void SeasonPassDebugSettingsView::OverrideThemeKey() {
    DeveloperSettings::DEBUG_SEASON_PASS_THEME_KEY.Set(TextOf(_overrideThemeKeyField));
    Refresh();
}

void SeasonPassDebugSettingsView::OverrideThemeAssetKey() {
    DeveloperSettings::DEBUG_SEASON_PASS_THEME_ASSET_KEY.Set(TextOf(_overrideThemeAssetKeyField));
    Refresh();
}

void SeasonPassDebugSettingsView::OverrideFurnitureId() {
    const std::string text = TextOf(_overrideRewardedFurnitureIdField);
    // An emptied field is told apart from a bad entry: it stores 0, while text that is no number,
    // or an id that is not rewarded furniture, keeps the earlier override.
    if (text.empty()) {
        DeveloperSettings::DEBUG_SEASON_PASS_REWARDED_FURNITURE_ID.Set(0);
        return;
    }
    const std::optional<int> id = ParseInt(text);
    if (id && ExpansionMessage::IsRewardedFurniture(*id)) {
        DeveloperSettings::DEBUG_SEASON_PASS_REWARDED_FURNITURE_ID.Set(*id);
        Refresh();
    }
}

// The Android back button closes the dialog.
void SeasonPassDebugSettingsView::Invoke() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SeasonPassDebugSettingsView) {
    // Refresh writes to the status label unchecked, so it must be bound; the optional input fields
    // are tested or read through TextOf.
    FIELD(_statusText);
    OPTIONAL_FIELD(_pointsField);
    OPTIONAL_FIELD(_rewardedFurnitureIdField);
    OPTIONAL_FIELD(_overrideThemeKeyField);
    OPTIONAL_FIELD(_overrideThemeAssetKeyField);
    OPTIONAL_FIELD(_overrideRewardedFurnitureIdField);
    HANDLER(Refresh);
    HANDLER(CompleteSeasonPass);
    HANDLER(ClaimAllAvailableRewards);
    HANDLER(ResetRewardsCollected);
    HANDLER(ResetEvent);
    HANDLER(SetPoints);
    HANDLER(RewardFurniture);
    HANDLER(OverrideThemeKey);
    HANDLER(OverrideThemeAssetKey);
    HANDLER(OverrideFurnitureId);
}

// Present checks for the debug tools itself, so the entry needs no gate here.
CONTRIBUTE(DebugActions, 100, "SeasonPass", {.run = &SeasonPassDebugSettingsView::Present});

} // namespace velmora
