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
// TODO(pvp): its HUDTutorials entry finishes the play step of its tutorial when the play button is pressed, and its
// tutorial comes first when the HUD's room button is pressed.
// TODO(pvp): the HUD: the widget in a match's room and the "ShowPVP" flag of the buttons' animator
// (HUDView::UpdateEventHUD), the reward meter of newly reached rewards and the current match's room
// (its HomeTabs tap, PVPHomeTab.cpp), an unfinished match room keeping the player in it at the room selection
// (a RoomCompleteNext contribution), and its own room-complete view (HUDView::ShowRoomCompleteDialog).
// TODO(pvp): the bottom menu (BottomMenuScreens): the count of rewards and cells with its arrow, the intro tutorial and
// the info dialog before the first visit; the match's card in the list of rooms (its HomeTabs fill).
// TODO(pvp): the pickups show only the colour of the current match's currency (DooberBehaviour::SetupWithPVPCurrency);
// the drag dialog shows the match's currency (DecurseViewController).
// TODO(pvp): its CurrencyPictures contribution: the picture of its currency wherever a screen shows them with an
// amount.
// TODO(pvp): a match room's cells pay in its currency with their own need toast (CellBehaviour::Decurse), and its
// rooms count the cells that the currency can complete (CTAUtils::ComputeNotificationCount).
// TODO(pvp): its ScheduledEventKinds contribution reads the "pvp" entries of the schedule.
// TODO(pvp): the pickups of the match's and the tournament's currencies, "home/simple_drag/StarDooberCollect" and
// "home/simple_drag/RibbonDooberCollect" (RewardsQueue); the match rooms' own four drag dialogs,
// "events/pvp/PVPSingleDragActionDialogLeft", "events/pvp/PVPSingleDragActionDialogRight",
// "events/pvp/PVPSingleDragActionDialogBottomLeft" and "events/pvp/PVPSingleDragActionDialogBottomRight"
// (SingleDragActionView); the match and tournament data ("pvp", "gdt") of an eligible player in the social data
// (SocialDataJson), and the best points of the player's matches in the profile (LocalProfileViewData).
// TODO(pvp): its EpisodeListHints contribution: the head-to-head cell's hint on its tab.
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
    // TODO(pvp): the cells that a match scores; until there are matches, every cell counts.
    bool IsRequiredCell(const Ptr<CellMessage>& /*cell*/) const { return true; }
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
