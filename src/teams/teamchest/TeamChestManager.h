#pragma once

#include "engine/core/Ptr.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class EventSchedulerMessage;
class TeamChestEventMessage;
class TeamChestLevelMessage;
class TeamChestProgress;
class TeamChestProgressEntry;
class UserTeamChestEventMessage;

/// Runs the chest that a team fills with the keys of its members' wins: each member gives at most 48 keys an event,
/// the team's total opens chests of rising level, and each member who gave a key claims the highest chest reached.
class TeamChestManager {
public:
    /// What answers for the chest while another feature shows one of its own on the team's screens, as a guided walk
    /// through a made-up team does: the first contribution whose event is set stands in for the player's.
    struct StandIns {
        struct Entry {
            Ptr<TeamChestEventMessage> (*event)() = nullptr;
            Ptr<TeamChestProgress> (*progress)() = nullptr;
        };
    };

    static constexpr int MinLevel = 200;
    static constexpr char kCurrencyImagePath[] = "featureArt/team/team_icon_chest_key";
    /// An event is joined only while it has this long left.
    static constexpr int kMinSecondsLeftToJoin = 3600;

    static TeamChestManager& Instance();
    /// The team chests of the schedule, as the scheduler last read it.
    static std::vector<Ptr<TeamChestEventMessage>>& TeamChestEvents();
    /// The chest's levels, which every scheduled team chest copies.
    static const std::vector<Ptr<TeamChestLevelMessage>>& TeamChestLevels();
    /// The chest that an entry of the schedule runs, with the levels' targets; null for an entry of another type.
    static Ptr<TeamChestEventMessage> ScheduledEvent(const EventSchedulerMessage& entry);
    static Ptr<TeamChestEventMessage> GetEvent(int id);
    /// One less than the level of the first chest whose target the score does not reach; the last level's number when
    /// it reaches them all.
    static int LevelForScore(int score);

    /// The scheduled event that the player is enrolled in, or null.
    Ptr<TeamChestEventMessage> CurrentEvent() const;
    /// The first scheduled event that starts after now.
    Ptr<TeamChestEventMessage> NextEvent() const;
    Ptr<TeamChestEventMessage> GetCurrentOrStartNextEvent();
    Ptr<TeamChestEventMessage> StartNextEvent();
    void Reload();

    /// The team's keys in the current event, when they have come for the player's team.
    Ptr<TeamChestProgress> Progress() const;
    int TotalScore() const;
    /// Null below the first target.
    Ptr<TeamChestLevelMessage> CurrentChestLevel() const;
    /// The last level once every target is reached.
    Ptr<TeamChestLevelMessage> NextChestLevel() const;

    void IncrementScore(int amount);
    /// Whether a won level's keys count towards the player's team chest now.
    static bool CanEarnKeys();
    void GrantCurrentChestReward();
    void ShowMaxContributionDialogIfNecessary();
    bool ShowEventStartDialogIfNeeded();
};

// What a scheduled team chest answers for the player, which needs the running game.

/// The player's enrolment when it is in this event.
Ptr<UserTeamChestEventMessage> UserEvent(const TeamChestEventMessage& event);
int UserScore(const TeamChestEventMessage& event);
int64_t StartTime(const TeamChestEventMessage& event);
int64_t EndTime(const TeamChestEventMessage& event);
bool IsCompleted(const TeamChestEventMessage& event);
bool IsActive(const TeamChestEventMessage& event);
bool CanBeClaimed(const TeamChestEventMessage& event);
/// The player's keys are not bound to another team.
bool IsEligible(const TeamChestEventMessage& event);
/// The chest's pictures in the list of every level's rewards, on the new puzzle engine and economy; empty on the
/// older one.
std::string RewardInfoIconPath(const TeamChestLevelMessage& level);
std::string CurrentRewardInfoIconPath(const TeamChestLevelMessage& level);
/// A member's keys, as the chest counts them: 0 to 48, and the player's own as saved.
int Score(const TeamChestProgressEntry& entry);

} // namespace velmora
