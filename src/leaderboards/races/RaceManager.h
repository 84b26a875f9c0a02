#pragma once

#include "config/player/Tutorials.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "rewards/EventRewardBoxType.h"

namespace velmora {

class Experiment;
class GameObject;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class ScoreLeaderboardEntry;
class UserLeaderboardEventMessage;
class LevelRewardMessage;

/// What the races share on top of the leaderboards: a feature gate and a tutorial, the player's record of each race,
/// wins counted only in joined races, the three panels of the level-start dialog, a pair of experiments and the grant
/// of a finisher's prize. Each race says what is its own: its kind, its winning score, its panels and its prize.
class RaceManager {
public:
    using BoardHandler = Action<Ptr<ScoreLeaderboard>>;
    using Entries = std::vector<Ptr<ScoreLeaderboardEntry>>;
    /// Shows one of the race's panels under the level-start dialog's container.
    using PanelDisplay = void (*)(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event);

    /// What tells the races apart by value alone.
    struct Kind {
        /// The leaderboards' group key of the race's events.
        std::string_view groupKey;
        Tutorials tutorial;
        /// The level-start panels: the offer to join or claim, and the standings while the player races.
        PanelDisplay joinOrClaimPanel;
        PanelDisplay leaderboardPanel;
    };

    explicit RaceManager(const Kind& kind) : _kind(kind) {}
    virtual ~RaceManager() = default;

    std::string_view GroupKey() const { return _kind.groupKey; }
    /// The race's feature gate.
    virtual bool IsEnabled() const = 0;
    /// The wins that finish the race for the player's record, or for a player without one.
    virtual int MaxScore(const UserLeaderboardEventMessage* record) const = 0;

    bool IsRace(const LeaderboardEventMessage& event) const;
    /// The leaderboards' active events of this race, in their order.
    std::vector<Ptr<LeaderboardEventMessage>> ActiveRaces() const;
    /// The event's round record, or none.
    static Ptr<UserLeaderboardEventMessage> Record(const LeaderboardEventMessage& event);
    /// Whether the player has a profile name, where the game offers to choose one.
    static bool HasProfileName();

    /// Whether the player's entry in a ranked board of the event has finished among those who earn a prize.
    bool IsRewardedFinisher(const LeaderboardEventMessage& event, const Entries& entries) const;

    /// Pays the player's prize once the result is seen, then closes the race's record.
    void GrantRewardsIfNeeded(const Ptr<ScoreLeaderboard>& board, const Ptr<LeaderboardEventMessage>& event,
                              const BoardHandler& completionHandler);

    bool CompleteFTUEIfNeeded();
    bool IsTutorialCompleted() const;
    void StartTrackingExperiments();
    void EnrollInExperiments();
    void InteractWithExperiments();

    /// Each shows the race's panel in the level-start dialog's toaster area when it is due, and says whether it did.
    bool ShowJoinLevelStartToasterIfNeeded(const Ref<GameObject>& container);
    bool ShowClaimToasterIfNeeded(const Ref<GameObject>& container);
    bool ShowInProgressLevelStartToasterIfNeeded(const Ref<GameObject>& container);

protected:
    /// The prize that a finisher's entry earns: the items, the gift dialog's box and the grant's category.
    struct Prize {
        Ptr<LevelRewardMessage> reward;
        EventRewardBoxType box = EventRewardBoxType::None;
        std::string category;
    };

    virtual std::vector<Experiment*> Experiments() const = 0;
    /// Whether an ended race is closed without its claim panel, in the layouts that have no room for it.
    virtual bool AutoMarksEndedRaces() const = 0;
    /// The prize of the player's entry at `index`, when it earns one.
    virtual std::optional<Prize> PrizeFor(const LeaderboardEventMessage& event,
                                          const UserLeaderboardEventMessage& record, const Entries& entries,
                                          int index) const = 0;

    /// Whether a record may be made for the event; logs `existsMessage` with the id over a joined one.
    bool MayCreateRecord(const LeaderboardEventMessage& event, std::string_view existsMessage);
    /// Gives the race's board the player's score for its next load.
    static void TellBoard(const UserLeaderboardEventMessage& record);
    /// Adds a win to every joined race of this kind that is short of its winning score, and answers how many.
    int CountWin() const;

private:
    const Kind _kind;

    /// The panel to claim an ended race, or its record closed where the layout leaves it out; true when shown.
    bool OfferClaim(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event, bool autoMark) const;
};

} // namespace velmora
