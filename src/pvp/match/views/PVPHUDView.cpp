/*
 * Fills the match panel with both players' avatars and answers its buttons, while the shared
 * MatchHUDPanel base gets the score, the update signal and the presence of a match through the
 * overrides here. The current match is read from PVPManager at each call and not kept. The panel's
 * end also puts away the tutorials that depend on it.
 */
#include "pvp/match/views/PVPHUDView.h"

#include "engine/scene/ComponentSearch.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/HUDView.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/ProfileAvatarView.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPScore.h"
#include "pvp/match/views/PVPFTUEView.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<PVPHUDView>> current;

bool ShowsInMatchRoom() {
    return PVPManager::Instance().CurrentlyInPVPExpansion();
}

/// The HUD's buttons wear the matches' look while the day's match runs.
bool MatchRuns() {
    return !IsExpired(PVPManager::Instance().CurrentMatch());
}

} // namespace

Ref<PVPHUDView> PVPHUDView::Current() {
    return *current;
}

PVPScore PVPHUDView::PanelScore() const {
    return GetPlayerScore(PVPManager::Instance().CurrentMatch());
}

Signal<>& PVPHUDView::PanelDataUpdated() const {
    return PVPManager::DataUpdated();
}

bool PVPHUDView::HasMatch() const {
    PVPManager& manager = PVPManager::Instance();
    return manager.UserEvent() && manager.CurrentMatch();
}

void PVPHUDView::Awake() {
    *current = this;
    // The panel is already registered at this point, so whatever the base runs can find it through
    // Current().
    MatchHUDPanel::Awake();
}

void PVPHUDView::ShowAvatars() {
    if (_playerAvatarView) {
        _playerAvatarView->Configure(ProfileFocus::General);
    }
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(PVPManager::Instance().CurrentMatch());
    // With no opponent, or one without a name, the label keeps the text it had.
    if (opponent && !opponent->name.empty()) {
        SetTextIfNotNull(_opponentNameText, opponent->name);
    }
    if (_opponentAvatarView && opponent) {
        _opponentAvatarView->Configure(*opponent, ProfileFocus::General);
        // The opponent's profile shows in its limited form.
        _opponentAvatarView->Tapped = Bind(this, &PVPHUDView::OnOpponentAvatarPressed);
    }
}

void PVPHUDView::RewardMeterButtonPressed() {
    const Ref<HUDView> hud = HUDView::AtHome();
    // Opening the meter by hand does what the HUD's tutorial teaches, so that tutorial is
    // completed here, before the HUD goes to the background.
    if (!HasCompletedTutorial(Tutorials::PVPHUDView)) {
        PVPFTUEView::CompletePVPRewardHUDTutorial(hud);
    }
    if (hud) {
        hud->SendToBackground();
    }
    // The last argument stays true until the PVPReward tutorial is completed, so the meter is told
    // of a player who has yet to learn it.
    PVPRewardMeterView::Present(0, false, nullptr, !HasCompletedTutorial(Tutorials::PVPReward));
}

void PVPHUDView::InfoButtonPressed() {
    // The panel stays within reach over the match's dialogs: a reminder that is already up is not opened again.
    if (!FindObjectsOfType<PVPRequirementsView>().empty()) {
        return;
    }
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->SendToBackground();
    }
    PVPRequirementsView::Present(true);
}

void PVPHUDView::OnOpponentAvatarPressed() {
    PVPManager::Instance().OnOpponentAvatarPressed();
}

void PVPHUDView::OnDestroy() {
    // Both tutorials are cancelled and not finished: they stay uncompleted and can return on the
    // next visit.
    PVPFTUEView::CancelRewardMeterHUDTutorial();
    PVPFTUEView::CancelPuzzleTutorial();
    MatchHUDPanel::OnDestroy();
}

// The panel and the buttons' look follow different conditions: a player at home during a running
// match gets the look without the panel.
CONTRIBUTE(HUDWidgets, 300, "pvp",
           {.templatePath = PVPHUDView::kTemplate,
            .shows = &ShowsInMatchRoom,
            .buttonsFlag = "ShowPVP",
            .flagOn = &MatchRuns});

DESCRIBE(PVPHUDView) {
    FIELD(_playerAvatarView);
    FIELD(_opponentAvatarView);
    OPTIONAL_FIELD(_opponentNameText);
    HANDLER(RewardMeterButtonPressed);
    HANDLER(InfoButtonPressed);
    HANDLER(OnOpponentAvatarPressed);
}

} // namespace velmora
