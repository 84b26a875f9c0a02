/*
 * Opens, fills and closes the list of rooms. Present sets up one view and calls Configure, which
 * prepares the features' hints and runs ReloadData to rebuild the cells for the tab in _state. The
 * Select methods switch tabs by going through Configure again, so a switch is a full rebuild.
 * Career cells are made here, while the other tabs are filled by their HomeTabs entries. The close
 * button and the back key go through TappedExit, Cancel and HideDialog, which returns the menu and
 * gives up the hold on the paused room that Present took.
 */
#include "hud/episodes/EpisodeView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/graphics/Graphics.h"
#include "home/HomeHUDControl.h"
#include "home/HomeRoom.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "home/rooms/RoomSnapshotter.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/EventRoomTabs.h"
#include "hud/episodes/RegularEpisodeCellView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "messages/content/ExpansionMessage.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/assets/AssetBundleManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"

namespace velmora {

namespace {

/// The toast of a locked event room, which has no text of its own.
constexpr char kStartsSoon[] = "Starts Soon!";

/// Whether a feature's tab has rooms to show, so that the list keeps its tabs.
bool AnyFeatureTabShows() {
    // Career is left out because its tab stands in any case, and a tab without a listShows
    // function does not count. ShowTabMarkers uses the answer to decide whether the list may be on
    // another tab at all.
    return std::ranges::any_of(Contributions<HomeTabs>::All(), [](const auto& tab) {
        return tab.entry.state != EpisodeViewState::Career && tab.entry.listShows && tab.entry.listShows();
    });
}

void ClearQueuedBundleLoadsIfManaged() {
    // Requests still waiting in the queue are dropped when the list is configured for a tab and
    // when the player leaves it. Without bundle management the queue is not touched.
    if (App::Config().UseBundleManagement()) {
        AssetBundleManager::Instance().ClearQueuedLoadRequests();
    }
}

} // namespace

const Wait& EpisodeView::WaitOneSecond() {
    // Built at the first call and shared by the later ones, so the returned reference stays valid.
    static const Wait wait = WaitForSeconds(1);
    return wait;
}

void EpisodeView::Present(int64_t defaultEpisodeId, EpisodeViewState state, int64_t diyExpansionId,
                          int64_t previousDIYPlacementExpansionId) {
    // ReloadCareer makes no card for a secondary room, so its primary room is asked for instead.
    // An id of zero or less means no default, and an id without a known room is kept as it is.
    if (defaultEpisodeId > 0) {
        if (const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(defaultEpisodeId);
            room && room->IsSecondary()) {
            defaultEpisodeId = room->primaryExpansionId;
        }
    }
    // The room on show has its picture renewed for its card while it is still on the screen.
    RoomSnapshotter::RenewActiveRoomSnapshot();
    BasicDialogViewController<EpisodeView>::PresentUnique(kPrefabName, [=](Ref<EpisodeView> view) {
        if (!view) {
            return;
        }
        if (HomeHUDControl* hudControl = HomeHUDControl::AtHome()) {
            hudControl->HideHUD();
        }
        if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
            menu->ShowDuringEpisodeView();
            // Its tabs switch the list's, so the menu lies over the list's foot, and the list ends above it.
            if (menu->GetGameObject()->ActiveSelf()) {
                menu->RaiseOver(*view->GetGameObject());
                view->StopAbove(*menu);
            }
        }
        if (!view->_dialog) {
            view->_dialog = view->GetComponent<Dialog>();
        }
        view->_state = state;
        // Has to be set before Configure, which fills the list at once and picks the selected
        // career card by it.
        view->DefaultEpisodeID = defaultEpisodeId;
        view->Configure(state, diyExpansionId, previousDIYPlacementExpansionId);
        // Held for as long as the list stands: a dialog over it that closes, or a return from another window, would
        // otherwise unpause the room behind it, which then draws its own pictures again once a dialog over the list
        // fades the list out.
        CoreRenderer::HoldPaused(true);
        // Tells ReleasePause that there is a hold to give back.
        view->_holdsPause = true;
        // The list covers the whole screen once it has come in: the room, which shows its paused picture meanwhile,
        // lets go of its own before the list's cards bring theirs.
        Graphics::LetGoOfWhatTheNextPictureDoesNotRead();
    });
}

void EpisodeView::Awake() {
    // The rest of the view works on the list chosen here; while _scrollRect is null, ReloadCareer
    // makes no cells and the padding and spacing are skipped.
    ChooseList();
    AddFeatureListTabs();
}

void EpisodeView::AddFeatureListTabs() {
    // The tabs follow the order of the contributed entries. A template needs a child named On,
    // shown while its tab is chosen, and one named Off, shown otherwise; an entry without either
    // child gets no place in _featureListTabs.
    if (!_tabRow) {
        return;
    }
    for (const auto& tab : Contributions<HomeTabs>::All()) {
        if (!tab.entry.listTabPath) {
            continue;
        }
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_tabRow, tab.entry.listTabPath);
        const Ref<Transform> on = made ? made->GetTransform()->Find("On") : nullptr;
        const Ref<Transform> off = made ? made->GetTransform()->Find("Off") : nullptr;
        if (!on || !off) {
            Log::Error("EpisodeView: no tab of the list for {0}", tab.name);
            continue;
        }
        NameAsInTemplate(*made);
        // The press belongs to the Off marker, so a chosen tab, which shows On in its place, has
        // nothing to press.
        if (const Ref<Button> press = off->GetGameObject()->GetComponent<Button>()) {
            // The handler keeps this pointer for as long as the button lives, so it relies on the
            // contributed entries staying where they are.
            const HomeTabs::Entry* entry = &tab.entry;
            // What the menu's button of the tab does; without the menu, a tab that refuses now stays unchosen.
            press->onClick.AddListener(Bind(this, [this, entry] {
                if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome();
                    menu && menu->TapFeatureTab(entry->state)) {
                    return;
                }
                if (!entry->refuses || !entry->refuses()) {
                    SelectTab(entry->state);
                }
            }));
        }
        _featureListTabs.push_back({tab.entry.state, on->GetGameObject(), off->GetGameObject()});
    }
}

/// The layout decides which of the two lists the view keeps; the other is put away.
void EpisodeView::ChooseList() {
    const bool vertical = IsVerticalList();
    _scrollRect = vertical ? _downScrollRect : _acrossScrollRect;
    SetObjectActiveIfNotNull(_acrossScrollRect, !vertical);
    SetObjectActiveIfNotNull(_downScrollRect, vertical);
    if (!_scrollRect) {
        return;
    }
    _viewPortRect = &_scrollRect->Viewport();
    const Ref<RectTransform> content = _scrollRect->Content();
    _scrollContainerLayoutGroup = content ? content->GetComponent<LinearLayoutGroup>() : nullptr;
    // The template's spacing is kept apart because FitSpacing overwrites the layout's own; scaling
    // that one again at each call would shrink it further and further.
    _fullSizeSpacing = _scrollContainerLayoutGroup ? _scrollContainerLayoutGroup->Spacing() : 0;
    _scrollRect->onValueChanged.AddListener(Bind(this, &EpisodeView::OnScroll));
}

bool EpisodeView::IsVerticalList() const {
    return App::Config().GetPortraitMode() >= PortraitMode::V2;
}

float EpisodeView::FitScale() const {
    return FitScale(_defaultCellHeight);
}

float EpisodeView::FitScale(float height) const {
    constexpr float kMargin = 24;
    // A vertical list or a missing viewport gives a room of 0 and so a scale of 1. Otherwise a
    // viewport 524 high leaves 500 after the margin: a card of 625 is scaled to 0.8, and one of
    // 400 stays at 1, as cards are never enlarged.
    const float room = _viewPortRect && !IsVerticalList() ? _viewPortRect->GetRect().height - kMargin : 0;
    return room > 0 && height > room ? room / height : 1;
}

float EpisodeView::ViewportLength() const {
    if (!_viewPortRect) {
        return 0;
    }
    const Rect& rect = _viewPortRect->GetRect();
    return IsVerticalList() ? rect.height : rect.width;
}

float EpisodeView::Offset(const EpisodeCellView& cell) const {
    const Transform* transform = cell.GetTransform();
    const Ref<Transform> parent = transform->Parent();
    // Adding the parent's position makes the result follow the scrolling: a cell at x 900 in a
    // content moved to x -600 lies at 300. The plain sum holds as long as the parent is neither
    // scaled nor turned.
    const Vec3 position = transform->LocalPosition() + (parent ? parent->LocalPosition() : Vec3(0));
    return IsVerticalList() ? position.y : position.x;
}

void EpisodeView::Configure(EpisodeViewState state, int64_t diyExpansionId, int64_t previousDIYPlacementExpansionId) {
    ClearQueuedBundleLoadsIfManaged();
    _cellList.clear();
    // A room to place a DIY piece in overrides the tab that was asked for. Without one, the ids
    // queued by an earlier call stay, and ReloadCareer still looks at them.
    if (diyExpansionId > 0) {
        _queuedDIYExpansionId = diyExpansionId;
        _previousDIYPlacementExpansionId = previousDIYPlacementExpansionId;
        state = EpisodeViewState::DIY;
    }
    SetActiveIfNotNull(_bottomMenu, false);
    // Set before ReloadData, which chooses by it what to fill the list with.
    _state = state;
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
        menu->ShowListTab(state);
        // The way back to the career's rooms is pointed out afresh for each tab, by the feature whose room it leads
        // back from.
        menu->HideBackToCareerFTUE();
    }
    for (const auto& item : Contributions<EpisodeListHints>::All()) {
        if (item.entry.configure) {
            item.entry.configure(*this, state);
        }
    }
    SetActiveIfNotNull(_toggleContainer, false);
    ReloadData();
    SetActiveIfNotNull(_closeButton, true);
    SetObjectActiveIfNotNull(_scrollbar, App::Config().IsRoomsBuild());
    if (_scrollRect) {
        _scrollRect->GetTransform()->SetLocalScale(Vec3(1));
        // Set again for each tab, since the one before may have left it the other way. Sideways
        // dragging is on only for a list that runs across, and not for DIY or a tab that lists its
        // entries downwards.
        _scrollRect->SetHorizontal(!IsVerticalList() && !HomeTabs::Has(state, &HomeTabs::Entry::listsDown) &&
                                   state != EpisodeViewState::DIY);
    }
}

void EpisodeView::StopAbove(const BottomMenuHudView& menu) {
    // The dock's top is turned into each parent's own space and measured from the parent's lower
    // edge. With that edge at -500 and the dock's top at -380, the foot is 120: a lower offset of
    // 40 is raised to 120, while one of 150 stays. This suits lists anchored to the foot of their
    // parent.
    const Vec3 dockTop = menu.DockTop();
    for (const Ref<GameObject>& list :
         {_acrossScrollRect ? Ref<GameObject>(_acrossScrollRect->GetGameObject()) : nullptr,
          _downScrollRect ? Ref<GameObject>(_downScrollRect->GetGameObject()) : nullptr, _nonScrollContainer}) {
        auto* rect = list ? dynamic_cast<RectTransform*>(list->GetTransform()) : nullptr;
        auto* parent = rect ? dynamic_cast<RectTransform*>(rect->Parent().Get()) : nullptr;
        if (!parent) {
            continue;
        }
        const float foot = parent->InverseTransformPoint(dockTop).y - parent->GetRect().y;
        rect->SetOffsetMin({rect->OffsetMin().x, std::max(rect->OffsetMin().y, foot)});
    }
    // The viewport may have become shorter, and both the padding at the ends and the card scale
    // are worked out from its size.
    PadListEnds();
    FitSpacing();
}

void EpisodeView::ReloadData() {
    Log::Info("Reload Episode View");
    if (const Ref<Transform> parent = GetTransform()->Parent()) {
        // Inactive underlays are asked for as well, since they are the ones that need switching
        // on.
        for (const Ref<DialogUnderlay>& underlay :
             parent->GetGameObject()->GetComponentsInChildren<DialogUnderlay>(true)) {
            underlay->GetGameObject()->SetActive(true);
        }
    }
    if (_scrollRect && _scrollRect->Content()) {
        DestroyAllChildren(_scrollRect->Content()->GetGameObject(), true);
    }
    if (_nonScrollContainer) {
        DestroyAllChildren(_nonScrollContainer, true);
    }
    // The cells went with the children destroyed above, so the list and the selection are emptied
    // before the fill adds new ones. Append also relies on an empty list to recognise the first
    // cell.
    _cellList.clear();
    _selectedCell = nullptr;

    const bool challenges = CanShowChallenges();
    const bool diy = CanShowDIY();
    // This may put _state back to Career, so it has to come before the backdrop and the fill,
    // which both go by _state.
    ShowTabMarkers(challenges, diy);
    SetActiveIfNotNull(_vipBackground, TabHas(&HomeTabs::Entry::backdrop));
    if (_scrollRect && _scrollRect->Content()) {
        _scrollRect->Content()->GetGameObject()->SetActive(true);
    }
    SetActiveIfNotNull(_nonScrollContainer, false);

    PadListEnds();
    FitSpacing();
    Ref<EpisodeCellView> cell;
    if (_state == EpisodeViewState::Career) {
        cell = ReloadCareer();
    } else if (_state == EpisodeViewState::Challenges) {
        cell = ReloadChallenges();
    } else if (_state == EpisodeViewState::DIY) {
        cell = ReloadDIY();
    } else {
        cell = ReloadFeatureTab();
    }
    // The new cells get their places only when the layout runs, and scrolling to one of them needs
    // that place.
    Canvas::ForceUpdateCanvases();
    RefreshVisibleText();
    // A fill that selects no cell returns null, and then no scroll is started.
    if (cell) {
        _scrollingToCell = false;
        ScrollToCell(cell, true, false, kTapScrollFactor);
    }
}

void EpisodeView::ShowTabMarkers(bool challenges, bool diy) {
    // The tabs are first all put to their unchosen look, and then the one for _state is switched
    // over. This way no marker of the previous tab is left on.
    for (const Ref<GameObject>& on : {_careerOn, _challengeOn, _diyOn}) {
        SetActiveIfNotNull(on, false);
    }
    SetActiveIfNotNull(_careerOff, true);
    SetActiveIfNotNull(_challengeOff, challenges);
    SetActiveIfNotNull(_diyOff, diy);
    for (const FeatureListTab& tab : _featureListTabs) {
        SetActiveIfNotNull(tab.on, false);
        SetActiveIfNotNull(tab.off, HomeTabs::Shows(tab.state));
    }
    // The list may stay on another tab only if some tab besides Career shows or the tutorial of
    // the first event is done. Otherwise it falls back to Career and hides both markers of
    // Challenges and DIY.
    if (challenges || diy || AnyFeatureTabShows() || HasCompletedTutorial(Tutorials::FirstLTE)) {
        // A feature's tab without a place in the row is marked only in the menu below the list.
        const auto [on, off] = [&]() -> std::pair<Ref<GameObject>, Ref<GameObject>> {
            if (_state == EpisodeViewState::Career) {
                return {_careerOn, _careerOff};
            }
            if (_state == EpisodeViewState::Challenges) {
                return {_challengeOn, _challengeOff};
            }
            if (_state == EpisodeViewState::DIY) {
                return {_diyOn, _diyOff};
            }
            for (const FeatureListTab& tab : _featureListTabs) {
                if (tab.state == _state) {
                    return {tab.on, tab.off};
                }
            }
            return {nullptr, nullptr};
        }();
        SetActiveIfNotNull(on, true);
        SetActiveIfNotNull(off, false);
    } else {
        _state = EpisodeViewState::Career;
        SetActiveIfNotNull(_careerOn, true);
        SetActiveIfNotNull(_careerOff, false);
        for (const Ref<GameObject>& marker : {_challengeOn, _challengeOff, _diyOn, _diyOff}) {
            SetActiveIfNotNull(marker, false);
        }
    }
    // Comes last, because it judges a tab by the markers set above.
    CloseUpHiddenTabs();
}

void EpisodeView::CloseUpHiddenTabs() {
    // A tab with neither marker shown leaves no gap: the row lays out only the tabs that stand.
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> tabs = {
        {_careerOn, _careerOff}, {_challengeOn, _challengeOff}, {_diyOn, _diyOff}};
    for (const FeatureListTab& tab : _featureListTabs) {
        tabs.emplace_back(tab.on, tab.off);
    }
    for (const auto& [on, off] : tabs) {
        // The markers' parent is the tab itself, and either marker will do to find it.
        GameObject* const tab = on ? on->ParentObject() : (off ? off->ParentObject() : nullptr);
        if (tab == nullptr) {
            continue;
        }
        // ActiveSelf reads a marker's own switch and not its parent's, so a tab hidden earlier is
        // recognised and shown again once one of its markers is on.
        tab->SetActive((on && on->ActiveSelf()) || (off && off->ActiveSelf()));
    }
}

void EpisodeView::PadListEnds() {
    if (!_scrollContainerLayoutGroup) {
        return;
    }
    // Brings the viewport's size up to date before it is measured below.
    Canvas::ForceUpdateCanvases();
    const float cellLength = IsVerticalList() ? _defaultCellHeight : _defaultCellWidth;
    // Room at both ends lets the first and the last cell reach the middle. A viewport of 1000 with
    // cells of 600 gets 200 at each end; one shorter than a cell gets 0 rather than a negative
    // padding.
    const float end = std::max(0.0f, (ViewportLength() - cellLength) / 2);
    Edges padding = _scrollContainerLayoutGroup->Padding();
    if (IsVerticalList()) {
        padding.top = padding.bottom = end;
    } else {
        padding.left = padding.right = end;
    }
    _scrollContainerLayoutGroup->SetPadding(padding);
}

Ref<EpisodeCellView> EpisodeView::AddCell(const std::string& prefabName, const Ref<GameObject>& container) {
    // The result is null without a container, when the prefab makes no object, or when that object
    // has no cell component, so callers check it before use.
    const Ref<GameObject> made = container ? PrefabLoader::InstantiateOnObject(container, prefabName) : nullptr;
    return made ? made->GetComponent<EpisodeCellView>() : nullptr;
}

Ref<EpisodeCellView> EpisodeView::MakeCell(const std::string& prefabName) {
    return _scrollRect && _scrollRect->Content() ? AddCell(prefabName, _scrollRect->Content()->GetGameObject())
                                                 : nullptr;
}

void EpisodeView::Append(const Ref<EpisodeCellView>& cell, const std::string& namePrefix) {
    // Must come before the cell joins _cellList, because only the first cell, met while the list
    // is still empty, may set the spacing. The cell must not be null and should already have its
    // room.
    UpdateScrollContainerSpacing(cell);
    cell->RefreshSize();
    GameObject* object = cell->GetGameObject();
    if (!namePrefix.empty()) {
        // A prefix of "Attic" turns an object named "Cell" into "Attic - Cell", which tells the
        // cells apart in the scene.
        object->SetName(Concat(namePrefix, " - ", object->Name()));
    }
    _cellList.push_back(cell);
    cell->LoadAssetBundle();
}

void EpisodeView::UpdateScrollContainerSpacing(const Ref<EpisodeCellView>& cell) {
    if (_cellList.empty() && _scrollContainerLayoutGroup && cell->overrideScrollContainerSpacing) {
        _fullSizeSpacing = cell->scrollContainerSpacing;
        FitSpacing();
    }
}

void EpisodeView::FitSpacing() {
    if (!_scrollContainerLayoutGroup) {
        return;
    }
    const float fit = FitScale();
    // A vertical list, or one whose cards fit, is drawn at full size and takes the full spacing
    // unchanged.
    if (IsVerticalList() || fit >= 1) {
        _scrollContainerLayoutGroup->SetSpacing(_fullSizeSpacing);
        return;
    }
    // The layout keeps each card's full size and the scale only draws it smaller, so the distance from the chosen
    // card's middle to a neighbour's is brought down to what it would be if the whole list were drawn smaller.
    const float halves = (_defaultCellWidth + _defaultCellWidth * _unselectedCellScale) / 2;
    // With cards 800 wide, neighbours at 0.75, a spacing of 100 and a fit of 0.8, halves is 700
    // and the spacing becomes 0.8 * 800 - 700 = -60. The middles are then 640 apart, and the drawn
    // halves of 320 and 240 leave a gap of 80, which is 0.8 of the full one. A negative spacing is
    // therefore a normal result.
    _scrollContainerLayoutGroup->SetSpacing(fit * (halves + _fullSizeSpacing) - halves);
}

Ref<EpisodeCellView> EpisodeView::ReloadCareer() {
    if (!_scrollRect || !_scrollRect->Content()) {
        return nullptr;
    }
    const Ref<GameObject> content = _scrollRect->Content()->GetGameObject();
    std::vector<Ptr<ExpansionMessage>> rooms = ExpansionOrderManager::Instance().GetExpansionList(false);
    if (App::Config().IsRoomsBuild()) {
        // The rooms build shows the rooms by id instead of in the order the manager gives.
        std::ranges::stable_sort(rooms, {}, [](const Ptr<ExpansionMessage>& room) { return room->id; });
    }
    const int64_t careerRoom = UserRooms().ExpansionID();
    const Ptr<ExpansionMessage> career = careerRoom >= 1 ? App::Context()->GetExpansion(careerRoom) : nullptr;
    // Only the id of a normal room counts as a default; with any other, the selection goes by the
    // player's own rooms.
    const bool byDefault = DefaultEpisodeID >= 1 && ExpansionMessage::IsNormalExpansion(DefaultEpisodeID);
    Ref<EpisodeCellView> selected;
    for (const Ptr<ExpansionMessage>& room : rooms) {
        if (!room || room->IsSecondary()) {
            continue;
        }
        const Ref<RegularEpisodeCellView> cell =
            AddCell(kRegularCellViewPrefabName, content).As<RegularEpisodeCellView>();
        if (!cell) {
            continue;
        }
        cell->Setup(this, room);
        // A default room is the only match when there is one. Otherwise the player's career room
        // matches, or its primary: in secondary room 12 of primary 10, the card of 10 is chosen. A
        // queued DIY room also lets the latest room match. A later match replaces an earlier one.
        const bool matches =
            byDefault ? room->id == DefaultEpisodeID
                      : room->id == careerRoom || (career && room->id == career->primaryExpansionId) ||
                            (_queuedDIYExpansionId > 0 &&
                             (room->id == UserRooms().LatestExpansionID() || UserRooms().LatestExpansionID() == 0));
        if (matches) {
            // Selected before Append, whose RefreshSize gives the cell its size according to
            // whether it is the selected one.
            SetSelectedCell(cell);
            selected = cell;
        }
        Append(cell, room->name);
    }
    return selected;
}

Ref<EpisodeCellView> EpisodeView::ReloadChallenges() {
    return ReloadFeatureTab();
}

Ref<EpisodeCellView> EpisodeView::ReloadDIY() {
    const Ref<EpisodeCellView> cell = ReloadFeatureTab();
    // Configure shows the scrollbar in the rooms build alone, so its position matters only there,
    // and it is set once the cells are in.
    if (App::Config().IsRoomsBuild()) {
        SetScrollBarPositionForDIY();
    }
    return cell;
}

Ref<EpisodeCellView> EpisodeView::ReloadFeatureTab() {
    const HomeTabs::Entry* tab = HomeTabs::Of(_state);
    // The tab's own function adds the cells and returns the one to scroll to. A state without an
    // entry or a fill function leaves the list empty.
    return tab && tab->fill ? tab->fill(*this) : nullptr;
}

bool EpisodeView::CanShowChallenges() {
    return HomeTabs::Shows(EpisodeViewState::Challenges);
}

bool EpisodeView::CanShowDIY() {
    return HomeTabs::Shows(EpisodeViewState::DIY);
}

bool EpisodeView::ShouldShowFeaturePreviews() {
    constexpr int kPreviewLevel = 21;
    constexpr int kPortraitPreviewLevel = 2;
    const int level = PlayerLevel();
    // At level 5 the previews show in the newer portrait layouts, from V2 on, but not in the
    // others, which wait for level 21.
    return level >= kPreviewLevel ||
           (App::Config().GetPortraitMode() >= PortraitMode::V2 && level >= kPortraitPreviewLevel);
}

bool EpisodeView::TutorialActive() const {
    const auto& hints = Contributions<EpisodeListHints>::All();
    return std::ranges::any_of(hints,
                               [this](const auto& item) { return item.entry.showing && item.entry.showing(*this); });
}

bool EpisodeView::ShouldReenableScrolling() const {
    const HomeTabs::Entry* tab = HomeTabs::Of(_state);
    // Scrolling is allowed unless the tab has a say and refuses it; a tab without an entry or
    // without the function never blocks it.
    return !tab || !tab->scrolls || tab->scrolls();
}

void EpisodeView::SelectCareer() {
    if (IsCareer()) {
        return;
    }
    Log::Info("Select Career");
    _state = EpisodeViewState::Career;
    // The way back only counts as learnt when the hint pointed it out.
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome(); menu && menu->BackToCareerTutorialActive()) {
        menu->HideBackToCareerFTUE();
        EventRoomTabs::BackToCareer();
    }
    // Comes after the hint has been asked about, since Configure hides that hint and would leave
    // no way to tell whether it was showing.
    Configure(EpisodeViewState::Career, 0, 0);
}

void EpisodeView::SelectChallenges() {
    if (IsLTE()) {
        return;
    }
    Log::Info("Select Challenges");
    // A tab that cannot show falls back to Career, so a press on an outdated button still ends on
    // a tab with rooms to list.
    if (!CanShowChallenges()) {
        return SelectCareer();
    }
    _state = EpisodeViewState::Challenges;
    Configure(_state, 0, 0);
}

void EpisodeView::SelectDIY() {
    if (IsDIY()) {
        return;
    }
    Log::Info("Select DIY");
    if (!CanShowDIY()) {
        return SelectCareer();
    }
    _state = EpisodeViewState::DIY;
    Configure(_state, 0, 0);
}

void EpisodeView::SelectTab(EpisodeViewState state) {
    const HomeTabs::Entry* tab = HomeTabs::Of(state);
    if (!tab) {
        return SelectCareer();
    }
    // Choosing the current tab again does nothing, unless the tab says that it has to be filled
    // anew.
    if (_state == state && !(tab->refills && tab->refills())) {
        return;
    }
    Log::Info("Select {0}", state.name);
    // A missing listShows counts as a yes here, while a tab that has one and answers no leads to
    // Career.
    if (tab->listShows && !tab->listShows()) {
        return SelectCareer();
    }
    _state = state;
    Configure(_state, 0, 0);
}

void EpisodeView::LockedPressed(bool isLTE) {
    const Ptr<ExpansionMessage> room = _selectedCell ? _selectedCell->Expansion() : nullptr;
    // The coming-soon card is tested first, as its own message goes before the other two. With no
    // cell selected, the message depends on isLTE alone.
    if (room && room->id == RegularEpisodeCellView::kComingSoonExpansionId) {
        ToastManager::PresentLocalizedInfo("EPISODE:COMING_SOON_EXCLAIM");
    } else if (isLTE) {
        ToastManager::PresentInfo(kStartsSoon);
    } else {
        ToastManager::PresentLocalizedInfo("EPISODE:COMPLETE_PREVIOUS");
    }
}

void EpisodeView::OnEnable() {
    // OnDisable removes the handler with the same binding, so a disabled list does not react to
    // touches.
    TouchInput::TouchEnd() += Bind(this, &EpisodeView::RestartWaitForIdle);
}

void EpisodeView::OnDisable() {
    TouchInput::TouchEnd() -= Bind(this, &EpisodeView::RestartWaitForIdle);
}

void EpisodeView::OnDestroy() {
    // A list that goes without closing, as when the home is torn down, still gives the menu back, and the room.
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
        menu->ReturnToHUD();
    }
    ReleasePause();
}

void EpisodeView::Update() {
    // A hint that holds the close button puts it away meanwhile, so that no button on the list does nothing.
    if (_closeButton) {
        const bool closes = !EpisodeListHints::HoldClose(*this);
        // The button is switched only when the answer changes, though the hints are asked every
        // frame.
        if (_closeButton->ActiveSelf() != closes) {
            _closeButton->SetActive(closes);
        }
    }
    if (_scrollRect) {
        const Vec2 velocity = _scrollRect->Velocity();
        // Only the speed along the list's own direction counts. The limit is the smallest positive
        // normal float, so practically any movement marks the list as scrolling.
        _scrollingToCell = std::abs(IsVerticalList() ? velocity.y : velocity.x) > std::numeric_limits<float>::min();
    }
    _updateTime += Time::DeltaTime();
    const auto now = static_cast<float>(TimeUtils::ServerTimeNow());
    if (_checkedOnce && _updateTime + kRefreshSeconds >= now) {
        return;
    }
    _checkedOnce = true;
    _updateTime = now;
    RunPeriodicChecks();
}

void EpisodeView::RunPeriodicChecks() {
    if (HomeTabs::Outdated(_state)) {
        // Only the contents are rebuilt. Configure does not run, so the hints are not decided anew
        // just because the tab's rooms have changed.
        ReloadData();
    }
}

void EpisodeView::Invoke() {
    // Any hint on show stops the back key, whereas the close button gives way only to hints that
    // hold it.
    if (!TutorialActive()) {
        TappedExit(true);
    }
}

void EpisodeView::OnCloseButtonPressed() {
    if (!EpisodeListHints::HoldClose(*this)) {
        TappedExit(true);
    }
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
        menu->Refresh();
    }
}

void EpisodeView::TappedExit(bool showHUD) {
    // The current tab has the last word on leaving, for the close button and the back key alike,
    // and refuses before anything of the home is refreshed.
    if (const HomeTabs::Entry* tab = HomeTabs::Of(_state); tab && tab->holdsList && tab->holdsList()) {
        return;
    }
    RefreshHome(showHUD, true);
    ClearQueuedBundleLoadsIfManaged();
    Cancel(false, false);
}

void EpisodeView::Cancel(bool doAfterDelay, bool alwaysExit) {
    // While the list's movement is disabled, closing is refused unless alwaysExit is set. A tab
    // that does not allow scrolling is exempt, since its movement may stay disabled and the player
    // could then never leave.
    if (ShouldReenableScrolling() && _movementDisabled && !alwaysExit) {
        return;
    }
    if (doAfterDelay) {
        StartCoroutine(HideAfterOneFrame());
    } else {
        HideDialog();
    }
}

Routine EpisodeView::HideAfterOneFrame() {
    co_yield NextFrame();
    HideDialog();
}

void EpisodeView::HideDialog() {
    if (_dialog) {
        DialogUtil::FadeOutAndHide(this);
    }
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
        // The hint of the way back to the career's tab is the list's: at home its shade would hold every button but
        // that tab's. Not learnt, it comes again when the list next opens on the event's tab.
        menu->HideBackToCareerFTUE();
        menu->OnDialogClosed();
        menu->ReturnToHUD();
    }
    ApplicationController::UnloadUnusedAssets();
    // The hold goes before the room is unpaused, as a hold is there to keep the room paused
    // against just such a call.
    ReleasePause();
    CoreRenderer::SetPaused(false);
}

void EpisodeView::ReleasePause() {
    // Both HideDialog and OnDestroy come here. The flag is cleared as it is read, so the hold
    // taken in Present is given back once, and a view that never took one leaves the renderer
    // alone.
    if (std::exchange(_holdsPause, false)) {
        CoreRenderer::HoldPaused(false);
    }
}

DESCRIBE(EpisodeView) {
    OPTIONAL_FIELD(_defaultCellWidth);
    OPTIONAL_FIELD(_defaultCellHeight);
    OPTIONAL_FIELD(_unselectedCellScale);
    OPTIONAL_FIELD(_snapMinVelocity);
    FIELD(_acrossScrollRect);
    FIELD(_downScrollRect);
    OPTIONAL_FIELD(_nonScrollContainer);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_bottomMenu);
    OPTIONAL_FIELD(_vipBackground);
    OPTIONAL_FIELD(_careerOn);
    OPTIONAL_FIELD(_careerOff);
    OPTIONAL_FIELD(_challengeOn);
    OPTIONAL_FIELD(_challengeOff);
    OPTIONAL_FIELD(_diyOn);
    OPTIONAL_FIELD(_diyOff);
    OPTIONAL_FIELD(_tabRow);
    OPTIONAL_FIELD(_scrollbar);
    OPTIONAL_FIELD(_toggleContainer);
    HANDLER(SelectCareer);
    HANDLER(SelectChallenges);
    HANDLER(SelectDIY);
    HANDLER(OnCloseButtonPressed);
    HANDLER(ScrollBarScroll);
}

} // namespace velmora
