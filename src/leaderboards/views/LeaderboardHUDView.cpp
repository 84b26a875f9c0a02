/*
 * Keeps one legacy board on the home icon and opens the right screen when it is tapped. Refresh
 * holds on to _activeEvent between calls, lets it go once ShouldDropActiveEvent says so, and only
 * then asks ChooseEvent for another. While the icon shows, RefreshView redraws look, rank, queued
 * score and timer from that same event. Open works from the event and the player's record alone,
 * so its callbacks need no live view.
 */
#include "leaderboards/views/LeaderboardHUDView.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "hud/HUDIcons.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/BoardRooms.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

// A substring test: the marker may stand anywhere in scheduledEventType, and one of the two is
// enough.
bool IsColorOrTiles(const LeaderboardEventMessage& event) {
    return event.scheduledEventType.find("_color") != std::string::npos ||
           event.scheduledEventType.find("_tile") != std::string::npos;
}

bool IsLegacy(const LeaderboardEventMessage& event) {
    return MetaData(event).UsesLegacyAutoJoin;
}

} // namespace

// Returns whether the icon is now visible. The event is settled before visibility, so a board
// hidden by the last test stays in _activeEvent and can reappear on a later call.
bool LeaderboardHUDView::Refresh(bool shouldShow) {
    // Clearing the event here makes the next allowed refresh choose afresh instead of reviving an
    // old board.
    if (!shouldShow || !LeaderboardGates::IsLeaderboard()) {
        _activeEvent = nullptr;
        GetGameObject()->SetActive(false);
        return false;
    }
    if (_activeEvent && ShouldDropActiveEvent()) {
        _activeEvent = nullptr;
    }
    if (!_activeEvent) {
        _activeEvent = ChooseEvent();
    }
    const int64_t running = BoardRooms::Running();
    // Colour and tile boards show whatever room is running. Other boards show when the running id
    // is 0 or when they belong to that running room.
    const bool show =
        _activeEvent && (IsColorOrTiles(*_activeEvent) || running == 0 || IsActiveLTE(*_activeEvent, running));
    GetGameObject()->SetActive(show);
    if (show) {
        RefreshView();
    }
    return show;
}

// Needs a non-null _activeEvent. A board goes once its complete flow was seen, or once it is
// inactive and the player holds no bucket. An ended board with bucketID 7 and an unseen flow
// therefore stays, so that its result can still be opened.
bool LeaderboardHUDView::ShouldDropActiveEvent() const {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_activeEvent);
    return (record && record->seenCompleteFlow) || (!IsActive(*_activeEvent) && (!record || record->bucketID <= 0));
}

// Works in two passes: boards the player has a record for come first, and active boards are looked
// at only if that pass finds nothing. May return null.
Ptr<LeaderboardEventMessage> LeaderboardHUDView::ChooseEvent() {
    const LeaderboardManager& manager = LeaderboardManager::Instance();
    Ptr<LeaderboardEventMessage> chosen;
    int chosenEnd = 0;
    const auto records = App::User().Saved(kSavedLeaderboards);
    for (const auto& [id, record] : records) {
        const Ptr<LeaderboardEventMessage> event = manager.GetEvent(id);
        if (!record || record->seenCompleteFlow || !event || !IsLegacy(*event)) {
            continue;
        }
        // The strict comparison keeps the first of two equal end times. With records ending at 500
        // and 300, the one ending at 300 wins.
        if (!chosen || record->endTime < chosenEnd) {
            chosen = event;
            chosenEnd = record->endTime;
        }
    }
    if (chosen) {
        return chosen;
    }
    // The first pass does not ask whether a board still runs, but this one does, since without an
    // open record an ended board has nothing to offer.
    for (const Ptr<LeaderboardEventMessage>& event : manager.ActiveEvents()) {
        if (!IsLegacy(*event) || !IsActive(*event) || IsCompleted(*event)) {
            continue;
        }
        if (!chosen || EndTime(*event) < EndTime(*chosen)) {
            chosen = event;
        }
    }
    return chosen;
}

void LeaderboardHUDView::ApplyLook() {
    const LeaderboardEventMessage& event = *_activeEvent;
    const bool color = IsColorOrTiles(event);
    // Colour takes precedence over drops, so exactly one of the three containers is switched on.
    const bool drop = !color && IsDropCurrency(event);
    ApplyThemeIfNotNull(themedObject, color ? colorEventTheme : drop ? diyEventTheme : couponEventTheme);
    SetActiveIfNotNull(_colorContainer, color);
    SetActiveIfNotNull(_dropContainer, drop);
    SetActiveIfNotNull(_ticketContainer, !color && !drop);
    if (color) {
        LoadSprite(_colorIcon, CurrencyImagePath(event));
    }
}

// Public, so it tests the event itself rather than relying on Refresh.
void LeaderboardHUDView::RefreshView() {
    if (!_activeEvent) {
        return;
    }
    ApplyLook();
    if (_rankContainer) {
        const int rank = LeaderboardAPI::Instance().GetRankForScore(*_activeEvent);
        // A rank of 0 or less hides the place; the text is still written but sits in the hidden
        // container.
        _rankContainer->SetActive(rank > 0);
        if (_rankText) {
            _rankText->SetText(Locate<LocalizationManager>().GetStringForNumber(rank));
        }
    }
    RewardsQueue& queue = Locate<RewardsQueue>();
    // Score waits in the queue until a refresh gets this far. It is cleared right after being
    // handed to AddScore, or each later refresh would play the same gain again.
    if (const int queued = queue.TotalQueuedLeaderboardScore(); queued > 0) {
        AddScore(_activeEvent, queued);
        queue.ClearLeaderboardScore();
    }
    const int64_t left = EndTime(*_activeEvent) - TimeUtils::ServerTimeNow();
    // The text is written once per call and nothing here ticks it, so the countdown moves on only
    // with the next refresh. Less than one second left already reads as ended.
    _timer->SetText(left < 1 ? Localize("GENERIC_WORD:ENDED")
                             : TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(static_cast<int>(left)));
}

// Shows the gain only; the stored score is not changed here. The image and number are set at once,
// and the animation follows after kAddScoreDelay.
void LeaderboardHUDView::AddScore(const Ptr<LeaderboardEventMessage>& event, int score) {
    LoadSprite(_tickets, CurrencyImagePath(*event));
    _ticketsNumber->SetText(Concat("+", score));
    StartCoroutine(AddTicketsLater());
}

Routine LeaderboardHUDView::AddTicketsLater() {
    co_yield WaitForSeconds(kAddScoreDelay);
    if (_animator) {
        _animator->SetTrigger("AddTickets");
    }
}

void LeaderboardHUDView::OnTap() {
    Open(_activeEvent);
}

// Tests run from the furthest state back: joined, not yet able to join, name missing, then the
// join itself. Without an event or a player's record nothing opens.
void LeaderboardHUDView::Open(const Ptr<LeaderboardEventMessage>& event) {
    const Ptr<UserLeaderboardEventMessage> record = event ? UserEvent(*event) : nullptr;
    if (!record) {
        return;
    }
    // A positive bucketID means the player is already on a board, so only result or running board
    // remain.
    if (record->bucketID > 0) {
        if (IsCompleted(*event)) {
            LeaderboardManager::Instance().ShowResult(event->id, false, {});
        } else {
            ScoreLeaderboardView::PresentActiveEvent(event, nullptr, false, false);
        }
        return;
    }
    if (!CanJoinBucket(*event)) {
        ScoreLeaderboardIntroView::Present(event);
        return;
    }
    if (!Locate<ProfileManager>().IsNameReady()) {
        // Starts Open again from the top once a name exists, as the board's state may have changed
        // meanwhile. Without the name test, closing the dialog unnamed would bring it straight
        // back.
        UpdateProfileView::Present([event] {
            if (Locate<ProfileManager>().IsNameReady()) {
                Open(event);
            }
        });
        return;
    }
    LeaderboardManager::Instance().JoinLeaderboard(event, [event](bool success, Ptr<ScoreLeaderboard> board) {
        if (!success) {
            ToastManager::PresentLocalizedWarning("LEADERBOARD:LOAD_ERROR:GENERIC");
            return;
        }
        ScoreLeaderboardView::PresentActiveEvent(event, board, false, false);
    });
}

// _timer and _ticketsNumber are dereferenced without a null test and so must be bound, while
// _rankContainer, _rankText and _animator are tested before use.
DESCRIBE(LeaderboardHUDView) {
    OPTIONAL_FIELD(_colorIcon);
    OPTIONAL_FIELD(_rankContainer);
    OPTIONAL_FIELD(_rankText);
    FIELD(_timer);
    FIELD(_tickets);
    FIELD(_ticketsNumber);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(colorEventTheme);
    OPTIONAL_FIELD(diyEventTheme);
    OPTIONAL_FIELD(couponEventTheme);
    OPTIONAL_FIELD(_ticketContainer);
    OPTIONAL_FIELD(_dropContainer);
    OPTIONAL_FIELD(_colorContainer);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 400, "leaderboards", {.templatePath = "events/leaderboard/LeaderboardHUDIcon"});

} // namespace velmora
