#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class UserPVPEventMessage;
class UserPVPMatchMessage;
class CellMessage;
class ExpansionMessage;
class PVPStateMessage;

/// Runs the head-to-head decorating matches.
// TODO(pvp): the event itself; none is running yet.
class PVPManager {
public:
    static PVPManager& Instance();

    bool IsEligible() const;
    /// Whether its tab and buttons show a preview of it.
    bool IsEligibleForPreview() const { return false; }
    Ptr<PVPStateMessage> State() const;
    bool CurrentlyInPVPExpansion() const;
    int GetExpansionVariant(int64_t expansionId) const;
    int Points() const;
    void SetPoints(int points);
    bool CanCompleteCell(const Ptr<CellMessage>& cell) const;
    /// Pays for the cell.
    void CompleteCell(const Ptr<CellMessage>& cell);
    /// Is told of the cells of every room.
    void CellCompleted(const Ptr<CellMessage>& cell);
    // TODO(pvp): a swapped option changes the room that the match scores.
    void CellChanged(const Ptr<CellMessage>& /*cell*/, int /*option*/) {}
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion);
    static float DropInCurrencyModeProbability();
    Ptr<UserPVPMatchMessage> CurrentMatch() const;
    Ptr<UserPVPEventMessage> UserEvent() const;
    void HandleGameWon(int /*currency*/) {}
    // TODO(pvp): the event keeps the HUD, the icons and other rooms away while it runs.
    bool CanShowHUDOrCTA() const { return true; }
    bool CanSwitchToExpansion(int64_t /*expansionId*/) const { return true; }
    void OnSwitchToExpansionPrevented(int64_t /*expansionId*/) {}
};

/// True for an absent match too.
// TODO(pvp): the time that a match has left.
bool IsExpired(const Ptr<UserPVPMatchMessage>& match);
/// Seconds left in the match; below 1 when it is over or absent.
int64_t TimeRemaining(const Ptr<UserPVPMatchMessage>& match);
/// The story room that the match's room is a copy of.
int64_t GetBaseExpansionId(const UserPVPMatchMessage& match);
/// Empty for an absent match.
std::string CurrencyImagePath(const Ptr<UserPVPMatchMessage>& match);

} // namespace velmora
