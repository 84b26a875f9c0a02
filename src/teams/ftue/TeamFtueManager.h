#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Ptr.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

class ChatMessage;
class TeamChestEventMessage;
class TeamChestProgress;
class TeamContest;
class TeamProfileJson;

/// Where the first-time team flow stands. The contest's track runs 13 to 21; without the contest the flow takes the
/// team chest's track, 23 to 26, after the join tab.
NAMED_ENUM(TeamFtueState, None = 0, ExtendedIntro = 1, ExtendedIntroEnd = 10, FakeTeam1 = 11, FakeTeam2, FakeTeam3,
           FakeTeam4, FakeTeam5, FakeTeam6, FakeTeam7, FakeTeam8, FakeTeam9, FakeTeam10, FakeTeam11,
           FakeTeamChestOnly3 = 23, FakeTeamChestOnly4, FakeTeamChestOnly5, FakeTeamChestOnly6, End = 99);

/// The first-time team flow: a guided walk through a made-up team before the player joins a real one. It is the flow's
/// state machine and the source of its demo data: a team of three, their chat, a contest in full swing and a team
/// chest half filled, which the team screen, the chat tab, the player's team, the contest and the team chest answer
/// with while the flow runs, so that the real screens show them unchanged. The state lives in this process only; the
/// tutorial flags that the player keeps say where a new process starts it again.
class TeamFtueManager {
public:
    using State = TeamFtueState;
    static constexpr int DemoTeamId = -1;

    static TeamFtueManager& Instance();

    State CurrentState() const { return _currentState; }
    void SetCurrentState(State state);
    bool IsActive() const { return _currentState != State::None && _currentState != State::End; }
    bool IsChestOnlyState() const;

    /// The team step of the home's popups starts the flow for a player who may join and has never been on a team.
    /// Answers whether the flow runs.
    bool StartFtue();
    /// The tutorial's next buttons, and choosing the contest tab at its step.
    void NextTapped();
    /// The team button of the HUD or of the bottom menu is about to open the team screen.
    void TeamHudTapped();
    /// The join tab offers the coins for joining a first team.
    bool ShouldShowJoinOffer() const;
    /// The chat tab welcomes a player into a first team with the coins for joining.
    bool ShouldShowJoinWelcome() const;

    /// The state that a next button leads to.
    static State NextState(State state, bool contestGate);
    /// Whether the flow takes the contest's track; it takes the team chest's while there is no contest.
    static bool ContestGate();

    const Ptr<TeamProfileJson>& DemoTeam();
    const std::vector<Ptr<ChatMessage>>& DemoMessages();
    /// The running contest of the demo team and four made-up rivals, from the contest's first step of the flow to
    /// its end; null before and after. Made once, so its clock runs on from the first look.
    Ptr<TeamContest> DemoContest();
    const Ptr<TeamChestEventMessage>& DemoChest();
    /// The demo members' keys: 110 between the three.
    const Ptr<TeamChestProgress>& DemoChestProgress();
    /// The demo's badges by name: the team's, then its three members'.
    static std::vector<std::pair<std::string, std::string>> DemoAvatars();

private:
    State _currentState = State::None;
    Ptr<TeamProfileJson> _demoTeam;
    std::vector<Ptr<ChatMessage>> _demoMessages;
    Ptr<TeamContest> _demoContest;
    Ptr<TeamChestEventMessage> _demoChest;
    Ptr<TeamChestProgress> _demoChestProgress;
};

} // namespace velmora
