#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RegularEpisodeCellView.h"
#include "hud/menu/HomeTabs.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/LTERoomEpisodeCellView.h"
#include "lte/LTERoomList.h"
#include "messages/content/ExpansionMessage.h"

// The events' tabs of the list of rooms: the limited-time events' rooms in their own cells, with the coming unlock
// weekend after them, and the running furniture event's room.

namespace velmora {

namespace {

/// What the tabs listed when they were last filled, so that a tab chosen meanwhile fills again once that has changed.
struct Listed {
    bool challenges = false;
    bool workshop = false;
    bool comingWorkshop = false;
};

Global<Listed> listed;

Ref<EpisodeCellView> FillChallenges(EpisodeView& list) {
    listed->challenges = LTEManager::Instance().ActiveLTERoom() != nullptr;
    const LTERoomList::Listing listing = LTERoomList::Build();
    Ref<EpisodeCellView> selected;
    for (size_t index = 0; index < listing.rooms.size(); ++index) {
        const LTEExpansionCombo& combo = listing.rooms[index];
        const Ref<LTERoomEpisodeCellView> cell =
            list.MakeCell(LTERoomEpisodeCellView::kPrefabName).As<LTERoomEpisodeCellView>();
        if (!cell) {
            continue;
        }
        cell->Setup(Ref<EpisodeView>(&list), combo.expansion, combo.lte, combo.part, 0);
        if (int(index) == listing.selected) {
            list.SetSelectedCell(cell);
            selected = cell;
        }
        list.Append(cell, combo.expansion->name);
    }
    if (!listing.unlockComingSoon) {
        return selected;
    }
    const Ref<LTEUnlockComingSoonEpisodeCellView> weekend =
        list.MakeCell(LTEUnlockComingSoonEpisodeCellView::kPrefabName).As<LTEUnlockComingSoonEpisodeCellView>();
    if (!weekend) {
        return selected;
    }
    list.SetSelectedCell(weekend);
    weekend->Setup(Ref<EpisodeView>(&list));
    list.Append(weekend, "LTEUnlockComingSoon");
    return weekend;
}

// TODO(lte): the workshop's own cell ("home/ui/DIYCollectionCellOptionView"): the furniture's thumbnail, the events to
// come, the season pass's furniture and the rooms the piece can be placed in.
Ref<EpisodeCellView> FillWorkshop(EpisodeView& list) {
    const Ptr<LTE> diy = LTEManager::Instance().ActiveDIY();
    listed->workshop = diy != nullptr;
    listed->comingWorkshop = LTEManager::Instance().UpcomingDIY() != nullptr;
    if (!diy) {
        return nullptr;
    }
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(diy->expansionId);
    const Ref<RegularEpisodeCellView> cell =
        room ? list.MakeCell(EpisodeView::kRegularCellViewPrefabName).As<RegularEpisodeCellView>() : nullptr;
    if (!cell) {
        return nullptr;
    }
    cell->Setup(Ref<EpisodeView>(&list), room);
    list.SetSelectedCell(cell);
    list.Append(cell, room->name);
    return cell;
}

bool HasRooms() {
    const LTERoomList::Listing listing = LTERoomList::Build();
    return !listing.rooms.empty() || listing.unlockComingSoon;
}

bool HasWorkshop() {
    return LTEManager::Instance().ActiveDIY() != nullptr;
}

/// The list switches to the challenges while a limited-time room runs, and to the workshop while a furniture event
/// does.
bool ChallengesCanShow() {
    return LTEGates::IsLTERoom() && LTEManager::Instance().ActiveLTERoom() != nullptr;
}

bool WorkshopCanShow() {
    return LTEGates::IsDIY() && HasWorkshop();
}

/// The room that the tab listed has run out.
bool ChallengesOutdated() {
    return LTEGates::IsLTERoom() && listed->challenges && !LTEManager::Instance().ActiveLTERoom();
}

/// The workshop has opened or closed, or the one to come has been announced.
bool WorkshopOutdated() {
    if (!LTEGates::IsDIY()) {
        return false;
    }
    return HasWorkshop() != listed->workshop || (!listed->comingWorkshop && LTEManager::Instance().UpcomingDIY());
}

} // namespace

CONTRIBUTE(HomeTabs, 700, "lte challenges",
           {.state = EpisodeViewState::Challenges,
            .listShows = &HasRooms,
            .fill = &FillChallenges,
            .canShow = &ChallengesCanShow,
            .outdated = &ChallengesOutdated});
CONTRIBUTE(HomeTabs, 800, "diy workshop",
           {.state = EpisodeViewState::DIY,
            .listShows = &HasWorkshop,
            .fill = &FillWorkshop,
            .canShow = &WorkshopCanShow,
            .outdated = &WorkshopOutdated});

} // namespace velmora
