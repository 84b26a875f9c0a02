/*
 * Shows the match's requirements and runs the search for an opponent. StartButtonPressed checks
 * name, connection and room, then sets _searching, starts the timeout and sends the request. The
 * match may then turn up through the request's answer, a data update or the refresh after a failed
 * request or cancel, and each of these leads to MatchReady, which acts only while _searching is
 * set. A timeout or the cancel button goes through Cancel, which ends in closing, in an error or
 * in a match found after all. Closing also takes the home out of a match room it should no longer
 * show.
 */
#include "pvp/match/views/PVPRequirementsView.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "home/HomeController.h"
#include "home/rooms/MustHaveView.h"
#include "home/rooms/RoomQueries.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "pvp/match/MatchWishes.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "pvp/match/views/PVPPlayerName.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kErrorDialog[] = "events/pvp/PVPNetworkErrorDialog";

// Asks the manager afresh on each call, so callbacks that run later see the match as it is then
// and not as it was when they were bound.
bool IsActiveMatch() {
    return IsActive(PVPManager::Instance().CurrentMatch());
}

} // namespace

void PVPRequirementsView::Present(bool matchActive, Action<> dismissCallback) {
    BasicDialogViewController<PVPRequirementsView>::Present(
        kTemplate,
        [matchActive](Ref<PVPRequirementsView> view) {
            view->Configure(matchActive);
            // Subscribing comes after Configure, so an update cannot reach a view that has not
            // been set up. OnDestroy removes the subscription with the same object and method.
            PVPManager::DataUpdated() += Bind(view.Get(), &PVPRequirementsView::HandleDataUpdated);
        },
        [dismissCallback](Ref<PVPRequirementsView>) { dismissCallback.InvokeIfSet(); });
}

// Sets the opening state, with the cancel button hidden until a search has run for a while.
// matchActive is the caller's reason for showing the view, while IsActiveMatch tells whether a
// match really runs; the two can differ, so both are tested where it matters.
void PVPRequirementsView::Configure(bool matchActive) {
    if (_cancelButtonContainer) {
        _cancelButtonContainer->SetActive(false);
    }
    if (_cancelButton) {
        _cancelButton->SetInteractable(false);
    }
    // Read before the tutorial is completed below. The close button further down depends on this
    // earlier value; read afterwards, it would be true on the first showing too.
    const bool seen = HasCompletedTutorial(Tutorials::PVPReqView);
    if (_animator) {
        // An active match takes the check animation even for a player who has not seen the
        // explanation, and then the tutorial stays uncompleted. With matchActive false, a player
        // who has seen it gets the short opening, and a new one gets the explanation, which is
        // marked as seen at once.
        if (seen || matchActive) {
            _animator->SetTrigger(matchActive ? kAnimationTriggerReqCheck : kAnimationTriggerNoFTUE);
        } else {
            _animator->SetTrigger(kAnimationTriggerYesFTUE);
            UserTutorials().Complete(Tutorials::PVPReqView);
        }
    }
    SetActiveIfNotNull(_startSearchContainer, !IsActiveMatch());
    PVPManager& manager = PVPManager::Instance();
    // Without a user event the animation and the search container are set, but player, room and
    // clock are not filled in.
    if (!manager.UserEvent()) {
        return;
    }
    ShowPlayer();
    if (_closeButton) {
        // The first showing explains the match, and cannot be closed before the explanation is over; a reminder of a
        // match under way, which offers no search, can always be closed.
        _closeButton->SetActive(seen || (matchActive && IsActiveMatch()));
    }
    const Ptr<ExpansionMessage> room = manager.CurrentExpansion();
    if (room) {
        SetTextIfNotNull(_roomNameText, Name(*room));
        ShowMustHaves(room->id);
    }
    const int64_t left = TimeRemaining(manager.CurrentMatch());
    if (_countdownLabel) {
        // Before a match exists there is no time left to count, so the label shows the full length
        // of a match as fixed text.
        if (left <= 0) {
            _countdownLabel->SetStaticText(TimeUtils::FormatTwoDigitDHMSString(PVPManager::kMatchLength));
        } else {
            _countdownLabel->TimeFormatter = [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); };
            _countdownLabel->SetupCountdown(left);
        }
    }
    // For a match under way the opponent is already known and is filled in now. On the way to a
    // new search it waits until this method is called as a handler.
    if (matchActive && IsActiveMatch()) {
        LoadOpponentsRealAvatar();
    }
}

void PVPRequirementsView::ShowPlayer() {
    if (_playerAvatar) {
        _playerAvatar->Configure(ProfileFocus::General);
    }
    PVPPlayerName::Find(_playerNames).Show(Locate<ProfileManager>().Name(), PVPPlayerName::PlayerShowsSeasonPass());
    if (_playerLeagueBadge) {
        _playerLeagueBadge->Configure(PVPManager::Instance().Points());
    }
}

void PVPRequirementsView::ShowMustHaves(int64_t roomId) {
    if (_mustHaveView) {
        _mustHaveView->Configure(MatchWishes(roomId, _mustHavesPrefix, "PVP"));
    }
}

void PVPRequirementsView::StartButtonPressed() {
    // A press during a search is dropped, so there is one request and one timeout at a time.
    if (_searching) {
        return;
    }
    // The opponent sees the player's name: a player without one chooses it first, and the search goes on once it
    // is chosen.
    if (!Locate<ProfileManager>().IsNameReady() && !App::Config().IsRoomsBuild()) {
        const Ref<PVPRequirementsView> self(this);
        UpdateProfileView::Present([self] {
            // The view may be gone by the time the profile dialog calls back, so the reference is
            // tested before use.
            if (!self) {
                return;
            }
            self->ShowPlayer();
            // Leaving the dialog without a name does not start the search. With one, the press is
            // repeated from the top, so the connection and room checks still run.
            if (Locate<ProfileManager>().IsNameSet()) {
                self->StartButtonPressed();
            }
        });
        return;
    }
    // Without the match service, a reconnect is requested and a warning shown. Nothing has been
    // locked or started yet, so the player can simply press again.
    if (!IPVPAPI::Instance().IsEnabled()) {
        Locate<WebSocketManager>().ReconnectIfNeeded(true);
        ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
        return;
    }
    PVPManager& manager = PVPManager::Instance();
    const Ptr<ExpansionMessage> room = manager.ScheduledExpansion();
    // The scheduled room has to be the one in the manager's state. If the two disagree, for
    // example 12 scheduled and 11 in the state, no request is sent and the error is shown.
    if (!room || room->id != manager.State()->expansionId) {
        ShowError();
        return;
    }
    if (_startSearchButton) {
        _startSearchButton->SetInteractable(false);
    }
    // Set before the request goes out: MatchReady ignores a match while this is false, so an
    // answer that came at once would otherwise be lost.
    _searching = true;
    _waitRoutine = StartCoroutine(WaitForMatch());
    manager.RequestMatch(Bind(this, &PVPRequirementsView::RequestAnswered));
}

// Acceptance means the search has begun, not that an opponent is there. If no match is active yet,
// the view keeps waiting for HandleDataUpdated or the timeout.
void PVPRequirementsView::RequestAnswered(bool accepted) {
    if (accepted) {
        if (_animator) {
            _animator->SetTrigger(kAnimationTriggerStartSearch);
        }
        if (IsActiveMatch()) {
            MatchReady();
        }
        return;
    }
    // A refused request may mean that the player already has a match, so the manager is refreshed
    // before giving up. The match's state decides, and the refresh's own result is not looked at.
    PVPManager::Instance().RefreshMatch(false, true, Bind(this, [this](bool) {
                                            if (!IsActiveMatch()) {
                                                ShowError();
                                                return;
                                            }
                                            if (_animator) {
                                                // The start trigger is set even though the search is
                                                // already over, so the animator gets start and then
                                                // complete, as after an accepted request.
                                                _animator->SetTrigger(kAnimationTriggerStartSearch);
                                            }
                                            MatchReady();
                                        }));
}

// Offers the cancel button after a delay and gives up after a timeout. The two waits add up: the
// timeout counts from the moment the button appears, not from the start of the search.
Routine PVPRequirementsView::WaitForMatch() {
    co_yield WaitForSecondsRealtime(kShowHideButtonDelay);
    if (_cancelButtonContainer) {
        _cancelButtonContainer->SetActive(true);
    }
    if (_cancelButton) {
        _cancelButton->SetInteractable(true);
    }
    co_yield WaitForSecondsRealtime(kWaitForMatchTimeout);
    Cancel(false);
}

void PVPRequirementsView::HandleDataUpdated() {
    // Updates also come for other reasons and outside a search, so both conditions have to hold.
    if (_searching && IsActiveMatch()) {
        MatchReady();
    }
}

void PVPRequirementsView::MatchReady() {
    // The answer and a data update can both report the same match. The first one clears the flag
    // and the second returns here, so the completion trigger is set once for a search.
    if (!_searching) {
        return;
    }
    _searching = false;
    // Without this stop the timeout would still run out and cancel the match just found.
    _waitRoutine.Stop();
    if (_cancelButton) {
        _cancelButton->SetInteractable(false);
    }
    if (_cancelButtonContainer) {
        _cancelButtonContainer->SetActive(false);
    }
    if (_animator) {
        _animator->SetTrigger(kAnimationTriggerSearchComplete);
    }
}

void PVPRequirementsView::CancelButtonPressed() {
    if (_cancelButton) {
        // Disabled before the cancel is sent, so a second press cannot send another.
        _cancelButton->SetInteractable(false);
    }
    if (_searching) {
        Cancel(true);
    }
}

// Stops waiting, then asks the manager to withdraw the request. Once withdrawn, a cancel by hand
// closes the view and a timeout shows the error. If the withdrawal fails, a refresh tells whether
// a match was made meanwhile.
void PVPRequirementsView::Cancel(bool byHand) {
    _waitRoutine.Stop();
    // Cleared at once, so a data update that arrives before the cancel is answered does not
    // complete the search.
    _searching = false;
    PVPManager::Instance().CancelRequestMatch(Bind(this, [this, byHand](bool cancelled) {
        if (cancelled) {
            return byHand ? CloseButtonPressed() : ShowError();
        }
        PVPManager::Instance().RefreshMatch(false, true, Bind(this, [this, byHand](bool) {
                                                // A cancel comes too late once the backend has paired the player:
                                                // the match is shown as found rather than left waiting.
                                                if (IsActiveMatch()) {
                                                    // The flag was cleared when the cancel began, and
                                                    // MatchReady would return without it.
                                                    _searching = true;
                                                    MatchReady();
                                                    return;
                                                }
                                                byHand ? CloseButtonPressed() : ShowError();
                                            }));
    }));
}

void PVPRequirementsView::ShowError() {
    const LocalizationManager& localization = Locate<LocalizationManager>();
    MessageViewController::Present({.header = localization.GetStringForKey("DIALOG:HEADER_FAILURE"),
                                    .message = localization.GetStringForKey("GENERIC_ERROR:MESSAGE_SOMETHING_WRONG"),
                                    .prefabName = kErrorDialog,
                                    .confirmPositive = Bind(this, [this] { CloseButtonPressed(); })});
}

// Closes the view, first moving the home out of a match room if it shows one that the manager does
// not count as the player's current match room. In other cases the home stays in its room and is
// only refreshed.
void PVPRequirementsView::CloseButtonPressed() {
    PVPManager& manager = PVPManager::Instance();
    const Ref<HomeController> home = HomeController::Instance();
    // Taken on each close, before it is known whether it will be used. A value above zero is the
    // id of the room to return to; otherwise the player's own active room is used.
    const int64_t left = manager.TakeRoomLeftForBrief();
    if (home && !manager.CurrentlyInPVPExpansion() && home->ActiveExpansion() &&
        ExpansionMessage::IsPVP(home->ActiveExpansion()->id)) {
        // Back to the room that the brief took the home from; one that no longer takes the player, such as a
        // tournament's day that has closed meanwhile, leaves them in their own.
        const auto own = [home] {
            if (home) {
                home->SwitchToExpansion(UserRooms().ActiveExpansionID(), false, nullptr, false, nullptr, true);
            }
        };
        if (left > 0) {
            home->SwitchToExpansion(
                left, false, nullptr, false,
                [own](bool switched) {
                    // This answer comes after the view has begun to close, so the fallback holds
                    // the home itself and nothing of the view.
                    if (!switched) {
                        own();
                    }
                },
                true);
        } else {
            own();
        }
    }
    if (home) {
        home->Refresh(true, true);
    }
    DialogUtil::FadeOutAndHide(this);
}

void PVPRequirementsView::AdvanceAnimationButtonPressed() {
    if (_animator) {
        _animator->SetTrigger(kAnimationTriggerAdvanceFTUE);
        // The explanation has been moved on, so the close button that Configure held back on a
        // first showing is now offered.
        if (_closeButton) {
            _closeButton->SetActive(true);
        }
        // The explanation took the search's place; it comes back unless a match is already under way.
        SetActiveIfNotNull(_startSearchContainer, !IsActiveMatch());
    }
}

// The back key closes the view only after the PVPPlayLevel tutorial and while the animator rests
// in IDLE. During a search animation or the explanation the press does nothing.
void PVPRequirementsView::Invoke() {
    if (HasCompletedTutorial(Tutorials::PVPPlayLevel) && _animator && _animator->IsInState("IDLE")) {
        CloseButtonPressed();
    }
}

// Fills the reel of opponent pictures with random avatars. With five views, indices 0 to 3 get a
// draw each and index 4 repeats the name drawn for 3. Draws are independent, so the same avatar
// can come up twice. Fewer than two views or an empty option list leaves the reel as it is.
void PVPRequirementsView::ReloadOpponentAvatars() {
    if (_opponentAvatars.size() < 2) {
        return;
    }
    const std::vector<Ptr<AvatarOption>>& options = Locate<AvatarManager>().Options();
    if (options.empty()) {
        return;
    }
    std::string last;
    for (size_t i = 0; i + 1 < _opponentAvatars.size(); ++i) {
        const Ptr<AvatarOption>& option =
            options[static_cast<size_t>(Random::Cosmetic().Next(static_cast<int>(options.size())))];
        last = option ? option->name : std::string();
        if (_opponentAvatars[i]) {
            _opponentAvatars[i]->Configure(last, 0, 0, ProfileFocus::General);
        }
    }
    // The last picture repeats the one before it, so that the reel wraps without a jump.
    if (_opponentAvatars.back()) {
        _opponentAvatars.back()->Configure(last, 0, 0, ProfileFocus::General);
    }
}

void PVPRequirementsView::LoadOpponentsRealAvatar() {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    // The opponent is filled in once for a view. The flag is set only after an opponent was found,
    // so a call that comes too early changes nothing and a later one can still succeed.
    if (_loadedOpponentInfo || !IsActive(match)) {
        return;
    }
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(match);
    if (!opponent) {
        return;
    }
    PVPPlayerName::Find(_opponentNames).Show(opponent->name, PVPPlayerName::OpponentShowsSeasonPass(*opponent));
    if (_opponentRealAvatar) {
        _opponentRealAvatar->GetGameObject()->SetActive(true);
        _opponentRealAvatar->Configure(*opponent, ProfileFocus::General);
    }
    if (_opponentLeagueBadge) {
        _opponentLeagueBadge->GetGameObject()->SetActive(true);
        _opponentLeagueBadge->Configure(opponent->points);
    }
    _loadedOpponentInfo = true;
    // After a search this is where the clock starts to run, since Configure found no match then
    // and showed the fixed full length.
    if (_countdownLabel && TimeRemaining(match) > 0) {
        _countdownLabel->TimeFormatter = [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); };
        _countdownLabel->SetupCountdown(TimeRemaining(match));
    }
}

void PVPRequirementsView::OnDestroy() {
    // DataUpdated is reached without an instance of this view and outlives it, so a binding left
    // behind would still point at a destroyed view.
    PVPManager::DataUpdated() -= Bind(this, &PVPRequirementsView::HandleDataUpdated);
}

// The optional fields are tested for null where the code switches them, and so are most of the
// others, so a template lacking a part loses that part and not the view.
DESCRIBE(PVPRequirementsView) {
    FIELD(_animator);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_startSearchContainer);
    FIELD(_startSearchButton);
    FIELD(_roomNameText);
    FIELD(_mustHaveView);
    FIELD(_countdownLabel);
    OPTIONAL_FIELD(_mustHavesPrefix);
    FIELD(_playerAvatar);
    FIELD(_playerNames);
    FIELD(_playerLeagueBadge);
    FIELD(_opponentAvatars);
    FIELD(_opponentRealAvatar);
    FIELD(_opponentNames);
    FIELD(_opponentLeagueBadge);
    FIELD(_cancelButtonContainer);
    FIELD(_cancelButton);
    HANDLER(StartButtonPressed);
    HANDLER(CancelButtonPressed);
    HANDLER(CloseButtonPressed);
    HANDLER(AdvanceAnimationButtonPressed);
    HANDLER(ReloadOpponentAvatars);
    HANDLER(LoadOpponentsRealAvatar);
    HANDLER(ReadyToLoadRoom);
}

} // namespace velmora
