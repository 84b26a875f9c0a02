#include "teams/ftue/TeamFtueManager.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "hud/HomePopups.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamManager.h"
#include "teams/ftue/TeamFtueView.h"
#include "teams/views/TeamCentralView.h"

namespace velmora {

namespace {

Global<TeamFtueManager> instance;

constexpr int kDemoMinLevel = 200;
constexpr int kDemoMemberCount = 47;
constexpr int kDemoTrophies = 120;
constexpr char kDemoTeamBadge[] = "star";

struct DemoMember {
    int id;
    const char* nameKey;
    const char* avatar;
    int latestPurchasedSeasonId;
};

constexpr DemoMember kDemoMembers[] = {
    {-10, "TEAM_FTUE:MEMBER_NAME_JORVENTALSK", "68_01", 0},
    {-11, "TEAM_FTUE:MEMBER_NAME_DESIGNERPRO", "224", 0},
    {-12, "TEAM_FTUE:MEMBER_NAME_LIN", "207", -1},
};

struct DemoText {
    int id;
    int userId;
    const char* textKey;
};

constexpr DemoText kDemoTexts[] = {
    {1, -10, "TEAM_FTUE:CHAT_1"},
    {2, -11, "TEAM_FTUE:CHAT_2"},
    {4, -10, "TEAM_FTUE:CHAT_3"},
    {5, -12, "TEAM_FTUE:CHAT_4"},
};

constexpr int kDemoGiftId = 3;
constexpr int kDemoGiftUserId = -12;

bool IsChestOnly(TeamFtueState state) {
    return state >= TeamFtueState::FakeTeamChestOnly3 && state <= TeamFtueState::FakeTeamChestOnly6;
}

Ptr<ChatMessage> MakeDemoText(const Ptr<TeamProfileJson>& team, const DemoText& demo) {
    auto message = New<ChatMessage>();
    message->id = demo.id;
    message->userID = demo.userId;
    message->type = ChatMessageType::TextMessage;
    message->text = Localize(demo.textKey);
    message->Team = team;
    return message;
}

Ptr<ChatMessage> DemoGift(const Ptr<TeamProfileJson>& team) {
    auto gift = New<ChatSeasonPassGiftMessage>();
    gift->seasonID = -1;
    gift->claimCount = 3;
    gift->claimedByMe = false;
    gift->coins = 100;
    gift->maxClaims = 20;
    gift->maxPerUser = 10;
    gift->deluxe = false;
    auto message = New<ChatMessage>();
    message->id = kDemoGiftId;
    message->userID = kDemoGiftUserId;
    message->type = ChatMessageType::SeasonPassGift;
    message->seasonPassGift = gift;
    message->Team = team;
    return message;
}

void RedrawOpenTeamScreen() {
    if (const Ref<TeamCentralView> screen = TeamCentralView::CurrentInstance()) {
        screen->RefreshFtue();
    }
}

bool FtueHoldsTheHome() {
    return TeamFtueManager::Instance().IsActive() && !TeamFtueView::WaitsForTheConnection();
}

} // namespace

TeamFtueManager& TeamFtueManager::Instance() {
    return *instance;
}

bool TeamFtueManager::IsChestOnlyState() const {
    return IsChestOnly(_currentState);
}

void TeamFtueManager::SetCurrentState(State state) {
    if (state == _currentState) {
        return;
    }
    _currentState = state;
    Log::Info("Team FTUE: {0}", EnumName(state));
    if (state == State::End) {
        App::User().CompleteTutorial(Tutorials::ExtendedTeamIntro);
        TeamFtueView::DismissView();
        RedrawOpenTeamScreen();
        return;
    }
    if (state == State::FakeTeam3 || state == State::FakeTeamChestOnly3 || state == State::FakeTeamChestOnly6) {
        RedrawOpenTeamScreen();
    }
}

bool TeamFtueManager::StartFtue() {
    if (IsActive()) {
        return true;
    }
    if (App::User().IsTutorialCompleted(Tutorials::TeamFtue)) {
        if (App::User().IsTutorialCompleted(Tutorials::ExtendedTeamIntro)) {
            return false;
        }
        SetCurrentState(State::ExtendedIntroEnd);
    } else {
        SetCurrentState(State::ExtendedIntro);
    }
    TeamFtueView::Present();
    return true;
}

TeamFtueState TeamFtueManager::NextState(State state, bool contestGate) {
    switch (state) {
    case State::FakeTeam2: return contestGate ? State::FakeTeam3 : State::FakeTeamChestOnly3;
    case State::FakeTeam11:
    case State::FakeTeamChestOnly6: return State::End;
    default: return static_cast<State>(static_cast<int32_t>(state) + 1);
    }
}

// TODO(teams): the contest's gate (AppConfig::IsTeamContest), once the contest is built; until then the flow shows the
// team chest's track.
bool TeamFtueManager::ContestGate() {
    return false;
}

void TeamFtueManager::NextTapped() {
    SetCurrentState(NextState(_currentState, ContestGate()));
}

void TeamFtueManager::TeamHudTapped() {
    if (!TeamManager::Instance().IsEligibleToJoin() || TeamManager::Instance().HasBeenOnTeam() || !IsActive()) {
        return;
    }
    App::User().CompleteTutorial(Tutorials::TeamFtue);
    SetCurrentState(State::FakeTeam1);
    TeamFtueView::DismissView();
}

bool TeamFtueManager::ShouldShowJoinOffer() const {
    return !IsActive() && !TeamManager::Instance().HasBeenOnTeam() &&
           !App::User().IsTutorialCompleted(Tutorials::JoinTeamOffer);
}

bool TeamFtueManager::ShouldShowJoinWelcome() const {
    return !IsActive() && App::User().IsTutorialCompleted(Tutorials::JoinTeamOffer) &&
           !App::User().IsTutorialCompleted(Tutorials::JoinedTeam);
}

const Ptr<TeamProfileJson>& TeamFtueManager::DemoTeam() {
    if (_demoTeam) {
        return _demoTeam;
    }
    _demoTeam = New<TeamProfileJson>();
    _demoTeam->id = DemoTeamId;
    _demoTeam->name = Localize("TEAM_FTUE:DEMO_TEAM_NAME");
    _demoTeam->avatar = kDemoTeamBadge;
    _demoTeam->minLevel = kDemoMinLevel;
    _demoTeam->memberCount = kDemoMemberCount;
    _demoTeam->contestTrophies = kDemoTrophies;
    _demoTeam->isContestSupported = ContestGate();
    for (const DemoMember& demo : kDemoMembers) {
        auto member = New<TeamMemberJson>();
        member->id = demo.id;
        member->name = Localize(demo.nameKey);
        member->avatar = demo.avatar;
        member->latestPurchasedSeasonId = demo.latestPurchasedSeasonId;
        _demoTeam->members.push_back(member);
    }
    return _demoTeam;
}

// The season pass's gifts are part of the contest's side of the demo, and leave with it.
const std::vector<Ptr<ChatMessage>>& TeamFtueManager::DemoMessages() {
    if (!_demoMessages.empty()) {
        return _demoMessages;
    }
    const Ptr<TeamProfileJson>& team = DemoTeam();
    for (const DemoText& demo : kDemoTexts) {
        if (demo.id == kDemoGiftId + 1 && ContestGate()) {
            _demoMessages.push_back(DemoGift(team));
        }
        _demoMessages.push_back(MakeDemoText(team, demo));
    }
    return _demoMessages;
}

std::vector<std::pair<std::string, std::string>> TeamFtueManager::DemoAvatars() {
    return {{"team", kDemoTeamBadge}, {"member1", "68_01"}, {"member2", "224"}, {"member3", "207"}};
}

CONTRIBUTE(HUDTutorials, 2000, "team ftue", {.active = &FtueHoldsTheHome});

} // namespace velmora
