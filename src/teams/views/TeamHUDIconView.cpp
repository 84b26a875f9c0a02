/*
 * Keeps the team icon and its badge up to date from the team, chat and contest events. Refresh
 * decides whether the icon is shown and stores that in _shown; event-driven redraws do nothing
 * while it is false. The badge combines the counts that wait for the player into one short text,
 * or invites a player without a team to join one. A tap opens the team view only while the socket
 * is connected.
 */
#include "teams/views/TeamHUDIconView.h"

#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamGates.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatListener.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/TeamCentralView.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// The first count that is no longer written out: 9 shows as 9, while 10 and above show as 9+.
constexpr int kMaxShownCount = 10;

void ShowBadge(const Ref<GameObject>& badge, const Ref<FontController>& number, const std::string& text) {
    // Empty text means no badge, so callers hide it by passing an empty string.
    if (badge) {
        badge->SetActive(!text.empty());
    }
    SetTextIfNotNull(number, text);
}

} // namespace

std::string TeamHUDIconView::CountText(int count) {
    // Zero and negative counts give an empty string, which ShowBadge takes as nothing to show.
    if (count < 1) {
        return {};
    }
    return count >= kMaxShownCount ? "9+" : Concat(count);
}

void TeamHUDIconView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &TeamHUDIconView::OnTeamUpdated);
    ChatListener::Instance().Updated += Bind(this, &TeamHUDIconView::Redraw);
    TeamContestManager::Instance().Updated += Bind(this, &TeamHUDIconView::Redraw);
}

void TeamHUDIconView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &TeamHUDIconView::OnTeamUpdated);
    ChatListener::Instance().Updated -= Bind(this, &TeamHUDIconView::Redraw);
    TeamContestManager::Instance().Updated -= Bind(this, &TeamHUDIconView::Redraw);
}

bool TeamHUDIconView::Refresh(bool shouldShow) {
    // Must be set before Redraw, which returns at once while _shown is false. The team gate can
    // veto the caller's wish, and the result tells the caller what was decided.
    _shown = shouldShow && TeamGates::IsTeam();
    GetGameObject()->SetActive(_shown);
    if (_shown) {
        Redraw();
    }
    return _shown;
}

std::string TeamHUDIconView::BadgeText() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team || team->id == 0) {
        // The invitation waits until the introduction is inactive, and needs an earlier team or
        // one of the two introductions completed, besides being eligible to join.
        const bool invite =
            TeamManager::Instance().IsEligibleToJoin() && !TeamFtueManager::Instance().IsActive() &&
            (TeamManager::Instance().HasBeenOnTeam() || HasCompletedTutorial(Tutorials::ExtendedTeamIntro) ||
             HasCompletedTutorial(Tutorials::TeamIntro));
        return invite ? "!" : "";
    }
    // The sources are added before shortening: 4 new messages, 3 requests and 2 attempts give 9,
    // and one more message turns the badge into 9+.
    int count = ChatListener::Instance().NewCount();
    // Requests count only for players who can answer them.
    if (CanApproveMembershipRequests(*team)) {
        count += static_cast<int>(team->membershipRequests.size());
    }
    // Remaining attempts count only while the contest is active; in other states they add nothing.
    if (const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
        contest && contest->State() == TeamContestState::Active) {
        count += contest->GetMyRemainingAttempts();
    }
    return CountText(count);
}

void TeamHUDIconView::Redraw() {
    if (!_shown) {
        return;
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // A team with id 0 is treated like no team at all, as in BadgeText.
    const bool hasTeam = team && team->id != 0;
    if (_teamIcon) {
        _teamIcon->GetGameObject()->SetActive(hasTeam && !team->avatar.empty());
        if (hasTeam && !team->avatar.empty()) {
            LoadSprite(_teamIcon, AvatarPath(*team));
        }
    }
    ShowBadge(_badge, _badgeNumber, BadgeText());
}

void TeamHUDIconView::OnTap() {
    // Without a connection the tap asks for a reconnect and warns, but opens nothing; the player
    // has to tap again. The introduction isn't told of such a tap either.
    if (!Locate<WebSocketManager>().IsConnected()) {
        Locate<WebSocketManager>().ReconnectIfNeeded(true);
        ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
        return;
    }
    TeamFtueManager::Instance().TeamHudTapped();
    TeamCentralView::Present(TeamCentralTab::None);
}

DESCRIBE(TeamHUDIconView) {
    FIELD(_teamIcon);
    FIELD(_badge);
    FIELD(_badgeNumber);
    HANDLER(OnTap);
}

} // namespace velmora
