/*
 * Decides by player level who may preview or join teams, turns roles, badges and places into texts
 * and picture paths, and pays the coins for joining a first team. The home's popups reach it
 * through the contribution at the end, whose step checks the team gate and the socket before
 * choosing between the preview screen and the first-time flow. Membership is read through
 * PlayerTeam and the saved prior team id, badges and places from the app context, which may be
 * absent. The manager's own state is one reward item, built on first use.
 */
#include "teams/TeamManager.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Random.h"
#include "hud/HomePopups.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/user/SavedFields.h"
#include "rewards/EventRewardBoxType.h"
#include "rewards/EventRewardView.h"
#include "rewards/RewardItemView.h"
#include "rewards/Rewards.h"
#include "teams/TeamGates.h"
#include "teams/TeamListener.h"
#include "teams/TeamsService.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/TeamCentralView.h"

namespace velmora {

namespace {

Global<TeamManager> instance;

constexpr std::string_view kBadgePath = "featureArt/team/team_badge_";
// The same path that the prefix gives with DefaultAvatar appended, so the fallback of
// GetRandomAvatar and an unlisted badge name lead to one picture.
constexpr char kDefaultBadgePath[] = "featureArt/team/team_badge_default";

// The static empty list gives the reference something to point to while there is no context. Both
// callers use the reference at once and keep none.
const std::vector<std::string>& Badges() {
    static const std::vector<std::string> none;
    const Ptr<AppContext> context = App::Context();
    return context ? context->teamAvatars : none;
}

} // namespace

TeamManager& TeamManager::Instance() {
    return *instance;
}

// The bound is inclusive and has no upper end: level 150 may preview but not join, level 200
// passes both tests. A caller that wants previewers alone must also rule out IsEligibleToJoin.
bool TeamManager::IsEligibleForPreview() const {
    return PlayerLevel() >= PreviewLevel;
}

bool TeamManager::IsEligibleToJoin() const {
    return PlayerLevel() >= MinLevel;
}

// A current team counts from id 1 up, as TeamId answers 0 without a team. The saved prior id keeps
// the answer true after the player has left; with no user state the current team alone decides.
bool TeamManager::HasBeenOnTeam() const {
    const Ptr<UserStateMessage> user = App::User().User();
    return PlayerTeam::TeamId() >= 1 || (user && kSavedPriorTeamId.Of(user) > 0);
}

std::string TeamManager::GetLocalAvatarPath(const std::string& avatar) {
    const std::vector<std::string>& badges = Badges();
    if (!avatar.empty() && std::ranges::find(badges, avatar) != badges.end()) {
        return Concat(kBadgePath, avatar);
    }
    return kDefaultBadgePath;
}

std::string TeamManager::GetRandomAvatar() {
    const std::vector<std::string>& badges = Badges();
    return badges.empty() ? std::string(DefaultAvatar) : badges[Random::Shared().Next(static_cast<int>(badges.size()))];
}

std::string TeamManager::RoleToString(TeamRole role) {
    // RoleString casts a member's number to the enum unchecked, so a value outside the four roles
    // falls past the switch to the empty text.
    switch (role) {
    case TeamRole::Member: return Localize("TEAM_ROLE_DIALOG:MEMBER_LABEL");
    case TeamRole::Captain: return Localize("TEAM_ROLE_DIALOG:CAPTAIN_LABEL");
    case TeamRole::Coleader: return Localize("TEAM_ROLE_DIALOG:COLEADER_LABEL");
    case TeamRole::Leader: return Localize("TEAM_ROLE_DIALOG:LEADER_LABEL");
    }
    return {};
}

std::string TeamManager::RoleToImagePath(TeamRole role) {
    switch (role) {
    case TeamRole::Captain: return "featureArt/team/team_icon_captain";
    case TeamRole::Coleader: return "featureArt/team/team_icon_coleader";
    case TeamRole::Leader: return "featureArt/team/team_icon_leader";
    case TeamRole::Member: break;
    }
    return {};
}

std::string TeamManager::LocationName(const LocalizableStringMessage& location) {
    const std::string& own = location.GetValue(Locate<LocalizationManager>().LanguageCode());
    return own.empty() ? location.en : own;
}

std::vector<std::pair<std::string, std::string>> TeamManager::GetSortedTeamLocationList() {
    std::vector<std::pair<std::string, std::string>> list;
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return list;
    }
    for (const auto& [key, location] : context->teamLocations) {
        // A place without a text record keeps its key and gets an empty name.
        list.emplace_back(key, location ? LocationName(*location) : std::string());
    }
    const Culture culture = Culture::FindOrDefault(Locate<LocalizationManager>().LanguageCode());
    std::ranges::stable_sort(list, [&](const auto& x, const auto& y) {
        // Key length is what puts regions before countries: "R_INT" has five characters and so
        // comes ahead of a two-character key. Within one length the names compare by the rules of
        // the player's language, and equal names keep the order of the content.
        if (x.first.size() != y.first.size()) {
            return x.first.size() > y.first.size();
        }
        return culture.Compare(x.second, y.second) < 0;
    });
    return list;
}

const Ptr<RewardItemMessage>& TeamManager::JoinTeamReward() {
    if (!_joinTeamReward) {
        _joinTeamReward = New<RewardItemMessage>(RewardItemMessage::CoinItemId, JoinTeamCoinReward);
    }
    return _joinTeamReward;
}

// The coins are credited and saved before the dialog shows, so that a player who leaves the game meanwhile keeps them.
// The leagues' introduction follows the dialog when it is due, and the completion comes after it.
void TeamManager::GrantJoinTeamReward(Action<> completion) {
    auto items = New<RewardList>();
    items->push_back(JoinTeamReward());
    // An empty completion becomes an action that does nothing, so the steps below can pass it on
    // without a check.
    const Action<> then = completion ? completion : Action<>([] {});
    EventRewardView::PresentGiftDialog(EventRewardBoxType::None, items, [then] {
        // A true answer means the leagues' introduction has taken over the completion. Running it
        // here as well would finish the grant twice.
        if (!TeamLeagueManager::Instance().ShowTeamLeaguesFTUEIfNeeded(true, then)) {
            then.InvokeIfSet();
        }
    });
    AwardUser(JoinTeamReward(), "join_team", true);
    AppController::SaveNowIfRunning();
}

// The team chest's start and the contest's and the leagues' news are the steps that follow this one.
bool TeamManager::ShowPopupIfNeeded() {
    if (!TeamGates::IsTeam() || !Locate<WebSocketManager>().IsConnected()) {
        return false;
    }
    // This covers levels 100 to 199 for a player without a team, present or past.
    if (!HasCompletedTutorial(Tutorials::TeamPreview) && IsEligibleForPreview() && !IsEligibleToJoin() &&
        !HasBeenOnTeam()) {
        // Marking the tutorial completed is what keeps the preview from opening again at the next
        // visit to the home.
        UserTutorials().Complete(Tutorials::TeamPreview);
        TeamCentralView::Present(TeamCentralTab::None);
        return true;
    }
    // Until the listener is ready, a missing team may just not have been fetched yet. StartFtue
    // stands last because it acts: the flow must not start unless the other conditions hold.
    return IsEligibleToJoin() && !HasBeenOnTeam() && TeamListener::Instance().Ready() &&
           TeamFtueManager::Instance().StartFtue();
}

void TeamManager::DebugResetTeamFTUE() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user) {
        return;
    }
    // A prior team id left in place would keep HasBeenOnTeam true and block both the preview and
    // the first-time flow. A team the player is in now still blocks them.
    kSavedPriorTeamId.Of(user) = 0;
    for (const Tutorials tutorial : {Tutorials::TeamIntro, Tutorials::TeamPreview, Tutorials::TeamFtue,
                                     Tutorials::ExtendedTeamIntro, Tutorials::TeamContest, Tutorials::TeamLeagues,
                                     Tutorials::TeamNudge, Tutorials::JoinedTeam, Tutorials::JoinTeamOffer}) {
        UserTutorials().Forget(tutorial);
    }
}

// The team's introduction walks the player through the team's screen, the contest's stats and its rewards.
CONTRIBUTE(HomePopups, 2000, "teams",
           {.stage = HomePopups::Stage::High,
            .show = [] { return TeamManager::Instance().ShowPopupIfNeeded(); },
            .dialogs = 3});

} // namespace velmora
