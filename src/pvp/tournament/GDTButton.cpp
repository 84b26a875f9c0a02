/*
 * Sorts out what a press leads to, in a fixed order: results that are due come first, then the
 * room still being played, then the dialog. A room that cannot be entered yet starts a timer that
 * runs the whole decision again, so a press may end in another branch than the one it began in.
 */
#include "pvp/tournament/GDTButton.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/routines/CoroutineHelper.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTDialogView.h"
#include "pvp/tournament/views/GDTFTUEView.h"

namespace velmora {

namespace {

/// How long the button waits for a room that is downloading before it tries again.
constexpr float kRetryDelay = 2;

void RetryAfterDelay(bool fromCurrencyHUD) {
    CoroutineHelper::DoAfterDelay(kRetryDelay, [fromCurrencyHUD](bool stopped) {
        if (!stopped) {
            // Passing false for the toast means that one press shows the loading warning at most
            // once, however many retries follow.
            OnGDTButtonPressed(false, fromCurrencyHUD);
        }
    });
}

void EnterRoom(const Ptr<UserGDTExpansionMessage>& room, bool showToast, bool fromCurrencyHUD) {
    const int64_t expansionId = room->expansionId;
    GDTManager::Instance().TryToSwitchToExpansion(
        room, {},
        [expansionId] {
            // The state takes the room's id inside this callback, not before the call, so merely
            // asking for a switch leaves the state as it was.
            GDTManager::Instance().State()->expansionId = expansionId;
            return true;
        },
        [showToast, fromCurrencyHUD](Ptr<ExpansionMessage>) {
            if (showToast) {
                ToastManager::PresentWarning(Localize("GENERIC_WORD:LOADING_DOTS"));
            }
            RetryAfterDelay(fromCurrencyHUD);
        });
}

} // namespace

void OnGDTButtonPressed(bool showToast, bool fromCurrencyHUD) {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<GDTEventMessage> event = manager.ActiveEvent();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    const auto [round, match, room] = CurrentMessages(record);
    if (HasCompletedTutorial(Tutorials::GDTIntro) &&
        manager.CheckForCompletionFlow(event, record, round, match, room)) {
        return;
    }
    // The intro that leads here points the way into today's room.
    const bool highlight = GDTFTUEView::IsGDTFTUEActive();
    if (manager.CurrentlyInGDTExpansion() || !IGDTAPI::Instance().IsEnabled()) {
        if (!fromCurrencyHUD) {
            GDTDialogView::Present(highlight);
        }
        return;
    }
    // A room can be active and yet past its time, so both are checked; an expired one falls
    // through to the dialog.
    if (IsActive(room) && !IsExpired(room)) {
        EnterRoom(room, showToast, fromCurrencyHUD);
        return;
    }
    GDTDialogView::Present(highlight);
}

} // namespace velmora
