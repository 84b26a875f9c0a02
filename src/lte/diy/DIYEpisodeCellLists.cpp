/*
 * Builds both rows as plain lists first and lets two scrolling collections turn them into entries.
 * PopulateDIYs fills _diyCellViewConfigHandlers once, guarded by _diysPopulated, with a callback
 * to configure each entry and one to select it; PopulateRoomSelector fills _rooms afresh for the
 * piece now shown. A tap on an entry of the first row sets _selectedDIYIndex and runs its select
 * callback, which sets up the main area and refreshes the row. Both selected indexes are positions
 * in these lists, so a list and its index must change together before a refresh.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerRooms.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/core/Time.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/diy/DIYCellView.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYWorkshop.h"
#include "lte/diy/WorkshopCardPart.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"
#include "store/shared/SelectableCellView.h"

#include <algorithm>

// The workshop card's two rows: the subjects that its main area can show, put in the order of what ends or starts
// soonest, and the rooms into which the shown piece can go.

namespace velmora {

namespace {

constexpr float kScrollSeconds = 0.3f;
// On a low-end device, a room already using this many pieces is offered only for a piece that is
// among them.
constexpr int kLowEndRoomPieces = 3;

float Height(const Ref<RectTransform>& rect) {
    return rect ? rect->GetRect().height : 0;
}

float Width(const Ref<RectTransform>& rect) {
    return rect ? rect->GetRect().width : 0;
}

} // namespace

/// The room selector's collection asks this for its rows, so that the card can drive two collections.
class DIYEpisodeCellView::RoomList final
    : public Object,
      public IScrollableViewControllerCollectionDelegate<DIYEpisodeCellView::RoomController>,
      public IScrollableViewControllerCollectionCallbackSubscriber {
public:
    explicit RoomList(Ref<DIYEpisodeCellView> cell) : _cell(std::move(cell)) {}

    // Every answer copes with a missing card: no rows and zero sizes.
    int PoolCount() const override { return _cell ? static_cast<int>(_cell->_rooms.size()) : 0; }
    std::string GetViewControllerPoolKey(int) const override { return DIYRoomCellView::kPrefabName; }
    LayoutElementConfig GetViewLayoutConfig(int) const override {
        return {.preferredWidth = _cell ? Width(_cell->_roomCellTemplate) : 0,
                .preferredHeight = _cell ? Height(_cell->_roomCellTemplate) : 0};
    }
    Ptr<RoomController> MakeViewController(int) override {
        return New<RoomController>(DIYRoomCellView::kPrefabName, 2 * PoolCount(),
                                   Bind(this, [this](Ref<DIYRoomCellView> view, int index) {
                                       // The index is checked against _rooms at the time the view
                                       // is configured, since PopulateRoomSelector may have
                                       // replaced the list with a shorter one.
                                       if (view && _cell && index >= 0 && index < std::ssize(_cell->_rooms)) {
                                           view->Configure(_cell, _cell->_rooms[size_t(index)], index);
                                       }
                                   }));
    }
    // Positions the row again once the layout is done, because the resting position is worked out
    // from the content's width.
    void OnLayoutComplete() override {
        if (_cell) {
            _cell->RefreshRoomSelector(false);
        }
    }

private:
    Ref<DIYEpisodeCellView> _cell;
};

// Fills the row in a fixed order of groups: running, coming, unavailable, owned, then past. Only
// the first two are sorted by time. Later calls return at once while _diysPopulated is set.
void DIYEpisodeCellView::PopulateDIYs() {
    if (_diysPopulated) {
        return;
    }
    _diyCellViewConfigHandlers.clear();
    // Index 0 is the fallback: if no entry added below is the selected one, the first is
    // highlighted.
    _selectedDIYIndex = 0;
    const int level = PlayerLevel();
    const bool diyToShow = DIYWorkshop::DIYToShow();
    LTEManager& manager = LTEManager::Instance();

    // Holds deferred set-ups, not entries. AddDIYCell takes the selected index from the list's
    // length at the moment it runs, so sorting must happen before the entries are added.
    std::vector<SetupHandler> current;
    if (LTEUnlockManager::IsDIYUnlockActive()) {
        const Ptr<LTEUnlockEventMessage> weekend = LTEUnlockManager::ActiveEvent();
        // During an unlock event all open furniture events form one handler. They therefore stay
        // side by side, in their unlock order, and are placed as a block by the time the unlock
        // event ends, even when their own end times differ.
        current.push_back({[this] {
                               std::vector<Ptr<LTE>> open;
                               for (const Ptr<LTE>& diy : LTEManager::Instance().DIYs()) {
                                   if (diy->IsActive()) {
                                       open.push_back(diy);
                                   }
                               }
                               std::ranges::stable_sort(open, {}, [](const Ptr<LTE>& diy) {
                                   return LTEUnlockManager::GetUnlockOrder(*diy);
                               });
                               for (const Ptr<LTE>& diy : open) {
                                   // With no unlock event to read an end time from, the block gets
                                   // priority 0 and sorts ahead of handlers with later times.
                                   SetUpDIYCell(diy);
                               }
                           },
                           weekend ? LTEUnlockManager::EndTime(*weekend) : 0});
    } else {
        for (const Ptr<LTE>& diy : manager.DIYs()) {
            if (diy->IsActive()) {
                current.push_back({[this, diy] { SetUpDIYCell(diy); }, diy->endTime});
            }
        }
        // A running event that the home has not started for the player yet stands in the row as the one it shows.
        const Ptr<LTE> shown = _selectedDIY;
        if (current.empty() && shown && shown->IsActive()) {
            current.push_back({[this, shown] { SetUpDIYCell(shown); }, shown->endTime});
        }
    }
    // Parts add to the same vector before it is sorted, so their subjects mix with the events by
    // time instead of following them.
    for (const Ref<WorkshopCardPart>& part : _parts) {
        if (part) {
            part->AddRunning(*this, current);
        }
    }
    SetUpByPriority(std::move(current));

    // Sorted by start time and apart from the running ones: an event starting in an hour still
    // comes after one that ends in three days.
    std::vector<SetupHandler> upcoming;
    if (level >= DIYManager::MinLevel && diyToShow) {
        if (const Ptr<LTE> next = manager.UpcomingDIY()) {
            upcoming.push_back({[this, next] { SetUpDIYCell(next); }, next->startTime});
        }
    }
    if (const Ptr<LTEUnlockEventMessage> weekend = LTEUnlockManager::NextDIYUnlockEvent()) {
        const int64_t start = LTEUnlockManager::StartTime(*weekend);
        upcoming.push_back({[this, start] { SetUpDIYUnlockCell(start); }, start});
    }
    for (const Ref<WorkshopCardPart>& part : _parts) {
        if (part) {
            part->AddComing(*this, upcoming);
        }
    }
    SetUpByPriority(std::move(upcoming));

    // At most one entry explains the absence of events. Below the minimum level it has no next
    // event to name; at or above it, it passes on whatever FindNextDIY gives.
    if (level < DIYManager::MinLevel) {
        SetUpDIYUnavailableCell(nullptr);
    } else if (!diyToShow) {
        SetUpDIYUnavailableCell(manager.FindNextDIY());
    }

    std::vector<Ptr<UserDIYItemMessage>> owned = DIYManager::Instance().UserDIYItems();
    // Walked backwards, so the last record in the list comes first in the row.
    for (auto each = owned.rbegin(); each != owned.rend(); ++each) {
        const Ptr<UserDIYItemMessage>& record = *each;
        if (!record) {
            continue;
        }
        const Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(record->diyItemId);
        // Rewarded furniture is handed to the parts to add; other records are shown through the
        // event they came from, and those without an event id are left out.
        if (item && item->IsRewardedFurniture()) {
            for (const Ref<WorkshopCardPart>& part : _parts) {
                if (part) {
                    part->AddOwnedPiece(*this, item);
                }
            }
        } else if (record->diyId > 0) {
            SetUpDIYCell(manager.GetLTE(record->diyId));
        }
    }

    const std::vector<Ptr<LTE>> diys = manager.DIYs();
    for (auto each = diys.rbegin(); each != diys.rend(); ++each) {
        const Ptr<LTE>& diy = *each;
        // Expired events get an entry here only if they were not bought back and the player has
        // their room.
        if (diy->IsExpired() && !diy->IsPurchased() && UserRooms().HasExpansion(diy->expansionId)) {
            SetUpDIYCell(diy);
        }
    }
    for (const Ref<WorkshopCardPart>& part : _parts) {
        if (part) {
            part->AddPast(*this);
        }
    }

    // Set before the refreshes, when the list is complete. The rooms come last because they depend
    // on the shown piece.
    _diysPopulated = true;
    RefreshDIYs(false);
    PopulateRoomSelector();
}

// Earliest time first. The sort is stable, so equal times keep the order in which they were added:
// priorities 300, 100, 100 run as second, third, first.
void DIYEpisodeCellView::SetUpByPriority(std::vector<SetupHandler> handlers) {
    std::ranges::stable_sort(handlers, {}, &SetupHandler::priority);
    for (const SetupHandler& handler : handlers) {
        handler.setupCallback();
    }
}

void DIYEpisodeCellView::AddDIYCell(const std::string& prefabName,
                                    std::function<void(const Ref<SelectableCellView>&)> configure,
                                    std::function<void()> select, bool shouldSelect, int64_t subject) {
    // The index is the length before the push, which is the new entry's own position. If several
    // entries ask to be selected, the last one added wins.
    if (shouldSelect) {
        _selectedDIYIndex = static_cast<int>(_diyCellViewConfigHandlers.size());
    }
    _diyCellViewConfigHandlers.push_back({prefabName, std::move(configure), std::move(select), subject});
}

// A null event, or one whose room the content does not have, gets no entry, so callers can pass on
// the result of a lookup unchecked.
void DIYEpisodeCellView::SetUpDIYCell(const Ptr<LTE>& diy) {
    if (!diy || !App::Context() || !App::Context()->GetExpansion(diy->expansionId)) {
        return;
    }
    // Compared by room and not by event, so the entry is still selected when the event is held as
    // a different object.
    const bool selected = _selectedDIY && _selectedDIY->expansionId == diy->expansionId;
    const Ref<DIYEpisodeCellView> self(this);
    AddDIYCell(
        DIYCellView::kPrefabName,
        [diy](const Ref<SelectableCellView>& view) {
            if (const Ref<DIYCellView> entry = view.As<DIYCellView>()) {
                entry->Configure(diy, false);
            }
        },
        [self, diy] {
            if (self) {
                self->DIYSelected(diy);
            }
        },
        selected, diy->id);
}

// `diy` may be null here, when there is no next event to announce. Subject 0 marks an entry that
// stands for no event.
void DIYEpisodeCellView::SetUpDIYUnavailableCell(const Ptr<LTE>& diy) {
    const Ref<DIYEpisodeCellView> self(this);
    AddDIYCell(
        DIYCellView::kPrefabName,
        [diy](const Ref<SelectableCellView>& view) {
            if (const Ref<DIYCellView> entry = view.As<DIYCellView>()) {
                entry->Configure(diy, true);
            }
        },
        [self, diy] {
            if (self) {
                self->DIYUnavailableSelected(diy);
            }
        },
        _diyUnavailableViewSelected, 0);
}

void DIYEpisodeCellView::SetUpDIYUnlockCell(int64_t startTime) {
    const Ref<DIYEpisodeCellView> self(this);
    AddDIYCell(
        kDIYUnlockCellPrefabName,
        [startTime](const Ref<SelectableCellView>& view) {
            if (const Ref<CountdownCellView> entry = view.As<CountdownCellView>()) {
                entry->Configure(startTime, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); });
            }
        },
        [self, startTime] {
            if (self) {
                self->DIYUnlockSelected(startTime);
            }
        },
        _diyUnlockViewSelected, 0);
}

// The main area is set up before the rooms are worked out, since PopulateRoomSelector asks the
// card for the piece it now shows.
void DIYEpisodeCellView::DIYSelected(const Ptr<LTE>& diy) {
    _selectedDIY = diy;
    Setup(_view, diy ? diy->Expansion() : nullptr, diy, 1, 0, nullptr, 0);
    LoadAssetBundle();
    RefreshDIYs(true);
    PopulateRoomSelector();
}

// Clears the event, the pass and the item id before the set-up, so that nothing of the subject
// shown before remains selected.
void DIYEpisodeCellView::DIYUnavailableSelected(const Ptr<LTE>& diy) {
    _selectedDIY = nullptr;
    _seasonPass = nullptr;
    _diyItemId = 0;
    SetupDIYUnavailable(_view, diy);
    RefreshDIYs(true);
}

// Clears the same three fields as the unavailable entry, but the row jumps to its place and does
// not glide.
void DIYEpisodeCellView::DIYUnlockSelected(int64_t startTime) {
    _selectedDIY = nullptr;
    _seasonPass = nullptr;
    _diyItemId = 0;
    RefreshDIYUnlock(startTime);
    RefreshDIYs(false);
}

std::string DIYEpisodeCellView::GetViewControllerPoolKey(int index) const {
    return index >= 0 && index < PoolCount() ? _diyCellViewConfigHandlers[size_t(index)].prefabName : std::string();
}

LayoutElementConfig DIYEpisodeCellView::GetViewLayoutConfig(int /*index*/) const {
    return {.preferredWidth = Width(_diyCellTemplate), .preferredHeight = Height(_diyCellTemplate)};
}

void DIYEpisodeCellView::DebugScrollBarScroll(float value) {
    const int count = DIYCellCount();
    if (count == 0) {
        return;
    }
    const int at = std::clamp(static_cast<int>(std::lround(value * static_cast<float>(count - 1))), 0, count - 1);
    // Movement within the reach of the same entry does nothing, which spares the main area a new
    // set-up on every small change.
    if (at == _selectedDIYIndex) {
        return;
    }
    _selectedDIYIndex = at;
    const std::function<void()> select = _diyCellViewConfigHandlers[size_t(at)].selectCallback;
    select();
}

Ptr<DIYEpisodeCellView::ItemController> DIYEpisodeCellView::MakeViewController(int index) {
    return New<ItemController>(
        GetViewControllerPoolKey(index), 2 * PoolCount(), Bind(this, [this](Ref<SelectableCellView> view, int at) {
            // The row can have been rebuilt since the view was asked for, so the index is checked
            // again before the list is read.
            if (!view || at < 0 || at >= PoolCount()) {
                return;
            }
            // The highlight is set whenever an entry is configured, from the index as it is then.
            view->SetHighlighted(at == _selectedDIYIndex);
            const Ref<DIYEpisodeCellView> self(this);
            view->SelectCallback = Bind(this, [this, at] {
                // A tap comes later than the configuring, when the list may have become shorter.
                if (at >= PoolCount()) {
                    return;
                }
                // Must be set before the entry's action runs: that action refreshes the row, which
                // scrolls to this index and highlights it.
                _selectedDIYIndex = at;
                // The entry's own action may rebuild the main area; it runs on a copy.
                const std::function<void()> select = _diyCellViewConfigHandlers[size_t(at)].selectCallback;
                select();
            });
            _diyCellViewConfigHandlers[size_t(at)].configCallback(view);
        }));
}

void DIYEpisodeCellView::OnLayoutComplete() {
    RefreshDIYs(false);
}

// Creates the collection on first use, then refreshes and scrolls. The refresh comes first because
// the scroll target depends on the content's width. Without a scroll rect or its content, nothing
// happens.
void DIYEpisodeCellView::RefreshDIYs(bool slowlyScroll) {
    if (!_diySelectorScrollRect || !_diySelectorScrollRect->Content()) {
        return;
    }
    if (!_diyCellViewControllerCollection) {
        _diyCellViewControllerCollection = New<ScrollableViewControllerCollection<ItemController>>(
            _diySelectorScrollRect->Content(), _diySelectorBoundingContainer, Ref<DIYEpisodeCellView>(this));
        _diyCellViewControllerCollection->Subscribe(Ref<DIYEpisodeCellView>(this));
    }
    _diyCellViewControllerCollection->Refresh();
    ScrollTo(_diySelectorScrollRect, _selectedDIYIndex, PoolCount(), slowlyScroll, _diyScrollHandler);
}

void DIYEpisodeCellView::ScrollToTop() {
    ScrollTo(_diySelectorScrollRect, 0, PoolCount(), true, _diyScrollHandler);
}

// Takes the selected entry out and puts it first while the others keep their order: with A B C D
// and index 2 the row becomes C A B D. An index of 0 or beyond the list changes nothing.
void DIYEpisodeCellView::MoveCurrentDIYToFront() {
    if (_selectedDIYIndex <= 0 || _selectedDIYIndex >= PoolCount()) {
        return;
    }
    const auto current = _diyCellViewConfigHandlers.begin() + _selectedDIYIndex;
    std::rotate(_diyCellViewConfigHandlers.begin(), current, current + 1);
    _selectedDIYIndex = 0;
    // Entries are tied to positions, and the move shifts the positions, so the collection is
    // cleared before the refresh.
    if (_diyCellViewControllerCollection) {
        _diyCellViewControllerCollection->Clear();
    }
    RefreshDIYs(false);
}

// Lists the rooms with a cell that can take the shown piece, picks one, and sets the place button
// by whether a fitting cell is completed. The unavailable entry has no piece, so the row is left
// alone then.
void DIYEpisodeCellView::PopulateRoomSelector() {
    if (_diyUnavailableViewSelected) {
        return;
    }
    const bool canPlace = CanPlaceItem();
    _rooms.clear();
    _selectedRoomIndex = -1;
    const Ptr<DIYItemMessage> item = DIYItem();
    if (!item) {
        if (canPlace) {
            SetObjectActiveIfNotNull(_placeButton, true);
            _placeButton->SetInteractable(false);
        }
        RefreshRoomSelector(false);
        return;
    }
    // Candidates keep the home's room order, each followed by its second and third expansion. A
    // room reached twice is kept once, at its first place.
    std::vector<Ptr<ExpansionMessage>> candidates;
    const auto add = [&candidates](const Ptr<ExpansionMessage>& room) {
        if (room && std::ranges::none_of(candidates, [&room](const auto& each) { return each->id == room->id; })) {
            candidates.push_back(room);
        }
    };
    const Ptr<AppContext> context = App::Context();
    for (const Ptr<ExpansionMessage>& room : ExpansionOrderManager::Instance().GetExpansionList(false)) {
        add(room);
        if (room && room->secondaryExpansionId > 0) {
            add(context->GetExpansion(room->secondaryExpansionId));
        }
        if (room && room->thirdExpansionId > 0) {
            add(context->GetExpansion(room->thirdExpansionId));
        }
    }
    const AppConfig& config = App::Config();
    const bool lowEnd = config.UseBundleManagement() && config.IsLowEndDevice();
    bool foundCompleted = false;
    for (const Ptr<ExpansionMessage>& room : candidates) {
        if (room->cells.empty()) {
            continue;
        }
        if (lowEnd) {
            // With three pieces in use, a room is passed over unless the shown piece is one of
            // them: that one can still be changed without adding a fourth.
            const std::vector<int64_t> used = DIYManager::Instance().DIYItemsCurrentlyUsedInExpansion(room->id);
            if (std::ssize(used) >= kLowEndRoomPieces && std::ranges::find(used, item->id) == used.end()) {
                continue;
            }
        }
        for (const auto& [cellId, cell] : room->cells) {
            if (!cell || !cell->HasCustomCategory(item->category)) {
                continue;
            }
            // A cell that excludes this piece still counts when the piece is its current option,
            // so a piece already standing there keeps its room in the list.
            const bool excluded =
                std::ranges::find(cell->diyExpansionsExcluded, item->expansionId) != cell->diyExpansionsExcluded.end();
            if (excluded && UserCells().GetCellOption(cell->id, 0) != item->expansionId) {
                continue;
            }
            _rooms.push_back(room);
            const int index = static_cast<int>(_rooms.size()) - 1;
            // The room of the previous placement takes the selection even from a completed room
            // found before it. Otherwise the first completed room is chosen: if rooms 0 and 1 are
            // completed and the previous placement was in room 2, the selection goes 0 and then 2.
            if (room->id == _previousDIYPlacementExpansionId) {
                _selectedRoomIndex = index;
            }
            if (Completed(*cell)) {
                foundCompleted = true;
                if (canPlace && _selectedRoomIndex < 0) {
                    _selectedRoomIndex = index;
                }
            }
            // One fitting cell is enough; going on would list the same room once for each further
            // cell.
            break;
        }
    }
    RefreshRoomSelector(false);
    if (canPlace && _placeButton) {
        SetObjectActiveIfNotNull(_placeButton, true);
        _placeButton->SetInteractable(foundCompleted);
    }
}

void DIYEpisodeCellView::RefreshRoomSelector(bool slowlyScroll) {
    if (!_roomSelectorScrollRect || !_roomSelectorScrollRect->Content()) {
        return;
    }
    // The card already answers as delegate for the first row, so the rooms get a delegate object
    // of their own. It is made once and outlives a disposed collection.
    if (!_roomList) {
        _roomList = New<RoomList>(Ref<DIYEpisodeCellView>(this));
    }
    if (!_roomCellViewControllerCollection) {
        _roomCellViewControllerCollection = New<ScrollableViewControllerCollection<RoomController>>(
            _roomSelectorScrollRect->Content(), _roomSelectorBoundingContainer, Ref<RoomList>(_roomList));
        _roomCellViewControllerCollection->Subscribe(Ref<RoomList>(_roomList));
    }
    _roomCellViewControllerCollection->Refresh();
    // With no room selected the index is -1, which is raised to 0 so that the row rests at its
    // start.
    ScrollTo(_roomSelectorScrollRect, std::max(_selectedRoomIndex, 0), static_cast<int>(_rooms.size()), slowlyScroll,
             _roomSelectorScrollHandler);
}

// The choice of room is held fixed while the second placement hint is up. Otherwise the refresh
// moves the highlight and glides to the tapped room.
void DIYEpisodeCellView::DIYRoomSelected(int index) {
    if (DIYWorkshop::ShowingDIYPlacementStep2(_view)) {
        return;
    }
    _selectedRoomIndex = index;
    RefreshRoomSelector(true);
}

void DIYEpisodeCellView::LoadSprite(const Ref<Image>& image, const Ptr<ExpansionMessage>& expansion) {
    if (!image || !expansion) {
        return;
    }
    // Sprites are kept by the room's id, so a room seen before gets its picture at once without
    // another load.
    if (const auto cached = _spriteCache.find(expansion->id); cached != _spriteCache.end()) {
        image->SetSprite(cached->second);
        return;
    }
    const Ref<DIYEpisodeCellView> self(this);
    const int64_t id = expansion->id;
    RoomPicture::Load({image}, expansion, [self, image, id] {
        // Only a load that left a sprite on the image is remembered; after one that did not, the
        // next request loads again.
        if (self && image && image->GetSprite()) {
            self->_spriteCache[id] = image->GetSprite();
        }
    });
}

void DIYEpisodeCellView::ScrollBarScroll() {
    if (_roomSelectorScrollBar && _roomSelectorScrollRect) {
        _roomSelectorScrollRect->SetHorizontalNormalizedPosition(_roomSelectorScrollBar->GetValue());
    }
}

/// Where a row rests with `index` in view, as near its middle as the row's ends allow, and with no entry cut at
/// either edge: the row moves a whole entry at a time.
float DIYEpisodeCellView::WholeEntriesPosition(const ScrollRect& scrollRect, int index, int count) {
    const Ref<RectTransform> content = scrollRect.Content();
    const float length = content ? content->GetRect().width : 0;
    const float range = length - scrollRect.Viewport().GetRect().width;
    // Nothing to scroll when the row fits its viewport. Returning here also keeps the divisions
    // below from a zero count or range.
    if (count <= 1 || range <= 0) {
        return 0;
    }
    const float stride = length / float(count);
    // At least 1, so that a viewport narrower than one entry still leaves a usable count.
    const int visible = std::max(1, static_cast<int>((length - range) / stride));
    const int last = std::max(0, count - visible);
    const int first = std::clamp(index - (visible - 1) / 2, 0, last);
    // The last stop is the row's very end, since a viewport that is no whole number of entries
    // wide would not give exactly 1 by division.
    return first == last ? 1.0f : Clamp01(float(first) * stride / range);
}

void DIYEpisodeCellView::ScrollTo(const Ref<ScrollRect>& scrollRect, int index, int count, bool slowly,
                                  Routine& scroll) {
    // The running scroll is stopped first, even for a jump; otherwise it would go on writing its
    // own position over the new one.
    scroll.Stop();
    if (!scrollRect) {
        return;
    }
    const float target = WholeEntriesPosition(*scrollRect, index, count);
    if (!slowly) {
        scrollRect->SetHorizontalNormalizedPosition(target);
        return;
    }
    // The rect and target are passed as parameters because a coroutine keeps copies of its
    // parameters, while a lambda's captures would be gone once this statement ends.
    scroll = scrollRect->StartCoroutine([](Ref<ScrollRect> rect, float to) -> Routine {
        const float from = rect->HorizontalNormalizedPosition();
        for (float t = 0; t < kScrollSeconds && rect; t += Time::DeltaTime()) {
            // Quick at first and slowing towards the end: halfway, at 0.15 of 0.3 seconds, 0.75 of
            // the distance is covered.
            const float eased = 1 - (1 - t / kScrollSeconds) * (1 - t / kScrollSeconds);
            rect->SetHorizontalNormalizedPosition(from + (to - from) * eased);
            co_yield NextFrame();
        }
        // The loop ends without reaching exactly 1, so the target is set once more. The rect is
        // tested again because it may have gone away between frames.
        if (rect) {
            rect->SetHorizontalNormalizedPosition(to);
        }
    }(scrollRect, target));
}

// Stops the scrolls before the collections go. Each member is emptied before Dispose is called, so
// a second call finds nothing to release and a later refresh creates a new collection.
void DIYEpisodeCellView::DisposeLists() {
    _diyScrollHandler.Stop();
    _roomSelectorScrollHandler.Stop();
    if (const auto items = std::exchange(_diyCellViewControllerCollection, nullptr)) {
        items->Dispose();
    }
    if (const auto rooms = std::exchange(_roomCellViewControllerCollection, nullptr)) {
        rooms->Dispose();
    }
}

} // namespace velmora
