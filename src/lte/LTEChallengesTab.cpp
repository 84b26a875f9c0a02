#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "decor/episodes/RegularEpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/HomeTabs.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTERoomEpisodeCellView.h"
#include "lte/LTERoomList.h"
#include "messages/content/ExpansionMessage.h"

// The events' tabs of the list of rooms: the limited-time events' rooms in their own cells, with the coming unlock
// weekend after them, and the running furniture event's room.

namespace velmora {

namespace {

Ref<EpisodeCellView> FillChallenges(EpisodeView& list) {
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

} // namespace

CONTRIBUTE(HomeTabs, 700, "lte challenges",
           {.state = EpisodeViewState::Challenges, .listShows = &HasRooms, .fill = &FillChallenges});
CONTRIBUTE(HomeTabs, 800, "diy workshop",
           {.state = EpisodeViewState::DIY, .listShows = &HasWorkshop, .fill = &FillWorkshop});

} // namespace velmora
