/*
 * Fills the three dialogs about the tournament's room of the day: the popup that offers it, the
 * warning that it closes soon, and the view shown once it is complete. Each static Present opens a
 * prefab and has the new view configure itself from GDTManager's active tournament and the
 * player's record. The dialogs share the day text and the round's theme, which follow today's day
 * index, while the clocks of the last two follow the player's own room. The completion view is not
 * opened from here directly but is contributed to RoomCompleteDialogs.
 */
#include "pvp/tournament/views/GDTDayDialogs.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/RawImage.h"
#include "home/HomeController.h"
#include "home/rooms/RoomSnapshotter.h"
#include "hud/RoomCompleteDialogs.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/tournament/GDTButton.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "services/screen/RenderTextureManager.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Seconds in a day. Day indices times this give offsets from the tournament's start.
constexpr int64_t kDay = 86400;

/// The day of the round of today, as "Day 2 of 3"; empty outside the rounds.
std::string DayOfRound() {
    // The day index counts from 0 over the whole tournament, the text from 1 within the round: in
    // a round that starts at index 3 and lasts 2 days, index 4 reads as day 2 of 2.
    const int day = DayIndex(GDTManager::Instance().ActiveEvent());
    const GDTRoundInfo* round = GDTRoundInfos::GetRoundInfoForDayIndex(day);
    return round ? Locate<LocalizationManager>().GetStringForKey(GDTPopupView::kLocKeyDayHeader,
                                                                 day - round->StartDayIndex + 1, round->TotalDays)
                 : std::string();
}

/// The look of today's round.
void ApplyRoundTheme(const Ref<ThemedObject>& themed) {
    ApplyThemeIfNotNull(themed, GDTRoundInfos::RoundThemeForDayIndex(DayIndex(GDTManager::Instance().ActiveEvent())));
}

void CountDown(const Ref<CountdownLabel>& label, int64_t seconds, OnCountingDown done = nullptr) {
    if (!label) {
        return;
    }
    // With no time left there is no clock: the label shows the full length of a room as fixed
    // text, and the done callback is not attached.
    if (seconds <= 0) {
        label->SetStaticText(TimeUtils::FormatTwoDigitDHMSString(GDTManager::kExpansionLength));
        return;
    }
    label->TimeFormatter = [](int left) { return TimeUtils::FormatTwoDigitDHMSString(left); };
    label->SetupCountdown(seconds, done);
}

} // namespace

void GDTPopupView::Present() {
    BasicDialogViewController<GDTPopupView>::Present(
        kTemplate, [](Ref<GDTPopupView> view) { view->Configure(); }, nullptr);
}

void GDTPopupView::Configure() {
    const Ptr<GDTEventMessage> event = GDTManager::Instance().ActiveEvent();
    // Today's room closes kExpansionLength after the start of today. On day index 2 the day began
    // 172800 seconds after the tournament did, so ten hours into it kExpansionLength less 36000
    // seconds are left. Without a tournament the result is 0, which CountDown shows as fixed text.
    const int64_t closes = event ? event->globalStartTime + DayIndex(event) * kDay + GDTManager::kExpansionLength -
                                       TimeUtils::ServerTimeNow()
                                 : 0;
    CountDown(_countdownLabel, closes, Bind(this, [this](int64_t left) {
                  if (left <= 0) {
                      CloseButtonPressed();
                  }
              }));
    SetTextIfNotNull(_headerDayText, DayOfRound());
    ApplyRoundTheme(_themedObject);
}

void GDTPopupView::EnterButtonPressed() {
    // Entering needs the home, so without it the press does nothing and the popup stays open.
    if (!HomeController::Instance()) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    GDTManager::Instance().TryToEnterExpansion(nullptr, nullptr, nullptr);
}

void GDTPopupView::CloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

void GDTTimeWarningDialogView::Present() {
    BasicDialogViewController<GDTTimeWarningDialogView>::Present(
        kTemplate, [](Ref<GDTTimeWarningDialogView> view) { view->Configure(); }, nullptr);
}

void GDTTimeWarningDialogView::Configure() {
    GDTManager& manager = GDTManager::Instance();
    SetTextIfNotNull(_dayText, DayOfRound());
    ApplyRoundTheme(_themedObject);
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(manager.UserEvent());
    // An absent room counts as expired, so it takes the same path as one whose time has run out
    // and shows the fixed length.
    CountDown(_timerText, IsExpired(room) ? 0 : TimeRemaining(room));
    // Inside the room the player can only acknowledge the warning. Elsewhere the dialog offers to
    // go back to the room or to close.
    const bool inRoom = manager.CurrentlyInGDTExpansion();
    SetActiveIfNotNull(_playButton, !inRoom);
    SetActiveIfNotNull(_closeButton, !inRoom);
    SetActiveIfNotNull(_okButton, inRoom);
    StartCoroutine(RoomPicture());
}

// Draws the picture only for a match that is active or completed. In any other state, or without a
// room, the routine ends and the image keeps what the prefab gave it.
Routine GDTTimeWarningDialogView::RoomPicture() {
    const Ptr<UserGDTMatchMessage> match = CurrentMatch(CurrentRound(GDTManager::Instance().UserEvent()));
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(match);
    const GDTMatchState state = GetState(match);
    if (!room || (state != GDTMatchState::Active && state != GDTMatchState::Completed)) {
        co_return;
    }
    // The picture is made under kRenderTextureKey, the key that OnDestroy releases, so the two
    // must stay the same.
    co_yield RoomSnapshotter::HalfCameraPictureOfRoom(room->expansionId, kRenderTextureKey, _roomBackgroundImage);
}

void GDTTimeWarningDialogView::OnDestroy() {
    if (_roomBackgroundImage) {
        // The image lets go of the texture before it is released, so that it never points at one
        // that has been given back.
        _roomBackgroundImage->SetTexture(nullptr);
    }
    RenderTextureManager::Instance().ReleaseRenderTexture(kRenderTextureKey);
}

void GDTTimeWarningDialogView::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

void GDTTimeWarningDialogView::OnPlayButtonPressed() {
    if (!HomeController::Instance()) {
        return;
    }
    OnGDTButtonPressed(true, false);
    DialogUtil::FadeOutAndHide(this);
}

void GDTRoomCompleteView::Present(Action<> onViewDismiss) {
    BasicDialogViewController<GDTRoomCompleteView>::Present(
        kTemplate, [](Ref<GDTRoomCompleteView> view) { view->Configure(); },
        [onViewDismiss](Ref<GDTRoomCompleteView>) {
            // The home may be gone by the time the view is dismissed; the caller's callback runs
            // either way.
            if (const Ref<HomeController> home = HomeController::Instance()) {
                home->Refresh(true, true);
            }
            onViewDismiss.InvokeIfSet();
        });
}

void GDTRoomCompleteView::Configure() {
    SetTextIfNotNull(_dayText, DayOfRound());
    ApplyRoundTheme(_themedObject);
    if (!_timerText) {
        return;
    }
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(GDTManager::Instance().UserEvent());
    // An absent room lands here too, and gets the full length as fixed text instead of a
    // countdown.
    if (IsExpired(room)) {
        _timerText->SetStaticText(TimeUtils::FormatInShortHMS(GDTManager::kExpansionLength));
        return;
    }
    _timerText->TimeFormatter = [](int left) { return TimeUtils::FormatInShortHMS(left); };
    _timerText->SetupCountdown(TimeRemaining(room), nullptr);
}

void GDTRoomCompleteView::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

namespace {

// Asks about the room that the home shows now, not the player's current tournament room, so
// completing an ordinary room during a tournament does not bring up this view.
bool TournamentRoomOnScreen() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && ExpansionMessage::IsGDT(home->ActiveExpansionID());
}

void PresentRoomComplete() {
    GDTRoomCompleteView::Present(nullptr);
}

} // namespace

// The first function decides whether this dialog applies, the second opens it. It is opened
// without a callback, so on dismissal only the home's refresh runs.
CONTRIBUTE(RoomCompleteDialogs, 200, "tournament", {.shows = &TournamentRoomOnScreen, .present = &PresentRoomComplete});

DESCRIBE(GDTPopupView) {
    FIELD(_countdownLabel);
    FIELD(_headerDayText);
    FIELD(_themedObject);
    HANDLER(EnterButtonPressed);
    HANDLER(CloseButtonPressed);
}

DESCRIBE(GDTTimeWarningDialogView) {
    FIELD(_dayText);
    FIELD(_timerText);
    FIELD(_themedObject);
    FIELD(_playButton);
    FIELD(_okButton);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_roomBackgroundImage);
    HANDLER(OnOKButtonPressed);
    HANDLER(OnPlayButtonPressed);
}

DESCRIBE(GDTRoomCompleteView) {
    FIELD(_dayText);
    FIELD(_timerText);
    FIELD(_themedObject);
    HANDLER(OnOKButtonPressed);
}

} // namespace velmora
