#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/HomeTabs.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPButton.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/VIPTab.h"
#include "vip/episodes/VIPChapterCellView.h"

// The VIP episodes' tab of the bottom menu and of the list of rooms.

namespace velmora {
namespace {

constexpr int kMostCellsCounted = 3;

bool Eligible() {
    return VIPManager::Instance().IsEligibleForPreview();
}

void OpenEpisodes() {
    OnVIPButtonPressed(true, false);
}

/// The spotlight that a first ticket lights on the tab.
void SpotlightTapped() {
    UserTutorials().Complete(Tutorials::VIPHUDIcon);
}

bool InEpisodeRoom() {
    return ExpansionMessage::IsVIP(UserRooms().ActiveExpansionID());
}

/// What the tickets buy now: up to three cells of the open episode, or the locked one's opening.
std::string Badge() {
    VIPManager& vip = VIPManager::Instance();
    const Ptr<VIPEpisodeMessage> episode = vip.IsEligible() ? vip.ActiveEpisode() : nullptr;
    if (!episode) {
        return "";
    }
    if (VIPMessageExtensions::IsUnlocked(*episode)) {
        const int cells = std::min(VIPMessageExtensions::GetNumCellsCanBeCompleted(*episode), kMostCellsCounted);
        return cells >= 1 ? Locate<LocalizationManager>().GetStringForNumber(cells) : "";
    }
    return vip.Tickets() >= episode->ticketCost ? Locate<LocalizationManager>().GetStringForNumber(1) : "";
}

/// New tickets point at the tab from another room once they buy more than a couple of cells, or the whole room.
bool ArrowDue() {
    VIPManager& vip = VIPManager::Instance();
    const Ptr<VIPEpisodeMessage> episode = vip.IsEligible() ? vip.ActiveEpisode() : nullptr;
    if (!episode || !vip.ShouldShowArrow || InEpisodeRoom()) {
        return false;
    }
    if (VIPMessageExtensions::GetNumCellsCanBeCompleted(*episode) <= 2 &&
        !VIPMessageExtensions::CanCompleteRoom(*episode)) {
        return false;
    }
    vip.ShouldShowArrow = false;
    return true;
}

/// The list scrolls again once the player holds a ticket and no VIP room waits to be finished.
bool Scrolls() {
    VIPManager& vip = VIPManager::Instance();
    return vip.HasEarnedTicket() && !vip.PendingRoomCompletion();
}

bool HoldsList() {
    return VIPManager::Instance().PendingRoomCompletion();
}

Ref<VIPChapterCellView> MakeChapterCell(EpisodeView& list) {
    return list.MakeCell(VIPChapterCellView::kTemplatePath).As<VIPChapterCellView>();
}

/// A card for each released chapter, then one that says all is done; before the first ticket, the one that says how
/// the episodes open. The chapter of the room just finished is chosen while its end plays, else the active one's.
Ref<EpisodeCellView> FillChapters(EpisodeView& list) {
    VIPManager& vip = VIPManager::Instance();
    if (!vip.HasEarnedTicket()) {
        const Ref<VIPChapterCellView> locked = MakeChapterCell(list);
        if (locked) {
            locked->SetupLocked();
        }
        return locked;
    }
    const bool pending = vip.PendingRoomCompletion();
    const bool finished = vip.IsFinished();
    const Ptr<VIPEpisodeMessage> last = vip.LastCompletedEpisode();
    const Ptr<VIPEpisodeMessage> active = vip.ActiveEpisode();
    Ref<EpisodeCellView> selected;
    for (const Ptr<VIPChapterScheduleMessage>& chapter : vip.ChapterSchedule()) {
        const Ref<VIPChapterCellView> cell = MakeChapterCell(list);
        if (!cell) {
            continue;
        }
        cell->SetupChapter(Ref<EpisodeView>(&list), chapter->id);
        const bool chosen =
            pending ? last && last->chapterId == chapter->id : !finished && active && active->chapterId == chapter->id;
        if (!selected && chosen) {
            selected = cell;
            list.SetSelectedCell(cell);
        }
        list.Append(cell, Concat(chapter->id));
    }
    if (finished) {
        vip.FlagAsFinished();
        if (const Ref<VIPChapterCellView> done = MakeChapterCell(list)) {
            done->SetupFinished(Ref<EpisodeView>(&list));
            if (!pending) {
                selected = done;
                list.SetSelectedCell(done);
            }
            list.Append(done, "");
        }
    }
    if (!pending && vip.HasPendingChapterReward()) {
        vip.AwardChapterCompletionRewards({});
    }
    if (!selected && !list.Cells().empty()) {
        selected = list.Cells().front();
        list.SetSelectedCell(selected);
    }
    return selected;
}

/// Entering an episode from the list is the step that the enter hint asked for.
void Entered(EpisodeView& /*list*/, const ExpansionMessage& room) {
    if (ExpansionMessage::IsVIP(room.id)) {
        UserTutorials().Complete(Tutorials::VIPEnterEpisode);
    }
}

bool HintShows(const EpisodeView& list) {
    return list.State() == kVIPTab && VIPManager::Instance().HasEarnedTicket() &&
           !HasCompletedTutorial(Tutorials::VIPEnterEpisode);
}

} // namespace

CONTRIBUTE(EpisodeListHints, 600, "vip enter episode", {.showing = &HintShows, .entered = &Entered});

CONTRIBUTE(HomeTabs, 600, "vip",
           {.templatePath = "features/vip/VIPMenuTab",
            .state = kVIPTab,
            .shows = &Eligible,
            .current = &InEpisodeRoom,
            .tapped = &OpenEpisodes,
            .listShows = &Eligible,
            .fill = &FillChapters,
            .scrolls = &Scrolls,
            .holdsList = &HoldsList,
            .spotlightTapped = &SpotlightTapped,
            .badge = &Badge,
            .arrowDue = &ArrowDue,
            .backdrop = true,
            .fadesFarTexts = true,
            .entersSelectedOnly = true});

} // namespace velmora
