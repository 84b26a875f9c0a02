#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"

#include <optional>
#include <vector>

namespace velmora {

class CellMessage;
class EntryJson;
class ExpansionMessage;
class UserVIPMessage;
class VIPChapterScheduleMessage;
class VIPEpisodeMessage;
class VIPIntroView;
class VIPStateMessage;

/// Runs the VIP episodes: the chapters that the content releases by date, the tickets that fall in levels and pay for
/// unlocking an episode and for the cells of its room, the chapter's reward and the feature's tracking row.
class VIPManager {
public:
    static VIPManager& Instance();

    static constexpr int kMinLevel = 250;
    static constexpr int kFirstTicketDroppedThreshold = 12;
    /// In percent of the falling tiles.
    static constexpr float kTicketDropChance = 0.1f;
    static constexpr float kTicketDropChanceNewPuzzleEngine = 0.16f;
    static constexpr int64_t kFirstVIPCellId = 4501001;
    /// The most cells that the home's call to action counts.
    static constexpr int kMaxCellsCounted = 3;

    /// Raised when the ticket balance or the unlocked episodes change.
    static Signal<>& DataUpdated();

    bool IsEnabled() const;
    bool IsEligible() const;
    /// Whether its tab and buttons show a preview of it: the list of rooms shows the features to come from its level.
    bool IsEligibleForPreview() const;
    Ptr<VIPStateMessage> State() const;
    /// The player's tickets and episodes, made on first use.
    Ptr<UserVIPMessage> UserVIP() const;
    int Tickets() const;

    /// The released chapters, in their order; worked out again once the next one's start has passed.
    const std::vector<Ptr<VIPChapterScheduleMessage>>& ChapterSchedule();
    /// Every episode of the content, by chapter, each knowing its place in it.
    const OrderedMap<int, std::vector<Ptr<VIPEpisodeMessage>>>& EpisodesMap();
    /// The episodes of the released chapters, in the order they are played.
    const std::vector<Ptr<VIPEpisodeMessage>>& AllEpisodes();
    /// The ticket costs of each schedule, by its id.
    const OrderedMap<int, std::vector<int>>& ItemCostSchedules();
    const std::vector<Ptr<VIPEpisodeMessage>>* GetChapter(int chapterId);
    Ptr<VIPEpisodeMessage> GetEpisode(int chapterId, int episodeIndex);
    Ptr<VIPEpisodeMessage> GetEpisodeForExpansion(const ExpansionMessage& expansion);
    /// Forgets what was worked out from the content.
    void Reset();

    /// The first episode not yet complete, else the last one.
    Ptr<VIPEpisodeMessage> ActiveEpisode();
    Ptr<VIPEpisodeMessage> LastCompletedEpisode();
    bool IsFinished();
    /// What the unlocks and cells still to buy cost together.
    int RemainingTicketCost();
    int TicketsNeededToFinishContent();
    void ClearRemainingTicketCost() { _remainingTicketCost.reset(); }
    /// Tickets fall while the player is past the intro and the tickets held do not already pay for everything left.
    bool CanCollectTickets();
    /// The active episode's cells that the tickets pay for, at most three.
    int NumCellsCanBeCompleted();
    /// The player is eligible and holds tickets or has earned one.
    bool HasEarnedTicket();

    static std::string CurrencyImagePath();
    void EarnTickets(int amount);
    /// Its callers check the balance first.
    void SpendTickets(int amount);

    void HandleGameStart();
    bool ShouldImmediatelyDropTicket(int tilesPreviouslyDropped);
    float GetTicketDropProbability(float totalDropProbabilities);
    void HandleTicketDropped();
    void HandleGameWon(int ticketsCollected, int ticketsDropped);
    float TicketDropChance() const;

    void UnlockEpisode(const VIPEpisodeMessage& episode);
    /// Prices a VIP room's cells from its episode's schedule.
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion);
    bool CanCompleteCell(const Ptr<CellMessage>& cell) const;
    /// Pays for the cell.
    void CompleteCell(const Ptr<CellMessage>& cell);
    /// Is told of the cells of every room.
    void CellCompleted(const Ptr<CellMessage>& cell);
    void Expanded(int64_t expansionId);
    void FlagAsFinished();

    bool HasPendingChapterReward() const;
    void AwardChapterCompletionRewards(Action<> completionHandler);

    /// The home's popups of the feature; true when one showed.
    bool ShowPopupsIfNeeded();
    /// Shows the introduction once the active episode's room is on the device; until then asks for it and answers
    /// false, so that the home asks again on a later pass.
    bool ShowIntroDialog(Action<Ref<VIPIntroView>> configHandler, Action<Ref<VIPIntroView>> dismissHandler);
    /// Told when a cell's opening story shows.
    void PreCellConversationShown(int64_t cellId);

    std::vector<Ptr<EntryJson>> EncodeEntries();

    /// Set while the home plays the end of a VIP room.
    bool PendingRoomCompletion() const { return _pendingRoomCompletion; }
    void SetPendingRoomCompletion(bool pending) { _pendingRoomCompletion = pending; }
    /// Set whenever tickets are earned, for the bottom menu's arrow at the VIP tab.
    bool ShouldShowArrow = false;

private:
    /// Tiles that fall before the first ticket, which a player who never had one gets; -1 when none is due.
    int _firstTicketDroppedTilesThreshold = 0;
    bool _pendingRoomCompletion = false;

    std::optional<std::vector<Ptr<VIPChapterScheduleMessage>>> _chapterSchedule;
    std::optional<int64_t> _nextChapterReleaseTime;
    std::optional<OrderedMap<int, std::vector<Ptr<VIPEpisodeMessage>>>> _episodesMap;
    std::optional<std::vector<Ptr<VIPEpisodeMessage>>> _allEpisodes;
    std::optional<OrderedMap<int, std::vector<int>>> _itemCostSchedules;
    std::optional<int> _remainingTicketCost;
};

} // namespace velmora
