#pragma once

#include "config/player/PlayerPart.h"

#include <string>

namespace velmora {

class ExpansionMessage;
class UserExpansionMessage;

/// The rooms that the player holds: which are started and done, the current career room and the one that the player
/// is in, and starting the next. All but the reads of the current room throw until the player has loaded.
class PlayerExpansions : public PlayerPart {
public:
    explicit PlayerExpansions(AppUser& owner) : PlayerPart(owner) {}

    /// The rooms that the player has started, in that order.
    OrderedMap<int64_t, Ptr<UserExpansionMessage>>& Expansions() const;
    bool HasExpansion(int64_t id) const;
    bool IsExpansionDone(int64_t id) const;
    /// Whether the room and the parts that follow it are done.
    bool IsEpisodeDone(int64_t id) const;
    /// The cells decorated in one room, and in all.
    int GetExpansionCellCount(int64_t expansionID) const;
    int CellCount() const;
    int NormalExpansionCount() const;
    int NotYetStartedExpansions() const;
    int CappedCostExpansionCount() const;
    int GetExpansionVariant(int64_t expansionID) const;
    /// The current career room. The setter ignores any but a normal room that the player holds.
    int64_t ExpansionID() const;
    void SetExpansionID(int64_t id);
    Ptr<ExpansionMessage> Expansion() const;
    /// The room that the player is in, which may be an event's.
    int64_t ActiveExpansionID() const;
    int64_t TutorialFirstExpansion() const;
    int64_t TutorialFirstCell() const;
    /// The first held room whose episode is unfinished, else the last held room.
    int64_t LatestExpansionID() const;
    Ptr<UserExpansionMessage> LatestExpansion() const;
    /// The first unfinished room after this one; this one when there is none.
    int64_t GetNextExpansionId(int64_t id) const;
    /// The first room that the player does not hold.
    Ptr<ExpansionMessage> NextExpansion() const;
    int64_t LastCompleteExpansionID() const;
    int64_t LastCompletedNormalExpansionID() const;
    bool HasMoreExpansion() const;
    bool IsAllPreviousExpansionDone(int64_t id) const;
    bool CanExpand(int64_t id) const;
    /// Starts a room.
    bool Expand(int64_t id, bool enteringExpansion);
    void ResetExpansion(int64_t id, const std::string& category, const FormatArg& v1, const FormatArg& v2);
    /// Sets the costs of the room's cells.
    void FixExpansion(int64_t id);
    void PreloadNextBundleIfNeeded();
    /// The room of a feature's kind that the player is in; 0 when there is none. For the phase, a kind whose room leads
    /// the phase is left out.
    int64_t FeatureExpansionID(bool forPhase) const;
};

/// The player's rooms, which the player's facade owns; reaching them needs this header alone.
PlayerExpansions& UserRooms();

} // namespace velmora
