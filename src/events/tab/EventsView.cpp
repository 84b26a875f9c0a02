/*
 * Fills the events tab and offers it to the home's bottom menu. Present creates the dialog and
 * passes the new view to Configure, which makes a cell for each listed event that names a template
 * and reports it through HandleEventAdded. The last report starts LayoutComplete, which a frame
 * later scrolls to the requested event, to the resting position or into the tutorial. The static
 * calls find the current view through openView, and _closed marks one that is already on its way
 * out.
 */
#include "events/tab/EventsView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/Registry.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Log.h"
#include "events/EventManager.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/tab/EventItemView.h"
#include "events/tab/EventsTabGates.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/BottomMenuScreens.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/user/SavedFields.h"
#include "services/assets/PrefabLoader.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"

#include <algorithm>

namespace velmora {

namespace {

// A share of the scrollable distance, not of the list's length: with 600 units to scroll, the list
// starts 150 in.
constexpr float kLandscapeStart = 0.25f;
/// What shows of the list above the event that it is brought to.
constexpr float kFocusGap = 14;
constexpr const char* kClosedAfterDestroyed = "EventsView.Close: this == null";

// Set by OnEnable and cleared by OnDisable. A view that is fading out can still stand here, so
// IsOpen checks _closed as well.
Ref<EventsView> openView;

// The sort is stable, so events that compare equal keep the order in which they were gathered.
void SortByStart(std::vector<Ptr<IEventsTabEvent>>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return EventsTabComparer::Compare(*a, *b) < 0; });
}

/// A kind of event in the tab: its kind of cell, and its group among the events of that cell.
using TabKind = std::pair<EventTabEventType, std::string>;

TabKind KindOf(const IEventsTabEvent& event) {
    return {event.EventTabType(), event.TabGroup()};
}

std::vector<TabKind> KindsOf(const std::vector<Ptr<IEventsTabEvent>>& events) {
    std::vector<TabKind> kinds;
    for (const Ptr<IEventsTabEvent>& event : events) {
        kinds.push_back(KindOf(*event));
    }
    return kinds;
}

// Serves as the countdown's formatter in ShowNothingRunning, so the time left appears inside the
// whole localized sentence.
std::string NextStartsIn(int seconds) {
    return Localize("EVENTS_TAB:NEXT_STARTS_IN", TimeUtils::FormatTwoDigitDHMSString(seconds));
}

// A total of zero gives an empty string rather than a zero to display.
std::string Badge() {
    int badges = 0;
    for (const Ptr<IEventsTabEvent>& event : EventSchedulerManager::Instance().GetActiveEvents()) {
        badges += event->BadgeCount();
    }
    return badges > 0 ? Locate<LocalizationManager>().GetStringForNumber(badges) : "";
}

bool InAnEventsRoom() {
    // The roomShown hook is optional, so it is tested before it is called.
    return std::ranges::any_of(Contributions<EventsTabEvents>::All(),
                               [](const auto& item) { return item.entry.roomShown && item.entry.roomShown(); });
}

} // namespace

void EventsView::Present(const Ptr<IEventsTabEvent>& ftueEvent) {
    // The event is captured by value, so the callback does not depend on the caller's reference.
    BasicDialogViewController<EventsView>::Present(kTemplate,
                                                   [ftueEvent](Ref<EventsView> view) { view->Configure(ftueEvent); });
}

Ref<HUDView> EventsView::HomeHUD() {
    const Registry<HUDView>& huds = Registry<HUDView>::Instance();
    // Looks the HUD up only after HasObject confirms it, and gives null otherwise; callers have to
    // check the result.
    return huds.HasObject(HUDView::RegistryKey) ? huds.NamedObject(HUDView::RegistryKey) : nullptr;
}

void EventsView::PointAtFromHome() {
    const Ref<HUDView> hud = HomeHUD();
    if (const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr) {
        menu->ShowEventsTabFTUE();
    }
}

bool EventsView::CanShow() {
    // Reaching the level is not enough: this stays false until FinishFTUE, or another place, has
    // completed the tab's tutorial.
    return EventsTabGates::IsEventTab() && HasCompletedTutorial(Tutorials::EventsTab);
}

bool EventsView::IsOpen() {
    // Close sets _closed before the fade starts, so a tab that is fading out no longer counts as
    // open.
    return openView && !openView->_closed;
}

void EventsView::CloseOpen() {
    if (IsOpen()) {
        openView->Close();
    }
}

bool EventsView::IsPortrait() {
    return App::Config().GetPortraitMode() >= PortraitMode::V2;
}

std::vector<Ptr<IEventsTabEvent>> EventsView::GetUpcomingEvents() {
    // Read once, so that every candidate is measured against the same moment.
    const int64_t now = TimeUtils::ServerTimeNow();
    std::vector<Ptr<IEventsTabEvent>> candidates;
    for (const auto& item : Contributions<EventsTabEvents>::All()) {
        if (!item.entry.upcoming) {
            continue;
        }
        for (const std::vector<Ptr<IEventsTabEvent>>& group : item.entry.upcoming()) {
            Ptr<IEventsTabEvent> earliest;
            for (const Ptr<IEventsTabEvent>& event : group) {
                const int64_t start = event->SortableStartTime();
                const bool due = start > now || event->IsActive();
                // With now at 1,000,000, a start of 3,591,999 is 2,591,999 seconds away and
                // passes, while 3,592,000 hits the horizon and fails. An active event that has
                // already begun gives a negative distance and passes too, so it beats the later
                // starts in its group. On equal starts the first one found stays.
                if (due && start - now < kUpcomingHorizon && (!earliest || start < earliest->SortableStartTime())) {
                    earliest = event;
                }
            }
            if (earliest) {
                candidates.push_back(earliest);
            }
        }
    }
    return candidates;
}

void EventsView::OnEnable() {
    openView = this;
}

void EventsView::OnDisable() {
    // Clears the pointer only if it is still this view; if another tab was enabled before this one
    // was disabled, that one stays registered.
    if (openView == Ref<EventsView>(this)) {
        openView = nullptr;
    }
}

void EventsView::Configure(const Ptr<IEventsTabEvent>& ftueEvent) {
    // Both lists are emptied first, so configuring again does not add to the cells already there.
    DestroyAllChildren(_activeEventsParent);
    DestroyAllChildren(_upcomingEventsParent);
    std::vector<Ptr<IEventsTabEvent>> active = EventSchedulerManager::Instance().GetActiveEvents();
    // A running kind has no event to come listed, though it may itself have stopped running for the tab.
    std::vector<TabKind> listedKinds = KindsOf(active);
    std::erase_if(active, [](const Ptr<IEventsTabEvent>& event) { return event->HasStopped(); });
    std::vector<Ptr<IEventsTabEvent>> upcoming;
    for (const Ptr<IEventsTabEvent>& candidate : GetUpcomingEvents()) {
        const TabKind kind = KindOf(*candidate);
        // Each accepted candidate adds its kind, so a kind gets one upcoming cell at most: the
        // first in the order GetUpcomingEvents returns them.
        if (std::ranges::find(listedKinds, kind) == listedKinds.end()) {
            listedKinds.push_back(kind);
            upcoming.push_back(candidate);
        }
    }
    SortByStart(active);
    SortByStart(upcoming);
    // The total must be final before the first cell is made, because HandleEventAdded compares
    // against it. Three running events, one without a template, and two upcoming ones with
    // templates give 4, so the fourth report starts the layout. The tests for empty paths here
    // must match those in the loops below, or the count is never met or is met too early.
    _totalEventCount = 0;
    _eventsAdded = 0;
    for (const auto& event : active) {
        _totalEventCount += event->TemplatePath().empty() ? 0 : 1;
    }
    for (const auto& event : upcoming) {
        _totalEventCount += event->UpcomingTemplatePath().empty() ? 0 : 1;
    }
    _eventSpotlight->SetActive(false);
    SetActiveIfNotNull(_upcomingHeader, !upcoming.empty());
    // Only events with a template count as running here, since the others put no cell in the list.
    ShowNothingRunning(std::ranges::any_of(active, [](const auto& event) { return !event->TemplatePath().empty(); }),
                       upcoming);
    for (const Ptr<IEventsTabEvent>& event : active) {
        if (event->TemplatePath().empty()) {
            continue;
        }
        const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(_activeEventsParent, event->TemplatePath());
        if (!cell) {
            // A cell that cannot be made still counts, so that the tab is laid out and its tutorial runs.
            HandleEventAdded();
            continue;
        }
        // Compares kinds rather than objects, so the requested event need not be the very instance
        // in the active list. If several cells match, the last one made is the target.
        if (ftueEvent && KindOf(*ftueEvent) == KindOf(*event)) {
            _ftueEventTransform = cell->GetTransform();
        }
        if (const Ref<EventItemView> view = cell->GetComponent<EventItemView>()) {
            view->Configure(this, event);
        }
        HandleEventAdded();
    }
    for (const Ptr<IEventsTabEvent>& event : upcoming) {
        if (event->UpcomingTemplatePath().empty()) {
            continue;
        }
        const Ref<GameObject> cell =
            PrefabLoader::InstantiateOnObject(_upcomingEventsParent, event->UpcomingTemplatePath());
        // A cell that could not be made, or has no such component, is not configured but is still
        // counted below.
        if (const Ref<EventUpcomingItemView> view = cell ? cell->GetComponent<EventUpcomingItemView>() : nullptr) {
            view->Configure(event->SortableStartTime(), event);
        }
        HandleEventAdded();
    }
}

void EventsView::ShowNothingRunning(bool running, const std::vector<Ptr<IEventsTabEvent>>& upcoming) {
    SetActiveIfNotNull(_nothingRunning, !running);
    if (running || !_nextStartText) {
        return;
    }
    // The list to come is sorted by start.
    const int64_t untilNext = upcoming.empty() ? 0 : upcoming.front()->SortableStartTime() - TimeUtils::ServerTimeNow();
    // Catches both an empty list, where the value is 0, and a first event whose start has arrived.
    // With a start of 5,000 and a server time of 4,400 the countdown gets 600; at 5,000 it shows
    // the starting-soon text instead.
    if (untilNext < 1) {
        _nextStartText->SetStaticText(
            Localize(upcoming.empty() ? "EVENTS_TAB:CHECK_BACK" : "EVENT_ITEM_UPCOMING:STARTING_SOON"));
        return;
    }
    _nextStartText->SetupCountdown(untilNext, Delegate<std::string(int)>(&NextStartsIn), nullptr, nullptr);
}

void EventsView::HandleEventAdded() {
    // The increment comes first, so a report counts even while the object is inactive. Testing for
    // equality starts the layout once per Configure, as later reports go past the total.
    if (++_eventsAdded == _totalEventCount && GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(LayoutComplete());
    }
}

Routine EventsView::LayoutComplete() {
    // The wait gives the new cells a frame to be laid out before their positions and sizes are
    // read.
    co_yield NextFrame();
    // A requested event takes precedence over the tutorial: the spotlight appears and the
    // tutorial's container is not shown by this routine.
    if (_ftueEventTransform) {
        FocusOnObject(_ftueEventTransform);
        _eventSpotlight->SetActive(true);
        if (const Ref<FollowRectTransformUIObject> follow =
                _eventSpotlight->GetComponent<FollowRectTransformUIObject>()) {
            follow->SetTargetTransform(_ftueEventTransform);
        }
    } else if (HasCompletedTutorial(Tutorials::EventsTab)) {
        // The landscape layout's start is a nudge along a row of events; a list that runs down the screen starts at
        // its top instead, where a twentieth of its length would cut the first ribbon in half.
        SetScrollPosition(ScrollsDown() ? 0 : kLandscapeStart);
    } else {
        HighlightActive();
        _ftueContainer->SetActive(true);
    }
}

void EventsView::SetScrollPosition(float position) {
    if (!_scrollRect) {
        return;
    }
    if (ScrollsDown()) {
        // A vertical scroll position is 1 at the top and 0 at the bottom, so it is flipped to let
        // 0 mean the list's start in both directions; 0.25 becomes 0.75.
        _scrollRect->SetVerticalNormalizedPosition(1 - position);
    } else {
        _scrollRect->SetHorizontalNormalizedPosition(position);
    }
}

bool EventsView::ScrollsDown() const {
    // The list's own direction, as a phone on its side lists the events down the screen like one upright.
    return _scrollRect ? _scrollRect->Vertical() : IsPortrait();
}

// Returns the distance the list can scroll, not its width: content of 1,000 in a window of 400
// gives 600. It is negative when the content fits and 0 when a part is absent, so callers divide
// only by a positive result.
float EventsView::ContentWidth() const {
    const Ref<RectTransform> content = _scrollRect ? _scrollRect->Content() : nullptr;
    const Ref<RectTransform> own = _scrollRect ? _scrollRect->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    return content && own ? content->GetRect().width - own->GetRect().width : 0;
}

// The vertical counterpart of ContentWidth, with the same negative and zero cases.
float EventsView::ContentHeight() const {
    const Ref<RectTransform> content = _scrollRect ? _scrollRect->Content() : nullptr;
    const Ref<RectTransform> own = _scrollRect ? _scrollRect->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    return content && own ? content->GetRect().height - own->GetRect().height : 0;
}

void EventsView::FocusOnObject(const Ref<Transform>& target) {
    const Ref<RectTransform> rect = target.As<RectTransform>();
    const Ref<RectTransform> parent = rect ? rect->Parent().As<RectTransform>() : nullptr;
    if (!rect || !parent) {
        return;
    }
    if (ScrollsDown()) {
        // The cell's top, a gap under the list's top, wherever its section stands in the list.
        const float height = ContentHeight();
        const Ref<RectTransform> content = _scrollRect->Content();
        // With the content's top at 0 and the cell's top at -314, this is 314 - 14 = 300, and a
        // scrollable height of 600 gives position 0.5. A cell at the very top gives -14, which the
        // clamp turns into 0.
        const float below = content->GetRect().YMax() - RectUtility::BoundsIn(*rect, *content).YMax() - kFocusGap;
        SetScrollPosition(height > 0 ? std::clamp(below / height, 0.0f, 1.0f) : 0);
    } else {
        const float width = ContentWidth();
        // The cell's offset is relative to its section, so the section's own offset is added: 200
        // + 100 over a scrollable width of 600 gives 0.5.
        SetScrollPosition(width > 0 ? (rect->AnchoredPosition().x + parent->AnchoredPosition().x) / width : 0);
    }
}

void EventsView::HighlightActive() {
    const Ref<Transform> parent = _activeEventsParent->GetTransform();
    if (parent->ChildCount() < 2) {
        SetScrollPosition(0);
        return;
    }
    // Picks the last cell but one, index 2 of four; the check above keeps the index from going
    // below zero.
    FocusOnObject(parent->GetChild(parent->ChildCount() - 2));
}

void EventsView::HighlightUpcoming() {
    const Ref<Transform> parent = _upcomingEventsParent->GetTransform();
    if (parent->ChildCount() == 0) {
        // With no upcoming cell to focus on, the list goes to its end.
        SetScrollPosition(1);
        return;
    }
    FocusOnObject(parent->GetChild(0));
}

void EventsView::FinishFTUE() {
    // Invoke tests this flag and the container hidden below; both must be off before a back press
    // closes the tab.
    EventManager::Instance().SetEventsTabFTUEActive(false);
    UserTutorials().Complete(Tutorials::EventsTab);
    // The boost streak's tutorial is completed along with the tab's only when the user has a saved
    // boost streak.
    if (App::User().Saved(kSavedBoostStreak)) {
        UserTutorials().Complete(Tutorials::BoostStreak);
    }
    for (const auto& item : Contributions<EventsTabEvents>::All()) {
        if (item.entry.tutorialFinished) {
            item.entry.tutorialFinished();
        }
    }
    _ftueContainer->SetActive(false);
}

// Handles the back button by what is on screen: with the spotlight showing, the press does
// nothing; during the tutorial it ends the tutorial and leaves the tab open; otherwise it closes
// the tab.
void EventsView::Invoke() {
    if (_eventSpotlight->ActiveSelf()) {
        return;
    }
    if (EventManager::Instance().EventsTabFTUEActive() || _ftueContainer->ActiveSelf()) {
        FinishFTUE();
        return;
    }
    Close();
}

void EventsView::Close() {
    // Must come before any member is used, as a late call can arrive after the view is destroyed;
    // it is reported and dropped.
    if (IsDestroyed()) {
        Breadcrumbs::ReportError(kClosedAfterDestroyed);
        Log::Error(kClosedAfterDestroyed);
        return;
    }
    // Tests and sets the flag in one step, so a second call during the fade neither informs the
    // menu again nor starts another fade.
    if (std::exchange(_closed, true)) {
        return;
    }
    if (const Ref<HUDView> hud = HomeHUD()) {
        // The HUD and the menu are restored only if the events button is marked active; otherwise
        // they are left as they are.
        if (const Ref<BottomMenuHudView> menu = hud->BottomMenuHUD(); menu && menu->EventsButtonActive()) {
            hud->ShowHUD();
            menu->OnDialogClosed();
            menu->SetEventsButtonActive(false);
        }
    }
    DialogUtil::FadeOutAndHide(this);
}

// These hooks ignore the episode state and the other values passed to them. The open hook names no
// event, so the tab ends at its resting position or in the tutorial, while openOnEvent leads to
// the spotlight if a running cell matches.
CONTRIBUTE(BottomMenuScreens, 200, BottomMenuScreens::kEvents,
           {.isOpen = &EventsView::IsOpen,
            .canShow = [](EpisodeViewState) { return EventsView::CanShow(); },
            .open = [](int64_t, EpisodeViewState, bool) { EventsView::Present(nullptr); },
            .openOnEvent = [](const Ptr<IEventsTabEvent>& event) { EventsView::Present(event); },
            .close = [](bool) { EventsView::CloseOpen(); },
            .badge = &Badge,
            .introducing = [] { return EventManager::Instance().EventsTabFTUEActive(); },
            .roomShown = &InAnEventsRoom});

// A template may leave out the optional fields; the two list parents, the spotlight and the
// tutorial container are used without a null check.
DESCRIBE(EventsView) {
    FIELD(_activeEventsParent);
    FIELD(_upcomingEventsParent);
    FIELD(_eventSpotlight);
    OPTIONAL_FIELD(_scrollRect);
    OPTIONAL_FIELD(_upcomingHeader);
    OPTIONAL_FIELD(_nothingRunning);
    OPTIONAL_FIELD(_nextStartText);
    FIELD(_ftueContainer);
    HANDLER(OnClosePressed);
    HANDLER(HighlightActive);
    HANDLER(HighlightUpcoming);
    HANDLER(FinishFTUE);
}

} // namespace velmora
