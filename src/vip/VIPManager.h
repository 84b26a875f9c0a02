#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class CellMessage;
class ExpansionMessage;
class UserVIPMessage;
class VIPEpisodeMessage;
class VIPStateMessage;

/// Runs the VIP episodes.
// TODO(vip): the episodes; nobody is eligible yet.
// TODO(vip): its SupportDeskFacts contribution: the player's status in the desk's "vip_status" field.
// TODO(vip): its HUDTutorials entry finishes the play step of its tutorial when the play button is pressed.
// TODO(vip): the HUD's VIP button enters the active episode's room once it is unlocked (its HomeTabs tap,
// VIPHomeTab.cpp); the bottom menu's VIP count and arrow, and a VIP room selecting its tab first (BottomMenuScreens);
// the list of rooms' chapter cells, finished and locked cells and chapter rewards (its HomeTabs fill).
// TODO(vip): a VIP room's episode adds its title bundle to the room's bundles (RoomQueries' UIBundleNames), and the
// drag dialog shows the VIP currency (DecurseViewController).
// TODO(vip): a drag dialog opening hides the VIP tutorial's pointer at the icons (HomeController::ActivateDecurseView).
// TODO(vip): a VIP room's cells pay in tickets with their own need toast (CellBehaviour::Decurse), and its rooms count
// the cells that the tickets can complete (CTAUtils::ComputeNotificationCount).
// TODO(vip): its CurrencyPictures contribution: the picture of its tickets wherever a screen shows them with an amount.
// TODO(vip): the VIP room's replay marker on its cells (CellCTABehaviour), and the pickup of its tickets,
// "home/simple_drag/VIPDooberCollect" (RewardsQueue).
// TODO(vip): its EpisodeListHints contribution: the enter-chapter hint once a ticket is earned, which entering from
// the VIP tab finishes.
class VIPManager {
public:
    static VIPManager& Instance();

    bool IsEligible() const;
    /// Whether its tab and buttons show a preview of it.
    bool IsEligibleForPreview() const { return false; }
    Ptr<VIPStateMessage> State() const;
    void Expanded(int64_t expansionId);
    void EarnTickets(int amount);
    bool CanCompleteCell(const Ptr<CellMessage>& cell) const;
    /// Pays for the cell.
    void CompleteCell(const Ptr<CellMessage>& cell);
    /// Is told of the cells of every room.
    void CellCompleted(const Ptr<CellMessage>& cell);
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion);
    bool CanCollectTickets() const;
    /// The player is eligible and holds tickets or has earned one.
    bool HasEarnedTicket() const;
    /// Set while the home plays the end of a VIP room.
    bool PendingRoomCompletion() const { return _pendingRoomCompletion; }
    void SetPendingRoomCompletion(bool pending) { _pendingRoomCompletion = pending; }
    int Tickets() const;
    /// The player's tickets and counters; none before the player is eligible.
    Ptr<UserVIPMessage> UserVIP() const;
    Ptr<VIPEpisodeMessage> ActiveEpisode() const;
    /// TODO(vip): the episodes of the content, each with its place in its chapter.
    std::vector<Ptr<VIPEpisodeMessage>> AllEpisodes() const { return {}; }
    static std::string CurrencyImagePath();
    bool ShouldImmediatelyDropTicket(int tilesPreviouslyDropped) const;
    float GetTicketDropProbability(float totalDropProbabilities) const;
    void HandleTicketDropped();
    /// Told when a cell's opening story shows.
    void PreCellConversationShown(int64_t /*cellId*/) {}
    void HandleGameStart() {}
    void HandleGameWon(int /*tickets*/, int /*ticketsDropped*/) {}

private:
    bool _pendingRoomCompletion = false;
};

} // namespace velmora
