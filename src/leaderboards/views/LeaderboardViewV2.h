#pragma once

#include "leaderboards/views/ScoreLeaderboardView.h"
#include "rewards/EventRewardBoxType.h"

namespace velmora {

class ScoreLeaderboardEntry;

/// The base of the races' boards: it loads and ranks the player's group, keeps the player's place in the record, and
/// pays the prize of that place when the race has ended.
class LeaderboardViewV2 : public ScoreLeaderboardView {
    DESCRIBED(LeaderboardViewV2, ScoreLeaderboardView)
public:
    void Configure() override;
    void Refresh() override;

    /// Draws from the record's cached board when no fresh one could be loaded.
    virtual void ConfigureCached() {}
    virtual void ClaimClicked() {}
    virtual void HideDialog();
    virtual void PresentRewards();
    virtual EventRewardBoxType GetRewardBoxType(int rankIndex) const;
    virtual bool UseBasicGiftDialog() const { return true; }
    void Invoke() override { HideDialog(); }

protected:
    /// The loaded board's rows, else the cached ones.
    std::vector<Ptr<ScoreLeaderboardEntry>> Entries() const;
    /// The player's 0-based index among `Entries()`, or -1.
    int PlayerIndex() const;

private:
    void LoadComplete(bool success, Ptr<ScoreLeaderboard> board);

    /// While the view configures itself from a load's answer.
    bool _answering = false;
};

} // namespace velmora
