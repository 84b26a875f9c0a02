#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "decor/episodes/RegularEpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/HomeTabs.h"
#include "lte/LTE.h"
#include "lte/LTEEntering.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"

// The events' tabs of the list of rooms: the running limited-time room's parts, or the running furniture event's, the
// one to play next selected.

namespace velmora {

namespace {

// TODO(lte): the cells of their own ("events/lte/LTEEpisodeCellView"): the parts' prices, the time left, the locked
// next part with "LTE:MULTIPART_MSG", the coming event and the unlock weekend's rooms in their orders.
Ref<EpisodeCellView> FillWith(EpisodeView& list, const Ptr<LTE>& lte) {
    if (!lte) {
        return nullptr;
    }
    const int64_t next = RoomToEnter(*lte);
    Ref<EpisodeCellView> selected;
    for (const int64_t part : {lte->expansionId, lte->part2ExpansionId, lte->part3ExpansionId}) {
        const Ptr<ExpansionMessage> room = part > 0 ? App::Context()->GetExpansion(part) : nullptr;
        if (!room) {
            continue;
        }
        const Ref<RegularEpisodeCellView> cell =
            list.MakeCell(EpisodeView::kRegularCellViewPrefabName).As<RegularEpisodeCellView>();
        if (!cell) {
            continue;
        }
        cell->Setup(Ref<EpisodeView>(&list), room);
        if (part == next) {
            list.SetSelectedCell(cell);
            selected = cell;
        }
        list.Append(cell, room->name);
    }
    return selected;
}

Ref<EpisodeCellView> FillChallenges(EpisodeView& list) {
    return FillWith(list, LTEManager::Instance().ActiveLTERoom());
}

// TODO(lte): the workshop's own cell ("home/ui/DIYCollectionCellOptionView"): the furniture's thumbnail, the events to
// come, the season pass's furniture and the rooms the piece can be placed in.
Ref<EpisodeCellView> FillWorkshop(EpisodeView& list) {
    return FillWith(list, LTEManager::Instance().ActiveDIY());
}

bool HasRooms() {
    return LTEManager::Instance().ActiveLTERoom() != nullptr;
}

bool HasWorkshop() {
    return LTEManager::Instance().ActiveDIY() != nullptr;
}

} // namespace

CONTRIBUTE(HomeTabs, 700, "lte challenges",
           {.state = EpisodeViewState::Challenges, .listShows = &HasRooms, .fill = &FillChallenges});
CONTRIBUTE(HomeTabs, 800, "diy workshop",
           {.state = EpisodeViewState::DIY, .listShows = &HasWorkshop, .fill = &FillWorkshop});

} // namespace velmora
