/*
 * Runs the first-time team flow as a state machine and builds the made-up team, chat, contest and
 * chest that go with it. StartFtue picks the entry state from the player's tutorial flags, a tap
 * on the team button moves into the demo team, and NextTapped walks one of two tracks to End.
 * SetCurrentState does the work of a change: it stores the state, saves the finished flag and
 * redraws an open team screen. The demo objects are built at first request and then kept, so what
 * they read at that moment stays as it was. At the end, the flow registers itself with the home's
 * tutorials and the team chest.
 */
#include "teams/ftue/TeamFtueManager.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hud/HomePopups.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamGates.h"
#include "teams/TeamManager.h"
#include "teams/contest/TeamContest.h"
#include "teams/ftue/TeamFtueView.h"
#include "teams/teamchest/TeamChestManager.h"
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

// The ids tie the demo together: chat texts, the gift and the chest keys name their member by
// these numbers, so a change here has to be made there too.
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

// Id 3 is left out for the gift, which goes between the second and third texts.
constexpr DemoText kDemoTexts[] = {
    {1, -10, "TEAM_FTUE:CHAT_1"},
    {2, -11, "TEAM_FTUE:CHAT_2"},
    {4, -10, "TEAM_FTUE:CHAT_3"},
    {5, -12, "TEAM_FTUE:CHAT_4"},
};

constexpr int kDemoGiftId = 3;
constexpr int kDemoGiftUserId = -12;

struct DemoRival {
    int id;
    const char* nameKey;
    const char* avatar;
    int wins;
    int score;
};

/// The demo team leads the table below it, a close second to the first. Its record's flags stand until the contest is
/// made from it, which counts the team's own levels afresh: 88, the sum of the won levels below.
constexpr int kDemoTeamWins = 21;
constexpr int kDemoTeamScore = 83;
constexpr DemoRival kDemoRivals[] = {
    {-2, "TEAM_FTUE:DEMO_OPPONENT_NAME_CAT", "cat", 22, 92},
    {-3, "TEAM_FTUE:DEMO_OPPONENT_NAME_MODERN", "team_bright_idea", 14, 57},
    {-4, "TEAM_FTUE:DEMO_OPPONENT_NAME_BEST", "heraldry_crown", 14, 53},
    {-5, "TEAM_FTUE:DEMO_OPPONENT_NAME_CASUAL", "cafeshop", 10, 44},
};
constexpr int kDemoContestSecondsLeft = 2685;
/// The demo team has won the levels up to this one, each at the first go by some member.
constexpr int kDemoWonLevels = 21;
/// The members who won them are drawn from these ids, the limit excluded.
constexpr int kDemoWinnerIdMin = -11;
constexpr int kDemoWinnerIdLimit = -1;
constexpr int kDemoChestStartedAgo = 43200;
constexpr int kDemoChestEndsIn = 216000;

struct DemoKeys {
    int userId;
    int score;
};

// Together 110 keys, with one entry for each demo member.
constexpr DemoKeys kDemoKeys[] = {{-10, 40}, {-11, 40}, {-12, 30}};

/// Five flags for most levels, fewer now and then, and fewer as the tiers get harder.
int DemoLevelFlags(int index) {
    constexpr int kTierWidth = 7;
    constexpr int kDip = 4;
    // Index 0 gives 7, which the cap brings down; index 19 gives 7 - 2 - 3 = 2, the lowest among
    // the 21 won levels. With more won levels the result would reach 0 at index 31 (7 - 4 - 3).
    return std::min(TeamContest::FlagsForFirstAttempt, 7 - index / kTierWidth - index % kDip);
}

Ptr<TeamContestLevelJson> DemoWonLevel(int index) {
    auto attempt = New<TeamContestAttemptJson>();
    // Drawn while the contest is being built; as DemoContest keeps what it built, the winners do
    // not change from one look to the next.
    attempt->playerID = Random::Shared().Range(kDemoWinnerIdMin, kDemoWinnerIdLimit);
    attempt->SetState(TeamContestAttemptState::Won);
    attempt->score = DemoLevelFlags(index);
    auto level = New<TeamContestLevelJson>();
    level->index = index;
    level->attempts.push_back(attempt);
    return level;
}

Ptr<TeamContestTeamJson> DemoContestTeam(int id, std::string name, std::string avatar, int wins, int score) {
    auto team = New<TeamContestTeamJson>();
    team->id = id;
    team->name = std::move(name);
    team->avatar = std::move(avatar);
    team->wins = wins;
    team->score = score;
    return team;
}

bool IsChestOnly(TeamFtueState state) {
    // A range test, which holds only while the chest's steps stay consecutive in the enum.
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

// Does nothing when no team screen is open.
void RedrawOpenTeamScreen() {
    if (const Ref<TeamCentralView> screen = TeamCentralView::CurrentInstance()) {
        screen->RefreshFtue();
    }
}

bool FtueHoldsTheHome() {
    // The flow lets go of the home while its last intro step waits for a team tab that cannot be
    // pressed, so the player is not held at a step with no way on.
    return TeamFtueManager::Instance().IsActive() && !TeamFtueView::WaitsForTheTeamTab();
}

} // namespace

TeamFtueManager& TeamFtueManager::Instance() {
    return *instance;
}

bool TeamFtueManager::IsChestOnlyState() const {
    return IsChestOnly(_currentState);
}

void TeamFtueManager::SetCurrentState(State state) {
    // Setting the same state again must not repeat the effects below, such as completing the
    // tutorial or redrawing.
    if (state == _currentState) {
        return;
    }
    // Stored before the effects, so that a screen redrawn below already reads the new state; at
    // End, IsActive is false by then.
    _currentState = state;
    Log::Info("Team FTUE: {0}", EnumName(state));
    if (state == State::End) {
        UserTutorials().Complete(Tutorials::ExtendedTeamIntro);
        TeamFtueView::DismissView();
        RedrawOpenTeamScreen();
        return;
    }
    // The demo steps at which an open team screen is redrawn; other steps only change the state.
    if (state == State::FakeTeam3 || state == State::FakeTeamChestOnly3 || state == State::FakeTeamChestOnly6) {
        RedrawOpenTeamScreen();
    }
}

bool TeamFtueManager::StartFtue() {
    // Already running: answers yes without putting a second overlay on the home.
    if (IsActive()) {
        return true;
    }
    if (HasCompletedTutorial(Tutorials::TeamFtue)) {
        if (HasCompletedTutorial(Tutorials::ExtendedTeamIntro)) {
            return false;
        }
        // The team button was tapped in an earlier run but the demo was not finished, so the intro
        // cards are skipped and the overlay opens at its last step, pointing at the team tab.
        SetCurrentState(State::ExtendedIntroEnd);
    } else {
        SetCurrentState(State::ExtendedIntro);
    }
    // Comes after the state is set, because the overlay reads it in Start to choose its first
    // card.
    TeamFtueView::Present();
    return true;
}

// With the contest the steps run 11, 12, 13 and on to 21, then End; without it 11, 12, then 23 to
// 26, then End. The default case adds one to the number, so a new step inside a track must keep
// the values consecutive.
TeamFtueState TeamFtueManager::NextState(State state, bool contestGate) {
    switch (state) {
    case State::FakeTeam2: return contestGate ? State::FakeTeam3 : State::FakeTeamChestOnly3;
    case State::FakeTeam11:
    case State::FakeTeamChestOnly6: return State::End;
    default: return static_cast<State>(static_cast<int32_t>(state) + 1);
    }
}

bool TeamFtueManager::ContestGate() {
    return TeamGates::IsTeamContest();
}

void TeamFtueManager::NextTapped() {
    // The gate is asked at each tap but matters only when leaving FakeTeam2, where the tracks
    // part.
    SetCurrentState(NextState(_currentState, ContestGate()));
}

void TeamFtueManager::TeamHudTapped() {
    // Needs a player who may join, has never been on a team and is in the flow. Each active state
    // passes, so a tap in the middle of the demo goes back to FakeTeam1.
    if (!TeamManager::Instance().IsEligibleToJoin() || TeamManager::Instance().HasBeenOnTeam() || !IsActive()) {
        return;
    }
    // Saved now, so that a new process resumes at the last intro step instead of the first card.
    UserTutorials().Complete(Tutorials::TeamFtue);
    SetCurrentState(State::FakeTeam1);
    TeamFtueView::DismissView();
}

bool TeamFtueManager::ShouldShowJoinOffer() const {
    // The offer and the welcome exclude each other: the offer needs JoinTeamOffer open, the
    // welcome needs it completed and JoinedTeam still open.
    return !IsActive() && !TeamManager::Instance().HasBeenOnTeam() && !HasCompletedTutorial(Tutorials::JoinTeamOffer);
}

bool TeamFtueManager::ShouldShowJoinWelcome() const {
    return !IsActive() && HasCompletedTutorial(Tutorials::JoinTeamOffer) &&
           !HasCompletedTutorial(Tutorials::JoinedTeam);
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
    // Read once, with the team; a gate that changes later does not reach the kept team.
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
        // Puts the gift just before the text with id 4, which keeps the ids rising: 1, 2, 3, 4, 5
        // with the contest and 1, 2, 4, 5 without.
        if (demo.id == kDemoGiftId + 1 && ContestGate()) {
            _demoMessages.push_back(DemoGift(team));
        }
        _demoMessages.push_back(MakeDemoText(team, demo));
    }
    return _demoMessages;
}

Ptr<TeamContest> TeamFtueManager::DemoContest() {
    // End needs its own test, as its value of 99 lies above the demo steps and would pass the
    // comparison.
    if (_currentState < State::FakeTeam5 || _currentState == State::End) {
        return nullptr;
    }
    if (_demoContest) {
        return _demoContest;
    }
    auto detail = New<TeamContestDetailJson>();
    detail->id = DemoTeamId;
    detail->state = static_cast<int>(TeamContestState::Active);
    detail->levelIDs.assign(TeamContest::LevelCount, 0);
    // 2685 seconds is 44 minutes 45 seconds, counted on the server's clock from the first request.
    detail->endTimeUtc = static_cast<int>(TimeUtils::ServerTimeNow() + kDemoContestSecondsLeft);
    const Ptr<TeamProfileJson>& demoTeam = DemoTeam();
    auto mine = DemoContestTeam(DemoTeamId, demoTeam->name, kDemoTeamBadge, kDemoTeamWins, kDemoTeamScore);
    for (int index = 0; index < kDemoWonLevels; ++index) {
        mine->detail.push_back(DemoWonLevel(index));
    }
    detail->teams.push_back(mine);
    for (const DemoRival& rival : kDemoRivals) {
        detail->teams.push_back(
            DemoContestTeam(rival.id, Localize(rival.nameKey), rival.avatar, rival.wins, rival.score));
    }
    // The record has to be complete by here, since the contest counts the team's levels from it.
    _demoContest = New<TeamContest>(detail);
    return _demoContest;
}

const Ptr<TeamChestEventMessage>& TeamFtueManager::DemoChest() {
    if (_demoChest) {
        return _demoChest;
    }
    const int64_t now = TimeUtils::Now();
    _demoChest = New<TeamChestEventMessage>();
    _demoChest->id = DemoTeamId;
    // Started 12 hours ago and ends in 60, a window of three days around the first request.
    _demoChest->_debug_startTime = static_cast<int>(now - kDemoChestStartedAgo);
    _demoChest->_debug_endTime = static_cast<int>(now + kDemoChestEndsIn);
    _demoChest->levels = TeamChestManager::TeamChestLevels();
    return _demoChest;
}

const Ptr<TeamChestProgress>& TeamFtueManager::DemoChestProgress() {
    if (_demoChestProgress) {
        return _demoChestProgress;
    }
    _demoChestProgress = New<TeamChestProgress>();
    _demoChestProgress->eventID = DemoTeamId;
    _demoChestProgress->teamID = DemoTeamId;
    for (const DemoKeys& keys : kDemoKeys) {
        auto entry = New<TeamChestProgressEntry>();
        entry->userID = keys.userId;
        entry->score = keys.score;
        _demoChestProgress->entries.push_back(entry);
    }
    return _demoChestProgress;
}

std::vector<std::pair<std::string, std::string>> TeamFtueManager::DemoAvatars() {
    // The members' badges are written out again here and must be kept in step with kDemoMembers.
    return {{"team", kDemoTeamBadge}, {"member1", "68_01"}, {"member2", "224"}, {"member3", "207"}};
}

namespace {

// The team chest's track shows the demo chest in the demo team's chat.
Ptr<TeamChestEventMessage> DemoChestWhileShown() {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    // Null outside the chest's track, so the demo chest is offered only during those steps.
    return ftue.IsChestOnlyState() ? ftue.DemoChest() : nullptr;
}

Ptr<TeamChestProgress> DemoChestProgressWhileShown() {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    return ftue.IsChestOnlyState() ? ftue.DemoChestProgress() : nullptr;
}

} // namespace

// Functions are handed over rather than values, so each answer follows the flow's state at the
// time of the call.
CONTRIBUTE(HUDTutorials, 2000, TeamFtueView::kTutorialName, {.active = &FtueHoldsTheHome});
CONTRIBUTE(TeamChestManager::StandIns, 100, "team ftue",
           {.event = &DemoChestWhileShown, .progress = &DemoChestProgressWhileShown});

} // namespace velmora
