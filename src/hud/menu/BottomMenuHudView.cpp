/*
 * Drives the row of tabs at the foot of the home: a career and an events button from the template,
 * and the buttons of contributed feature tabs, placed just before the events one. Awake builds the
 * feature tabs first, since the button list, the lookups by state and the workshop's notes all
 * read _featureTabs. A tap closes what other tabs opened, moves the active mark and then opens its
 * own screen. Tutorials light spotlights, arrows and notes on the tabs, and their state feeds back
 * into which tabs show and take taps. FitDock packs and scales the row, and the dock's bounds are
 * worked out from the scale and offset it leaves.
 */
#include "hud/menu/BottomMenuHudView.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Log.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/episodes/EventRoomTabs.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuScreens.h"
#include "services/assets/PrefabLoader.h"
#include "ui/behaviours/SpotlightShade.h"
#include "ui/dialogs/DialogUnderlay.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

/// A dock packed closer: the gap between its tabs, and its padding at either side.
constexpr float kPackedTabGap = 3;
// FitDock takes the smaller of these values and the layout's own, so a dock that already rests
// tighter than this is not loosened by packing.
constexpr float kPackedDockPadding = 10;
/// The narrowest a tab packs to, before the dock is drawn smaller as a whole: as wide as its selected disc.
constexpr float kNarrowestTab = 100;

// A screen is reached by name through its contribution, and the helpers below read a screen that
// is not found, or a callback that is not set, as false or as nothing to do.
const BottomMenuScreens::Entry* Screen(const char* name) {
    return Contributions<BottomMenuScreens>::Find(name);
}

bool IsOpen(const char* name) {
    const auto* screen = Screen(name);
    return screen && screen->isOpen && screen->isOpen();
}

bool Introducing(const char* name) {
    const auto* screen = Screen(name);
    return screen && screen->introducing && screen->introducing();
}

bool RoomShown(const char* name) {
    const auto* screen = Screen(name);
    return screen && screen->roomShown && screen->roomShown();
}

bool CanShow(const char* name, EpisodeViewState state) {
    const auto* screen = Screen(name);
    return screen && screen->canShow && screen->canShow(state);
}

// Acts only on a screen that reports itself open, so a contribution that sets close without isOpen
// is never closed from here.
void Close(const char* name, bool showHUD) {
    if (const auto* screen = Screen(name); screen && screen->close && IsOpen(name)) {
        screen->close(showHUD);
    }
}

void SelectEpisodeTab(EpisodeViewState state) {
    if (const auto* screen = Screen(BottomMenuScreens::kEpisodes); screen && screen->select) {
        screen->select(state);
    }
}

void SetVisible(const Ref<BottomMenuHudButtonView>& button, bool visible) {
    if (button) {
        button->GetGameObject()->SetActive(visible);
    }
}

} // namespace

// The handler runs before Create returns, and only when the template was made and carries this
// component; otherwise it is not called at all.
void BottomMenuHudView::Create(const Ref<GameObject>& parent, Action<Ref<BottomMenuHudView>> completionHandler) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplate);
    const Ref<BottomMenuHudView> menu = made ? made->GetComponent<BottomMenuHudView>() : nullptr;
    if (menu) {
        completionHandler.InvokeIfSet(menu);
    }
}

Ref<BottomMenuHudView> BottomMenuHudView::AtHome() {
    const Ref<HUDView> hud = HUDView::AtHome();
    return hud ? hud->BottomMenuHUD() : nullptr;
}

// AtHome yields a menu only through a HUD, so the test of menu also stands for a test of hud.
// Hiding asks for no such thing as a HUD on show, which is why HideIfPresented has one condition
// fewer.
void BottomMenuHudView::ShowIfPresented() {
    const Ref<HUDView> hud = HUDView::AtHome();
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome(); menu && hud->IsShowingHUD()) {
        menu->Show();
    }
}

void BottomMenuHudView::HideIfPresented() {
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
        menu->_shouldBeHidden = true;
        menu->RefreshShowHide();
    }
}

void BottomMenuHudView::Awake() {
    // The feature tabs must exist before the next call, which finds the workshop's notes inside
    // the button of the DIY tab.
    AddFeatureTabs();
    FindWorkshopNotes();
    SetVisible(_careerButton, true);
    SetVisible(_eventsButton, CanShow(BottomMenuScreens::kEvents, EpisodeViewState::Career));
    SetCorrectActiveButton();
    RefreshShowHide();
}

// The bar's animator forgets whether it is hidden when the home is put away, as during a level, and would bring the bar
// back on its own as the home returns, ahead of the rest of the HUD and beside buttons that are still to be laid out.
// It is told again, and a hidden bar stands away at once rather than fading out from where it was left.
void BottomMenuHudView::OnEnable() {
    if (!_animator) {
        return;
    }
    _animator->SetBool("Hidden", _shouldBeHidden);
    if (_shouldBeHidden) {
        _animator->Play("Hidden", 0, 1);
    }
}

// Runs each frame, as spotlights and arrows are switched on from many places. Both passes look at
// the present state first, so a frame in which nothing changed raises and moves nothing.
void BottomMenuHudView::LateUpdate() {
    KeepLitTabsOverTheRow();
    KeepUnderShade();
}

void BottomMenuHudView::KeepLitTabsOverTheRow() {
    if (!_tabs) {
        return;
    }
    // A tab's spotlight is drawn after the whole row, so that it dims and holds the tabs after it too, and the tab's
    // arrow after the spotlight, so that neither the shade nor the next tab covers it. An arrow that a note elsewhere
    // shows without a spotlight is drawn after the row: beside its tab it would lie under the next one.
    for (const Ref<BottomMenuHudButtonView>& button : ButtonViews()) {
        const Ref<GameObject> spotlight = button->SpotlightObject();
        const bool lit = spotlight && spotlight->ActiveSelf();
        if (lit && !Canvas::IsRaised(*spotlight)) {
            SpotlightShade::RaiseOver(spotlight->GetTransform(), *_tabs->GetGameObject());
        }
        if (const Ref<GameObject> arrow = button->Arrow(); arrow && arrow->ActiveSelf() && !Canvas::IsRaised(*arrow)) {
            Canvas::Raise(*arrow, lit ? *spotlight : *_tabs->GetGameObject());
        }
    }
}

void BottomMenuHudView::KeepUnderShade() {
    const Ref<Transform> transform = GetTransform();
    const Ref<Transform> hud = transform->Parent();
    // Laid over another screen, the menu is drawn where that screen wants it.
    if (!hud || Canvas::IsRaised(*GetGameObject())) {
        return;
    }
    // A spotlight of the menu's own keeps it on top, where its button takes the tap whatever holds the rest.
    const bool shaded = SpotlightShade::ShowsBeside(hud, transform) && !SpotlightShade::ShowsBeside(transform, nullptr);
    // The kept place doubles as the mark that the menu has been moved, so the index is read once,
    // before the move, and not overwritten by 0 on the next shaded frame. A kept place of 0 still
    // counts, since the optional is tested for holding a value.
    if (shaded && !_placeBeforeShade) {
        _placeBeforeShade = transform->SiblingIndex();
        transform->SetAsFirstSibling();
    } else if (!shaded && _placeBeforeShade) {
        // The exchange empties the kept place, so the next shade records a new one. The HUD may
        // have lost children meanwhile: with a kept place of 5 and four children left, the menu
        // goes to index 3.
        transform->SetSiblingIndex(std::min(*std::exchange(_placeBeforeShade, std::nullopt), hud->ChildCount() - 1));
    }
}

// The dock is found as the parent of the events button, so without that button no feature tab is
// made.
void BottomMenuHudView::AddFeatureTabs() {
    const Ref<GameObject> events = _eventsButton ? Ref<GameObject>(_eventsButton->GetGameObject()) : nullptr;
    const Ref<Transform> dock = events ? events->GetTransform()->Parent() : nullptr;
    if (!dock) {
        return;
    }
    for (const auto& tab : Contributions<HomeTabs>::All()) {
        // A tab of the menu's own lists its rooms without a button of the feature's.
        if (!tab.entry.templatePath) {
            continue;
        }
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(dock->GetGameObject(), tab.entry.templatePath);
        const Ref<BottomMenuHudButtonView> button = made ? made->GetComponent<BottomMenuHudButtonView>() : nullptr;
        if (!button) {
            Log::Error("BottomMenuHudView: no template for the tab of {0}", tab.name);
            continue;
        }
        // Named as the template names the tab, as the template's own tabs are.
        NameAsInTemplate(*made);
        // Taking the events button's index pushes that button one further on, which keeps the tabs
        // in the order of their contributions. With career at 0 and events at 1, the first tab
        // takes 1 and events moves to 2, then the second tab takes 2 and events moves to 3.
        made->GetTransform()->SetSiblingIndex(events->GetTransform()->SiblingIndex());
        if (const Ref<Button> press = made->GetComponent<Button>()) {
            // Read before the entry is added below, so it is the position the tab is about to get.
            // The listener keeps this index rather than a reference, because the vector may move
            // its elements as it grows; it holds as long as entries are neither removed nor
            // reordered.
            const size_t index = _featureTabs.size();
            press->onClick.AddListener(Bind(this, [this, index] { OnFeatureTabTapped(index); }));
        }
        // This is a pointer to the contribution's own entry, not a copy, so the entries must stay
        // in place for as long as the menu lives. CloseOthers also compares tabs by this pointer.
        _featureTabs.emplace_back(&tab.entry, button);
    }
}

// The names must match the objects in the workshop tab's template. Without a workshop tab the four
// references stay unset, and the methods that light, hide or ask about them skip unset ones.
void BottomMenuHudView::FindWorkshopNotes() {
    const Ref<BottomMenuHudButtonView> workshop = ListTabButton(EpisodeViewState::DIY);
    if (!workshop) {
        return;
    }
    const Ref<GameObject> tab = workshop->GetGameObject();
    _diySeasonPassSpotlight = FindRecursively(tab, "SeasonPassSpotlight");
    _diySeasonPassSpotlightCanvas = FindRecursively(tab, "SeasonPassNote");
    _postDIYSeasonPassSpotlight = FindRecursively(tab, "PostWorkshopSpotlight");
    _postDIYSeasonPassSpotlightCanvas = FindRecursively(tab, "PostWorkshopNote");
}

// Leaves out unset buttons, so callers use the entries without a null test. Tabs that are switched
// off are still included, and callers that care test ActiveSelf themselves.
std::vector<Ref<BottomMenuHudButtonView>> BottomMenuHudView::ButtonViews() const {
    std::vector<Ref<BottomMenuHudButtonView>> buttons;
    if (_careerButton) {
        buttons.push_back(_careerButton);
    }
    for (const auto& [tab, button] : _featureTabs) {
        if (button) {
            buttons.push_back(button);
        }
    }
    if (_eventsButton) {
        buttons.push_back(_eventsButton);
    }
    return buttons;
}

void BottomMenuHudView::Show() {
    _shouldBeHidden = false;
    RefreshShowHide();
    // The menu may have been enabled while it was hidden, which left its buttons off.
    RefreshEnabled();
    SetCorrectActiveButton();
}

void BottomMenuHudView::Hide() {
    _shouldBeHidden = true;
    RefreshShowHide();
}

// Unlike Show, this turns taps on whatever Enabled last set, and leaves the active mark where it
// is, so a tab marked by ShowListTab keeps its mark.
void BottomMenuHudView::ShowDuringEpisodeView() {
    _shouldBeHidden = false;
    RefreshShowHide();
    _shouldBeEnabled = true;
    RefreshEnabled();
}

// While the menu is raised, KeepUnderShade leaves its place among the HUD's children alone;
// ReturnToHUD lowers it and so gives that control back.
void BottomMenuHudView::RaiseOver(GameObject& screen) {
    Canvas::Raise(*GetGameObject(), screen);
}

void BottomMenuHudView::ReturnToHUD() {
    Canvas::Lower(*GetGameObject());
}

// Measured from the lower edge of the menu's rect, with the scale and shift FitDock left. A dock
// 160 high drawn at a scale of 0.8 has its top 128 above that edge.
Vec3 BottomMenuHudView::DockTop() const {
    const RectTransform& rect = RectTransform::Of(*this);
    return rect.TransformPoint(
        Vec3(rect.GetRect().Center().x + _dockOffset, rect.GetRect().y + _dockHeight * _dockScale, 0));
}

Rect BottomMenuHudView::DockBoundsIn(const Ref<Transform>& space) const {
    // Empty as soon as hiding is asked for, even while the animator is still taking the bar away,
    // so whoever lays out around the dock can use its room at once.
    if (!GetGameObject()->ActiveInHierarchy() || _shouldBeHidden) {
        return {};
    }
    const Rect menu = LaidOutBoundsIn(&RectTransform::Of(*this), space);
    const float width = DockWidth();
    return {menu.Center().x + _dockOffset - width / 2, menu.y, width, _dockHeight * _dockScale};
}

// The rect's width is the laid-out one, before the row's local scale, so the scale is applied
// here. Without a row of tabs the whole width of the menu stands in.
float BottomMenuHudView::DockWidth() const {
    const RectTransform* tabs = TabsRect();
    return tabs ? tabs->GetRect().width * _dockScale : RectTransform::Of(*this).GetRect().width;
}

RectTransform* BottomMenuHudView::TabsRect() const {
    return _tabs ? &RectTransform::Of(*_tabs) : nullptr;
}

// Records the template's spacing once, before FitDock first changes it. If it were read again
// later, a packed row would pass for the resting one and the dock could not widen again when room
// returns.
void BottomMenuHudView::KeepRestSpacing() {
    if (_restSpacing || !_tabs) {
        return;
    }
    const Ref<BottomMenuHudButtonView> any = _careerButton ? _careerButton : _eventsButton;
    const float tabWidth = any ? RectTransform::Of(*any).GetRect().width : kNarrowestTab;
    _restSpacing.emplace(tabWidth, _tabs->Spacing(), _tabs->Padding());
}

// Fits the shown tabs between left and right in three steps: the resting spacing if it fits, then
// a packed gap, padding and tab width, then a smaller scale for the whole row. Say five tabs rest
// at 140 with gaps of 10 and 20 of padding a side, which spans 780. In 700 they pack to 133.6 each
// at full scale; in 420 they stop at 100, span 532 and are drawn at about 0.79.
void BottomMenuHudView::FitDock(float left, float right) {
    RectTransform* tabs = TabsRect();
    if (!tabs) {
        return;
    }
    KeepRestSpacing();
    const auto [restWidth, restGap, restPadding] = *_restSpacing;
    const std::vector<Ref<BottomMenuHudButtonView>> buttons = ButtonViews();
    const auto shown =
        std::ranges::count_if(buttons, [](const auto& tab) { return tab->GetGameObject()->ActiveSelf(); });
    // Counts only tabs that are switched on, so the fit has to be made again after tabs appear or
    // go. At least one is assumed, which keeps the division by count below defined for an empty
    // row.
    const float count = static_cast<float>(std::max<std::ptrdiff_t>(shown, 1));
    const auto span = [count](float tab, float gap, float sides) { return sides + count * tab + (count - 1) * gap; };
    // Keeps the width, and with it the scale, above zero even where right does not lie beyond
    // left.
    const float width = std::max(right - left, 1.0f);
    float tab = restWidth;
    float gap = restGap;
    Edges padding = restPadding;
    if (span(restWidth, restGap, restPadding.Total(kHorizontal)) > width) {
        gap = std::min(restGap, kPackedTabGap);
        padding.left = std::min(restPadding.left, kPackedDockPadding);
        padding.right = std::min(restPadding.right, kPackedDockPadding);
        const float room = width - padding.Total(kHorizontal) - (count - 1) * gap;
        // The lower bound gives way to a resting width under kNarrowestTab, because std::clamp
        // needs its lower bound not to exceed its upper one.
        tab = std::clamp(room / count, std::min(kNarrowestTab, restWidth), restWidth);
    }
    for (const Ref<BottomMenuHudButtonView>& button : buttons) {
        RectTransform::Of(*button).SetWidth(tab);
    }
    _tabs->SetSpacing(gap);
    _tabs->SetPadding(padding);
    const float drawn = span(tab, gap, padding.Total(kHorizontal));
    _dockScale = std::min(1.0f, width / drawn);
    const float half = drawn * _dockScale / 2;
    // An offset of 0 is the dock's resting place, and it is shifted only as far as the bounds
    // force it. With left at -300, right at 500 and a dock 700 wide, the offset may run from 50 to
    // 150, so it becomes 50. The inner max keeps the bounds in order should rounding make the dock
    // a shade wider than its room.
    _dockOffset = std::clamp(0.0f, left + half, std::max(left + half, right - half));
    tabs->SetLocalScale(Vec3(_dockScale, _dockScale, 1));
    tabs->SetX(_dockOffset);
    // Lays the row out now rather than later in the frame, so that bounds measured straight after
    // the fit already show the new widths.
    Layout::ForceRebuild(*tabs);
}

void BottomMenuHudView::KeepArrowsClearOf(const Rect& area) {
    using Side = BottomMenuHudButtonView::ArrowSide;
    const Rect screen = RectUtility::ScreenBounds(RectTransform::Of(*this));
    const std::vector<Ref<BottomMenuHudButtonView>> buttons = ButtonViews();
    const auto boundsOf = [](const GameObject& object) {
        return RectUtility::ScreenBounds(*Ref<Transform>(object.GetTransform()).As<RectTransform>());
    };
    // Beside its tab an arrow must stay on the screen and off the tabs next to it, or it reads as pointing at them.
    const auto clearBeside = [&](const Ref<BottomMenuHudButtonView>& button) {
        // The arrow is measured where it stands now, so it has to be moved before this is asked.
        // An intersection equal to the arrow itself means that no part of it is off the screen.
        const Rect arrow = boundsOf(*button->Arrow());
        return arrow.Intersection(screen) == arrow &&
               std::ranges::none_of(buttons, [&](const Ref<BottomMenuHudButtonView>& other) {
                   return other != button && other->GetGameObject()->ActiveInHierarchy() &&
                          boundsOf(*other->GetGameObject()).Overlaps(arrow);
               });
    };
    for (const Ref<BottomMenuHudButtonView>& button : buttons) {
        // Each arrow starts from above its tab again, so one that was put aside for an earlier
        // area returns when that area is gone or no longer in its way.
        button->PointArrowFrom(Side::Above);
        if (area.width <= 0 || !boundsOf(*button->Arrow()).Overlaps(area)) {
            continue;
        }
        // With a tab on either side, the arrow stays above its own tab, over the play button's end.
        const bool placed = std::ranges::any_of(std::array{Side::Right, Side::Left}, [&](Side side) {
            // Each try really moves the arrow, and any_of stops at the first clear side, which
            // leaves the arrow there. The right is tried before the left.
            button->PointArrowFrom(side);
            return clearBeside(button);
        });
        // After two failed tries the arrow is still on the left, so it has to be put back.
        if (!placed) {
            button->PointArrowFrom(Side::Above);
        }
    }
}

void BottomMenuHudView::Enabled(bool enabled) {
    _shouldBeEnabled = enabled;
    RefreshEnabled();
}

void BottomMenuHudView::RefreshShowHide() {
    if (_animator) {
        _animator->SetBool("Hidden", _shouldBeHidden);
    }
    // A hidden menu is not refreshed, so its tabs and badges stay as they were until it is shown
    // again.
    if (!_shouldBeHidden) {
        Refresh();
    }
}

// The order matters: the whole menu is switched first, and the tabs that tutorials point at are
// given their taps back last, or the first step would take them away. When the menu is tappable,
// the arrow of an unlit tab is left as it is, so one that Refresh has just shown survives.
void BottomMenuHudView::RefreshEnabled() {
    const bool tappable = IsTappable();
    SetButtonsEnabled(GetGameObject(), tappable);
    for (const Ref<BottomMenuHudButtonView>& button : ButtonViews()) {
        // A lit tab is the one way on from under its shade, and the HUD gives its buttons back only where no
        // introduction holds them: the tab keeps its tap and its arrow while the rest of the menu is off.
        if (!_shouldBeHidden && button->SpotlightShown()) {
            button->SetArrowShown(true);
        } else if (!tappable) {
            button->SetArrowShown(false);
        }
    }
    KeepEventsButtonTappable();
}

// The notes are asked with ActiveSelf, so they count even while the menu around them is switched
// off.
bool BottomMenuHudView::PointsAtEvents() const {
    return EventsTabTutorialActive() ||
           std::ranges::any_of(EventsFTUEs(), [](const auto& ftue) { return ftue->ActiveSelf(); });
}

// Only turns buttons on, never off, so it can be called after any change. It reads which
// spotlights and notes are lit, and so belongs after they are set.
void BottomMenuHudView::KeepEventsButtonTappable() {
    if (_eventsButton && PointsAtEvents()) {
        _eventsButton->EnableButtons();
    }
    // So are the challenges and the workshop's tabs while their tutorials point at them, which the player can only
    // leave by the tab.
    if (const Ref<BottomMenuHudButtonView> challenges = ListTabButton(EpisodeViewState::Challenges);
        challenges && LTETutorialActive()) {
        challenges->EnableButtons();
    }
    if (const Ref<BottomMenuHudButtonView> workshop = ListTabButton(EpisodeViewState::DIY);
        workshop && (DIYTutorialActive() || PostDIYSeasonPassActive())) {
        workshop->EnableButtons();
    }
}

void BottomMenuHudView::Refresh() {
    // At level 1 the whole menu is switched off, and neither tabs nor badges are worked out. A
    // later refresh at another level switches it on again.
    if (PlayerLevel() == 1) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    for (const auto& [tab, button] : _featureTabs) {
        // A tab's own shows callback replaces the question to the episodes screen rather than
        // adding to it.
        SetVisible(button, tab->shows ? tab->shows() : CanShow(BottomMenuScreens::kEpisodes, tab->state));
        if (button && tab->badge) {
            button->SetBadgeText(tab->badge());
        }
        if (button && tab->arrowDue && tab->arrowDue()) {
            button->SetArrowShown(true);
            StartCoroutine(HideArrowAfterDelay(button));
        }
    }
    const bool events = CanShow(BottomMenuScreens::kEvents, EpisodeViewState::Career);
    // While the events are being introduced or pointed at, the button shows even if its screen
    // cannot yet, since a tutorial needs a tab to point at.
    SetVisible(_eventsButton, events || Introducing(BottomMenuScreens::kEvents) || PointsAtEvents());
    if (events && _eventsButton) {
        // CanShow is true only when the screen was found, so the pointer is not tested again here.
        const auto* screen = Screen(BottomMenuScreens::kEvents);
        _eventsButton->SetBadgeText(screen->badge ? screen->badge() : "");
    }
    KeepEventsButtonTappable();
}

// The button is taken by value because the coroutine outlives the loop that starts it. It is
// tested again after the wait: if a spotlight was lit meanwhile, the arrow belongs to that and
// stays.
Routine BottomMenuHudView::HideArrowAfterDelay(Ref<BottomMenuHudButtonView> button) {
    co_yield WaitForSeconds(kArrowDismissDelay);
    if (button && !button->SpotlightShown()) {
        button->SetArrowShown(false);
    }
}

void BottomMenuHudView::ToggleActive(const Ref<BottomMenuHudButtonView>& active) {
    for (const Ref<BottomMenuHudButtonView>& button : ButtonViews()) {
        BottomMenuHudButtonView::ToggleActive(button, active);
    }
}

Ref<BottomMenuHudButtonView> BottomMenuHudView::CurrentFeatureTab() const {
    // A screen that a tab opened over the home covers the room under it, whichever feature's room that is.
    for (const bool screens : {true, false}) {
        for (const auto& [tab, button] : _featureTabs) {
            if ((tab->close != nullptr) == screens && tab->current && tab->current()) {
                return button;
            }
        }
    }
    return nullptr;
}

// The order of precedence is the open episode list's tab, then a feature tab that reports itself
// current, then events, then career. If the list's tab has no button here, the choice falls
// through to the others.
void BottomMenuHudView::SetCorrectActiveButton() {
    if (_listTab && IsOpen(BottomMenuScreens::kEpisodes)) {
        if (const Ref<BottomMenuHudButtonView> shown = ListTabButton(*_listTab)) {
            ToggleActive(shown);
            return;
        }
    }
    if (const Ref<BottomMenuHudButtonView> current = CurrentFeatureTab()) {
        ToggleActive(current);
    } else if (_eventsButtonActive || RoomShown(BottomMenuScreens::kEvents)) {
        ToggleActive(_eventsButton);
    } else {
        ToggleActive(_careerButton);
    }
}

// Career is answered first, so a feature tab whose state is Career, meaning that it has no rooms,
// cannot be found this way. The result may be null.
Ref<BottomMenuHudButtonView> BottomMenuHudView::ListTabButton(EpisodeViewState state) const {
    if (state == EpisodeViewState::Career) {
        return _careerButton;
    }
    for (const auto& [tab, button] : _featureTabs) {
        if (tab->state == state) {
            return button;
        }
    }
    return nullptr;
}

void BottomMenuHudView::ShowListTab(EpisodeViewState state) {
    // Kept even when no button matches, and used by SetCorrectActiveButton for as long as the list
    // is open; OnDialogClosed clears it.
    _listTab = state;
    if (const Ref<BottomMenuHudButtonView> shown = ListTabButton(state)) {
        ToggleActive(shown);
    }
}

void BottomMenuHudView::OnDialogClosed() {
    _listTab.reset();
    HomePopups::ScreenClosed();
    // The tap that opened the screen put the room's icons away with the other tabs' screens.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().RefreshCellsOnceUncovered();
    }
    // The mark returns to the room that the closed screen uncovered, so _eventsButtonActive has no
    // say here, unlike in SetCorrectActiveButton.
    if (const Ref<BottomMenuHudButtonView> current = CurrentFeatureTab()) {
        ToggleActive(current);
    } else if (RoomShown(BottomMenuScreens::kEvents)) {
        ToggleActive(_eventsButton);
    } else {
        ToggleActive(_careerButton);
    }
}

// With no tapped tab, every feature tab that can close is closed. The episode list is left to the
// callers, since some taps only switch its tab and others shut it.
void BottomMenuHudView::CloseOthers(bool keepEvents, const HomeTabs::Entry* tapped) {
    const Ref<HomeController> home = HomeController::Instance();
    // The drag dialog goes first, with a refresh of the home, so that what opens next finds the room as it stands.
    if (home && !(tapped && tapped->keepsDragDialog)) {
        home->DecurseViews().DeactivateDecurseView(true);
    }
    for (const auto& [tab, button] : _featureTabs) {
        if (tab != tapped && tab->close) {
            tab->close();
        }
    }
    if (!keepEvents) {
        Close(BottomMenuScreens::kEvents, false);
        _eventsButtonActive = false;
    }
    // After the screens that closed, which would give the room its icons back, since the tapped tab covers the room.
    if (home) {
        home->RoomCells().HideAllCTA();
    }
}

void BottomMenuHudView::OnCareerTapped() {
    CloseOthers(false);
    ToggleActive(_careerButton);
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<HomeController> home = HomeController::Instance();
    // Asked after CloseOthers, so that screens which other tabs had opened over the home have been
    // told to close and a feature's room is what remains to be found. Outside such a room the
    // episode view opens on career; inside one the tap goes to the HUD's career button.
    const bool inEventRoom = CurrentFeatureTab() != nullptr;
    if (IsOpen(BottomMenuScreens::kEpisodes)) {
        SelectEpisodeTab(EpisodeViewState::Career);
    } else if (!inEventRoom && hud) {
        DialogUnderlay::HideImmediately();
        hud->Buttons().ShowEpisodeView(0, EpisodeViewState::Career, false);
    } else if (hud) {
        hud->Buttons().OnCareerButtonPressed(true);
    }
}

// True means that a tab with a button was found and its tap was passed on, not that anything
// opened: the tab may still refuse. The first tab with the state is taken.
bool BottomMenuHudView::TapFeatureTab(EpisodeViewState state) {
    const auto tab = std::ranges::find_if(_featureTabs, [&](const auto& made) { return made.first->state == state; });
    if (tab == _featureTabs.end() || !tab->second) {
        return false;
    }
    OnFeatureTabTapped(static_cast<size_t>(tab - _featureTabs.begin()));
    return true;
}

// Goes the same way for a real tap and for TapFeatureTab. Lights go out first, then the tab may
// refuse, then other screens close, and only then does its own content open.
void BottomMenuHudView::OnFeatureTabTapped(size_t index) {
    const auto& [tab, button] = _featureTabs.at(index);
    if (button && button->SpotlightShown()) {
        button->SetSpotlightShown(false);
        button->SetArrowShown(false);
        if (tab->spotlightTapped) {
            tab->spotlightTapped();
        }
    }
    // The notes of the pass's furniture on the workshop's tab lead to it as its spotlight does; the tab hears of them
    // before they go out, so that it can tell them apart.
    if (tab->state == EpisodeViewState::DIY && (DIYSeasonPassActive() || PostDIYSeasonPassActive())) {
        if (tab->spotlightTapped) {
            tab->spotlightTapped();
        }
        HideDIYFTUE();
    }
    // A tab with neither rooms nor a tap of its own has nothing to open.
    if ((tab->state == EpisodeViewState::Career && !tab->tapped) || (tab->refuses && tab->refuses())) {
        // A refused tap has already put out the spotlight and notes above, but the other tabs'
        // screens and the active mark stay untouched.
        return;
    }
    CloseOthers(false, tab);
    ToggleActive(button);
    // With the list open, a tab that has rooms in it only switches the list, and its own tapped
    // callback is not run. With the list closed, the same tab goes through tapped instead.
    const bool lists = tab->state != EpisodeViewState::Career && CanShow(BottomMenuScreens::kEpisodes, tab->state);
    if (IsOpen(BottomMenuScreens::kEpisodes) && lists) {
        SelectEpisodeTab(tab->state);
    } else if (tab->tapped && HUDView::AtHome()) {
        // A screen of the feature's own takes the list's place.
        Close(BottomMenuScreens::kEpisodes, true);
        DialogUnderlay::HideImmediately();
        tab->tapped();
    }
}

void BottomMenuHudView::OnEventsTabTapped() {
    // Set again only after CloseOthers has cleared the flag, so repeated taps on the open events
    // tab do nothing.
    if (_eventsButtonActive) {
        return;
    }
    const auto* events = Screen(BottomMenuScreens::kEvents);
    // Tested before anything is closed, so a tap with nothing to open leaves the home as it was.
    // The open callback must be set even on a screen that is opened through openOnEvent.
    if (!events || !events->open) {
        return;
    }
    CloseOthers(true);
    Close(BottomMenuScreens::kEpisodes, true);
    HideEventsTabFTUE();
    // Puts out the workshop's notes as well as those of the events, since the events screen takes
    // the place of either.
    for (const Ref<GameObject>& ftue : FTUEs()) {
        ftue->SetActive(false);
    }
    ToggleActive(_eventsButton);
    _eventsButtonActive = true;
    // The event a tutorial pointed at is used up by this tap, so a later one opens the screen
    // without a focus.
    const Ptr<IEventsTabEvent> focus = std::exchange(_eventsTabEvent, nullptr);
    if (events->openOnEvent) {
        events->openOnEvent(focus);
    } else {
        events->open(0, EpisodeViewState::Career, false);
    }
}

std::vector<Ref<GameObject>> BottomMenuHudView::FTUEs() const {
    std::vector<Ref<GameObject>> ftues;
    for (const Ref<GameObject>& ftue : {_diySeasonPassSpotlight, _diySeasonPassSpotlightCanvas,
                                        _postDIYSeasonPassSpotlight, _postDIYSeasonPassSpotlightCanvas}) {
        if (ftue) {
            ftues.push_back(ftue);
        }
    }
    std::ranges::copy(EventsFTUEs(), std::back_inserter(ftues));
    return ftues;
}

// Kept apart from FTUEs because PointsAtEvents holds the events button visible and tappable for
// these notes alone, not for the workshop's.
std::vector<Ref<GameObject>> BottomMenuHudView::EventsFTUEs() const {
    std::vector<Ref<GameObject>> ftues;
    for (const Ref<GameObject>& ftue : {_streakChestFTUE, _streakChestFTUECanvas, _boostStreakFTUE,
                                        _boostStreakFTUECanvas, _leaderboardFTUE, _leaderboardFTUECanvas}) {
        if (ftue) {
            ftues.push_back(ftue);
        }
    }
    return ftues;
}

void BottomMenuHudView::ShowEventFTUE(const Ref<GameObject>& spotlight, const Ref<GameObject>& canvas,
                                      const Ptr<IEventsTabEvent>& event) {
    // Waits for the next tap on the events tab; a later note replaces it, so one event at most is
    // in focus.
    _eventsTabEvent = event;
    // The event has just moved into the tab, which may not have shown its button yet.
    SetVisible(_eventsButton, true);
    SetActiveIfNotNull(spotlight, true);
    SetActiveIfNotNull(canvas, true);
    // Comes last because it finds out from the lit note that the button is being pointed at.
    KeepEventsButtonTappable();
}

void BottomMenuHudView::ShowStreakChestFTUE(const Ptr<IEventsTabEvent>& event) {
    ShowEventFTUE(_streakChestFTUE, _streakChestFTUECanvas, event);
}

void BottomMenuHudView::ShowBoostStreakFTUE(const Ptr<IEventsTabEvent>& event) {
    ShowEventFTUE(_boostStreakFTUE, _boostStreakFTUECanvas, event);
}

void BottomMenuHudView::ShowLeaderboardFTUE(const Ptr<IEventsTabEvent>& event) {
    ShowEventFTUE(_leaderboardFTUE, _leaderboardFTUECanvas, event);
}

void BottomMenuHudView::ShowEventsTabFTUE() {
    if (!_eventsButton) {
        return;
    }
    SetVisible(_eventsButton, true);
    _eventsButton->SetSpotlightShown(true);
    _eventsButton->SetArrowShown(true);
    KeepEventsButtonTappable();
}

void BottomMenuHudView::HideEventsTabFTUE() {
    if (_eventsButton) {
        _eventsButton->SetSpotlightShown(false);
        _eventsButton->SetArrowShown(false);
    }
}

bool BottomMenuHudView::EventsTabTutorialActive() const {
    return _eventsButton && _eventsButton->SpotlightShown();
}

void BottomMenuHudView::ShowBackToCareerFTUE() {
    if (_careerButton) {
        _careerButton->SetSpotlightShown(true);
        _careerButton->SetArrowShown(true);
    }
}

void BottomMenuHudView::HideBackToCareerFTUE() {
    // The arrow goes only together with a lit spotlight, so one shown for another reason is left
    // alone.
    if (_careerButton && _careerButton->SpotlightShown()) {
        _careerButton->SetSpotlightShown(false);
        _careerButton->SetArrowShown(false);
    }
}

// Switches a spotlight within a tab on or off, and lends it to the whole dock while lit. A
// spotlight that is unset is passed over, so callers need not test.
void BottomMenuHudView::LightTab(const Ref<GameObject>& spotlight, bool lit) {
    if (!spotlight) {
        return;
    }
    RectTransform* tabs = TabsRect();
    auto* rect = dynamic_cast<RectTransform*>(spotlight->GetTransform());
    if (!lit) {
        if (Canvas::IsRaised(*spotlight)) {
            Canvas::Lower(*spotlight);
            // Undoes the fixed size given while lit: anchors at opposite corners with no size
            // delta make the spotlight fill its tab again, whatever width FitDock gives the tab
            // later.
            if (rect) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
                rect->SetAnchoredPosition({0, 0});
            }
        }
        spotlight->SetActive(false);
        return;
    }
    spotlight->SetActive(true);
    // Over the whole dock, so that the tabs after the lit one are shaded too: it keeps the tab's size and place there.
    if (tabs && rect && !Canvas::IsRaised(*spotlight)) {
        // The spotlight was switched on just now, so its layout has to be brought up to date
        // before its size is read.
        Canvas::ForceUpdateCanvases();
        const Vec2 size{rect->GetRect().width, rect->GetRect().height};
        // With both anchors at one point, the size delta is the size itself, so a spotlight
        // measured at 140 by 160 stays so. With stretched anchors the same numbers would be added
        // to the parent's size.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        Canvas::Raise(*spotlight, *tabs->GetGameObject());
    }
}

void BottomMenuHudView::ShowLTEFTUE() {
    const Ref<BottomMenuHudButtonView> challenges = ListTabButton(EpisodeViewState::Challenges);
    if (!challenges) {
        return;
    }
    SetVisible(challenges, true);
    // No arrow is set here; RefreshEnabled shows the arrow of a tab whose spotlight is lit.
    LightTab(challenges->SpotlightObject(), true);
    KeepEventsButtonTappable();
}

void BottomMenuHudView::HideLTEFTUE() {
    if (const Ref<BottomMenuHudButtonView> challenges = ListTabButton(EpisodeViewState::Challenges)) {
        LightTab(challenges->SpotlightObject(), false);
    }
}

bool BottomMenuHudView::LTETutorialActive() const {
    const Ref<BottomMenuHudButtonView> challenges = ListTabButton(EpisodeViewState::Challenges);
    return challenges && challenges->SpotlightShown();
}

void BottomMenuHudView::ShowDIYFTUE(bool seasonPassCollect) {
    const Ref<BottomMenuHudButtonView> workshop = ListTabButton(EpisodeViewState::DIY);
    if (!workshop) {
        return;
    }
    SetVisible(workshop, true);
    const bool introduced = HasCompletedTutorial(Tutorials::FirstDIY);
    // Three lights are possible. Without rewarded furniture, or when it is being collected before
    // the FirstDIY tutorial is done, the tab's plain spotlight is lit. With furniture and the
    // tutorial done it is the PostWorkshop pair, and with furniture, no tutorial yet and no
    // collecting, the SeasonPass pair.
    if (!EventRoomTabs::OwnsRewardedFurniture() || (!introduced && seasonPassCollect)) {
        LightTab(workshop->SpotlightObject(), true);
    } else if (introduced) {
        LightTab(_postDIYSeasonPassSpotlight, true);
        SetActiveIfNotNull(_postDIYSeasonPassSpotlightCanvas, true);
    } else {
        LightTab(_diySeasonPassSpotlight, true);
        SetActiveIfNotNull(_diySeasonPassSpotlightCanvas, true);
    }
    KeepEventsButtonTappable();
}

// Puts out all three lights without asking which one was lit. OnFeatureTabTapped therefore calls
// it only after the tab has had its chance to look at them.
void BottomMenuHudView::HideDIYFTUE() {
    LightTab(_diySeasonPassSpotlight, false);
    LightTab(_postDIYSeasonPassSpotlight, false);
    SetActiveIfNotNull(_diySeasonPassSpotlightCanvas, false);
    SetActiveIfNotNull(_postDIYSeasonPassSpotlightCanvas, false);
    if (const Ref<BottomMenuHudButtonView> workshop = ListTabButton(EpisodeViewState::DIY)) {
        LightTab(workshop->SpotlightObject(), false);
    }
}

bool BottomMenuHudView::DIYSeasonPassActive() const {
    return _diySeasonPassSpotlight && _diySeasonPassSpotlight->ActiveSelf();
}

bool BottomMenuHudView::PostDIYSeasonPassActive() const {
    return _postDIYSeasonPassSpotlight && _postDIYSeasonPassSpotlight->ActiveSelf();
}

// Does not cover the PostWorkshop note, so KeepEventsButtonTappable asks for that one separately.
bool BottomMenuHudView::DIYTutorialActive() const {
    const Ref<BottomMenuHudButtonView> workshop = ListTabButton(EpisodeViewState::DIY);
    return (workshop && workshop->SpotlightShown()) || DIYSeasonPassActive();
}

// Lights every tab that has this state, while SetFeatureTabActive stops at the first, since only
// one tab can hold the active mark.
void BottomMenuHudView::ShowFeatureTabFTUE(EpisodeViewState state) {
    for (const auto& [tab, button] : _featureTabs) {
        if (tab->state == state && button) {
            SetVisible(button, true);
            button->SetSpotlightShown(true);
            button->SetArrowShown(true);
        }
    }
}

void BottomMenuHudView::HideFeatureTabFTUE(EpisodeViewState state) {
    for (const auto& [tab, button] : _featureTabs) {
        if (tab->state == state && button && button->SpotlightShown()) {
            button->SetSpotlightShown(false);
            button->SetArrowShown(false);
        }
    }
}

void BottomMenuHudView::SetFeatureTabActive(EpisodeViewState state) {
    for (const auto& [tab, button] : _featureTabs) {
        if (tab->state == state && button) {
            ToggleActive(button);
            return;
        }
    }
}

bool BottomMenuHudView::FeatureTabTutorialActive(EpisodeViewState state) const {
    return std::ranges::any_of(_featureTabs, [state](const auto& pair) {
        return pair.first->state == state && pair.second && pair.second->SpotlightShown();
    });
}

bool BottomMenuHudView::BackToCareerTutorialActive() const {
    return _careerButton && _careerButton->SpotlightShown();
}

// Covers the notes as well as the spotlights of all tabs, career included. An arrow without a
// spotlight does not count.
bool BottomMenuHudView::TutorialActive() const {
    return PointsAtEvents() || std::ranges::any_of(FTUEs(), [](const auto& ftue) { return ftue->ActiveSelf(); }) ||
           std::ranges::any_of(ButtonViews(), [](const auto& button) { return button->SpotlightShown(); });
}

// Gives the object's name, which for feature tabs is the one NameAsInTemplate set, or an empty
// string when no visible tab is on.
std::string BottomMenuHudView::SelectedTab() const {
    for (const Ref<BottomMenuHudButtonView>& button : ButtonViews()) {
        if (button->GetGameObject()->ActiveSelf() && button->IsOn()) {
            return button->GetGameObject()->Name();
        }
    }
    return "";
}

std::vector<std::string> BottomMenuHudView::VisibleTabs() const {
    std::vector<std::string> tabs;
    for (const Ref<BottomMenuHudButtonView>& button : ButtonViews()) {
        if (button->GetGameObject()->ActiveSelf()) {
            const std::string badge = button->BadgeText();
            // A tab named Shop gives "Shop" without a badge and "Shop:3" with the badge text 3.
            tabs.push_back(button->GetGameObject()->Name() + (badge.empty() ? "" : ":" + badge));
        }
    }
    return tabs;
}

// The template's fields may be absent, which is why the methods above test them. The two handlers
// serve the template's own buttons; feature tabs get their listeners in AddFeatureTabs.
DESCRIBE(BottomMenuHudView) {
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_careerButton);
    OPTIONAL_FIELD(_eventsButton);
    OPTIONAL_FIELD(_dockHeight);
    OPTIONAL_FIELD(_tabs);
    OPTIONAL_FIELD(_streakChestFTUE);
    OPTIONAL_FIELD(_streakChestFTUECanvas);
    OPTIONAL_FIELD(_boostStreakFTUE);
    OPTIONAL_FIELD(_boostStreakFTUECanvas);
    OPTIONAL_FIELD(_leaderboardFTUE);
    OPTIONAL_FIELD(_leaderboardFTUECanvas);
    HANDLER(OnCareerTapped);
    HANDLER(OnEventsTabTapped);
}

} // namespace velmora
