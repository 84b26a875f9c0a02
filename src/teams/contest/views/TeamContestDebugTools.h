#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class InputField;

/// Buttons that drive the running contest through the backend's debug call: levels won or failed by the player or by
/// bots, attempts, bots and bot teams added, the contest's end moved. Its object is destroyed as soon as it is made,
/// so that a player never meets it.
class TeamContestDebugTools : public Component {
    DESCRIBED(TeamContestDebugTools, Component)
public:
    /// The bot that plays for the team when no member is named.
    static constexpr int kAnyBot = -999999;
    /// What the team as a whole plays as, for the backend.
    static constexpr int kTeam = -1000;

    void Configure(int index);

    void MeWinLevel();
    void MeFailLevel();
    void MeAddAttempts();
    void BotStartLevel(int botID);
    void BotFailLevel(int botID);
    void BotWinLevel(int botID);
    /// Has bots win every level not yet complete, one after another, until the contest is in bonus mode.
    void WinToBonusMode();
    void ExpireSoon();
    void ResetExpiration();
    void AddBotMember();
    void AddBotTeam();
    void TeamWinLevel();
    static void SetChestExperimentEnabled(bool newValue);

    int Index() const { return _index; }

protected:
    void Awake() override;

private:
    /// Ends the player's attempt at the level, starting one first when there is none.
    void EndMyLevel(const std::string& action);
    void BotEndLevel(int botID, const std::string& action);

    Ref<InputField> _botTeamMembers;
    Ref<InputField> _botTeamTrophies;
    int _index = 0;
};

} // namespace velmora
