/*
 * Runs one card of the episode list, set up as locked, finished or a playable chapter. For a
 * chapter, Animation picks the first episode to show and, after a finished room, plays its
 * completion and the way to the next one. Choosing an episode goes through SelectEpisode to
 * RefreshChapter, which redraws the texts, button and title and refreshes the pooled cells; these
 * in turn set the thumbnail and leave the callbacks that Animation calls. VIPManager's pending
 * completion is the shared state that keeps the button and the cells' taps off until the sequence
 * clears it.
 */
#include "vip/episodes/VIPChapterCellView.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/maths/ColorUtils.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/Button.h"
#include "home/rooms/RoomQueries.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "services/assets/PrefabLoader.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/episodes/VIPCellView.h"

namespace velmora {

namespace {

constexpr char kLockedTrigger[] = "Locked";
constexpr char kUnlockedTrigger[] = "Unlocked";
constexpr char kUnlockingTrigger[] = "Unlocking";
constexpr char kCompletingTrigger[] = "Completing";
constexpr char kCompletedTrigger[] = "Completed";
constexpr char kTooltipPath[] = "features/VIP/VIPCurrencyInfoTooltip";
/// What a text far from the viewport shows, so that it keeps its line.
constexpr std::string_view kBlank = " ";

// A label that is missing is skipped, and one that already shows the text is not set again, so
// refreshes can be repeated freely.
void SetShownText(const Ref<FontController>& label, std::string_view text) {
    if (label && label->GetText() != text) {
        label->SetText(text);
    }
}

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

/// The episode's own colour over its picture; white when it has none, or one that cannot be read.
Color OverlayColor(const std::string& hex) {
    // An empty or blank value is an episode without a colour, which is not an error, so it returns
    // before the parser could throw and log one.
    if (hex.find_first_not_of(" \t") == std::string::npos) {
        return Color::White();
    }
    try {
        return ColorUtils::HexStringToColor(hex);
    } catch (const std::invalid_argument&) {
        Log::Error("VIP episode colour is not hex: " + hex);
        return Color::White();
    }
}

/// An open episode is played; the active one is opened with the tickets that it costs.
bool CanEnter(const VIPEpisodeMessage& episode) {
    return VIPMessageExtensions::IsUnlocked(episode) || VIPMessageExtensions::CanUnlock(episode);
}

} // namespace

// Null when the manager has no such chapter; PoolCount then counts no cells.
const std::vector<Ptr<VIPEpisodeMessage>>* VIPChapterCellView::Episodes() const {
    return VIPManager::Instance().GetChapter(_chapterId);
}

Ptr<VIPEpisodeMessage> VIPChapterCellView::SelectedEpisode() const {
    return VIPManager::Instance().GetEpisode(_chapterId, _selectedEpisodeIndex);
}

Ptr<ExpansionMessage> VIPChapterCellView::Expansion() const {
    const Ptr<VIPEpisodeMessage> episode = SelectedEpisode();
    return episode ? VIPMessageExtensions::GetExpansion(*episode) : nullptr;
}

void VIPChapterCellView::SetupShared() {
    _layout = _layout ? _layout : GetComponent<LayoutElement>();
    // The card's size is the one its template lays it out at.
    if (_layout && _layout->PreferredWidth() > 0 && _layout->PreferredHeight() > 0) {
        // Kept before any tween changes the layout, because RefreshSize and Tween both use it as
        // the card's full size. A layout without a positive width and height leaves _size as it
        // was.
        _size = Vec2(_layout->PreferredWidth(), _layout->PreferredHeight());
    }
    for (const Ref<GameObject>& container :
         {_debugContainer, _chapterViewContainer, _ineligibleContainer, _finishedContainer}) {
        SetActiveIfNotNull(container, false);
    }
}

void VIPChapterCellView::SetupLocked() {
    SetupShared();
    SetActiveIfNotNull(_ineligibleContainer, true);
    VIPManager& vip = VIPManager::Instance();
    // A player who is not eligible sees the level to reach, and an eligible one without a first
    // ticket sees how to earn it. At most one of the two hints is shown.
    SetActiveIfNotNull(_unlockContainer, !vip.IsEligible());
    SetActiveIfNotNull(_earnTicketContainer, vip.IsEligible() && !vip.HasEarnedTicket());
    if (_unlockLevelText && _unlockContainer && _unlockContainer->ActiveSelf()) {
        _unlockLevelText->SetText(Localize("GENERIC_MESSAGE:UNLOCK_TEXT", Concat(VIPManager::kMinLevel)));
    }
}

void VIPChapterCellView::SetupFinished(const Ref<EpisodeView>& view) {
    _view = view;
    SetupShared();
    SetActiveIfNotNull(_finishedContainer, true);
}

void VIPChapterCellView::SetupChapter(const Ref<EpisodeView>& view, int chapterId) {
    _view = view;
    _chapterId = chapterId;
    // Has to exist before Animation starts, since its first SelectEpisode refreshes the cells
    // through this collection.
    _viewControllerCollection = New<PooledViewControllerCollection<CellController>>(Ref<VIPChapterCellView>(this));
    SetupShared();
    SetActiveIfNotNull(_chapterViewContainer, true);
    StartCoroutine(Animation());
}

int VIPChapterCellView::PoolCount() const {
    const std::vector<Ptr<VIPEpisodeMessage>>* episodes = Episodes();
    return episodes ? static_cast<int>(episodes->size()) : 0;
}

std::string VIPChapterCellView::GetViewControllerPoolKey(int /*index*/) const {
    return VIPCellView::kTemplatePath;
}

Ptr<VIPChapterCellView::CellController> VIPChapterCellView::MakeViewController(int /*index*/) {
    return New<CellController>(VIPCellView::kTemplatePath, _cellContainer, 2 * PoolCount(),
                               Bind(this, [this](Ref<VIPCellView> cell, int index) {
                                   if (cell) {
                                       // The pool's index is the episode's index in the chapter,
                                       // the same number that SelectEpisode takes.
                                       cell->Refresh(this, _chapterId, index);
                                   }
                               }));
}

void VIPChapterCellView::OnDestroy() {
    // The member is emptied before the cells are cleared, so a refresh during the clearing finds
    // no collection, and a second call does nothing.
    if (const auto collection = std::exchange(_viewControllerCollection, nullptr)) {
        collection->Clear();
    }
}

// The index is not checked here. When the chapter has no episode there, RefreshChapter returns
// early and the card goes on showing what it did.
void VIPChapterCellView::SelectEpisode(int index) {
    _selectedEpisodeIndex = index;
    RefreshChapter();
}

void VIPChapterCellView::SetTrigger(const char* trigger) {
    if (_adapter) {
        _adapter->SetTrigger(trigger);
    }
}

void VIPChapterCellView::RefreshHeader() {
    SetShownText(_headerText,
                 Localize("VIP_TICKET:EPISODE_CELL_VIEW", Number(_chapterId), Number(_selectedEpisodeIndex + 1)));
}

void VIPChapterCellView::RefreshChapter() {
    const Ptr<VIPEpisodeMessage> episode = SelectedEpisode();
    if (!episode) {
        return;
    }
    const Ptr<ExpansionMessage> room = VIPMessageExtensions::GetExpansion(*episode);
    RefreshHeader();
    SetShownText(_descriptionText, room ? Description(*room) : std::string());
    if (_episodeBackgroundColorOverlay) {
        _episodeBackgroundColorOverlay->SetColor(OverlayColor(episode->backgroundColor));
    }

    // Both are hidden first, then at most one is shown: an open episode's way in, or the price of
    // the active one.
    SetActiveIfNotNull(_unlocked, false);
    SetActiveIfNotNull(_current, false);
    const bool unlocked = VIPMessageExtensions::IsUnlocked(*episode);
    const bool active = VIPMessageExtensions::IsActive(*episode);
    if (unlocked) {
        SetActiveIfNotNull(_unlocked, true);
    } else {
        SetActiveIfNotNull(_current, active);
        SetShownText(_currencyButtonText,
                     Localize("VIP_TICKET:CHALLENGE:COST_TEXT", Number(VIPManager::Instance().Tickets()),
                              Number(episode->ticketCost)));
    }
    // While a room's completion plays the way in waits for its end.
    const bool pending = VIPManager::Instance().PendingRoomCompletion();
    SetEnterButtonEnabled(CanEnter(*episode) && !pending);
    SetActiveIfNotNull(_enterHint, CanEnter(*episode) && !pending && !HasCompletedTutorial(Tutorials::VIPEnterEpisode));
    // During this chapter's completion Animation sets the triggers itself, and one sent from a
    // refresh would break into its sequence.
    if (!ShouldAnimate()) {
        SetTrigger(VIPMessageExtensions::IsComplete(*episode) ? kCompletedTrigger
                   : unlocked || active                       ? kUnlockedTrigger
                                                              : kLockedTrigger);
    }

    SetObjectActiveIfNotNull(_enterButtonText, false);
    // The old title goes before the new one is asked for. Its text controller is cleared with it,
    // because RefreshVisibleText may run before the new title arrives and would write to a label
    // that is gone.
    if (_titleContainer) {
        DestroyAllChildren(_titleContainer, true);
    }
    _titleController = nullptr;
    LoadTitle(*episode, true);
    if (_viewControllerCollection) {
        _viewControllerCollection->Refresh();
    }
}

void VIPChapterCellView::LoadTitle(const VIPEpisodeMessage& episode, bool retry) {
    if (!_titleContainer || episode.titlePrefab.empty()) {
        return;
    }
    // The message is held by the callback, as the reference passed in may not last until the load
    // ends. A failed load is tried once more, and only if the same episode is still selected; the
    // second try passes false, so it cannot go on forever.
    const Ptr<VIPEpisodeMessage> kept = SelectedEpisode();
    PrefabLoader::InstantiateOnObject(_titleContainer, VIPMessageExtensions::GetTitleBundleName(episode),
                                      episode.titlePrefab, Bind(this, &VIPChapterCellView::TitleLoaded),
                                      Bind(this, [this, kept, retry] {
                                          if (retry && kept && kept == SelectedEpisode()) {
                                              LoadTitle(*kept, false);
                                          }
                                      }));
}

// The title arrives without its text, which is filled in now according to where the card stands. A
// prefab without a text controller leaves it null, and the text is then skipped.
void VIPChapterCellView::TitleLoaded(const Ref<GameObject>& title) {
    _titleController = title ? title->GetComponentInChildren<FontController>() : nullptr;
    RefreshVisibleText(InViewport());
}

bool VIPChapterCellView::InViewport() const {
    if (!_view) {
        return false;
    }
    const Vec3 position = GetTransform()->LocalPosition();
    const Ref<Transform> parent = GetTransform()->Parent();
    const Vec3 parentPosition = parent ? parent->LocalPosition() : Vec3(0);
    // The card's place in the list plus the list's own scroll gives its distance from the origin
    // along the scrolling axis. A card at 900 in a list moved by -700 is 200 away, which a
    // viewport length of 600 covers.
    const float distance =
        _view->IsVerticalList() ? std::abs(position.y + parentPosition.y) : std::abs(position.x + parentPosition.x);
    return _view->ViewportLength() >= distance;
}

void VIPChapterCellView::RefreshVisibleText(bool showText) {
    const Ptr<ExpansionMessage> room = Expansion();
    // A card whose episode has no room is blanked like one out of view.
    if (!showText || !room) {
        SetShownText(_titleController, kBlank);
        SetShownText(_descriptionText, kBlank);
        SetShownText(_headerText, kBlank);
        return;
    }
    SetShownText(_titleController, Name(*room));
    SetShownText(_descriptionText, Description(*room));
    RefreshHeader();
}

void VIPChapterCellView::SetThumbnail(const Ptr<Sprite>& sprite) {
    for (const Ref<Image>& image : {_episodeThumbnail, _episodeBackground}) {
        if (image) {
            image->SetSprite(sprite);
        }
    }
}

void VIPChapterCellView::RefreshSize() {
    // A running tween adds steps to the present size, so setting the size in the middle of it
    // would shift where it ends.
    if (!_view || _tween.IsRunning()) {
        return;
    }
    const bool selected = _view->SelectedCell() == Ref<EpisodeCellView>(this);
    // With a fit scale of 0.8 and an unselected scale of 0.5, the selected card is drawn at 0.8
    // and its neighbours at 0.4.
    GetTransform()->SetLocalScale(Vec3(_view->FitScale() * (selected ? 1 : _view->UnselectedCellScale())));
    if (_layout) {
        _layout->SetPreferredWidth(_size.x);
        _layout->SetPreferredHeight(_size.y);
    }
}

// Only the scale is taken from the caller; the layout goes back to the card's own _size. The
// earlier tween is stopped first, since two at once would both add their steps.
void VIPChapterCellView::TweenToSize(Vec2 /*newSize*/, float scale) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _tween.Stop();
    _tween = StartCoroutine(Tween(scale));
}

// Moves by equal steps, one a frame, so its length is counted in frames and not in seconds. The
// steps are worked out once from the starting values: over 10 steps, a scale going from 0.5 to 1
// would grow by 0.05 each time. With no layout the size step is zero and only the scale changes.
Routine VIPChapterCellView::Tween(float scale) {
    const Vec2 from = _layout ? Vec2(_layout->PreferredWidth(), _layout->PreferredHeight()) : _size;
    const Vec2 sizeStep = (_size - from) / static_cast<float>(kTweenSteps);
    const Vec3 scaleStep = (Vec3(scale) - GetTransform()->LocalScale()) / static_cast<float>(kTweenSteps);
    for (int step = 0; step < kTweenSteps; ++step) {
        if (_layout) {
            _layout->SetPreferredWidth(_layout->PreferredWidth() + sizeStep.x);
            _layout->SetPreferredHeight(_layout->PreferredHeight() + sizeStep.y);
        }
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() + scaleStep);
        co_yield NextFrame();
    }
}

void VIPChapterCellView::SetEnterButtonText(const std::string& text) {
    SetShownText(_enterButtonText, text);
}

void VIPChapterCellView::SetEnterButtonEnabled(bool enabled) {
    if (_enterButton) {
        _enterButton->SetInteractable(enabled);
    }
}

// True for a chapter that holds the episode just finished or the active one still to be played.
// Both can be true at once, or they can fall on two different cards. Animation uses the same
// conditions to decide whether to play.
bool VIPChapterCellView::ShouldAnimate() const {
    VIPManager& vip = VIPManager::Instance();
    if (!vip.PendingRoomCompletion()) {
        return false;
    }
    const Ptr<VIPEpisodeMessage> last = vip.LastCompletedEpisode();
    const Ptr<VIPEpisodeMessage> active = vip.ActiveEpisode();
    return (last && last->chapterId == _chapterId) ||
           (active && active->chapterId == _chapterId && !VIPMessageExtensions::IsComplete(*active));
}

Routine VIPChapterCellView::Animation() {
    VIPManager& vip = VIPManager::Instance();
    const Ptr<VIPEpisodeMessage> activeEpisode = vip.ActiveEpisode();
    const Ptr<VIPEpisodeMessage> lastCompleted = vip.LastCompletedEpisode();
    const bool active =
        activeEpisode && activeEpisode->chapterId == _chapterId && !VIPMessageExtensions::IsComplete(*activeEpisode);
    const bool lastCompletedHere = lastCompleted && lastCompleted->chapterId == _chapterId;
    // With nothing to play for this chapter, the card opens at once on its active episode, or on
    // the first one when it has none.
    if (!vip.PendingRoomCompletion() || (!active && !lastCompletedHere)) {
        SelectEpisode(active ? activeEpisode->episodeIndex : 0);
        co_return;
    }

    SetEnterButtonEnabled(false);
    // The finished episode is shown before the next one. When none was finished here, the check
    // above has made sure that activeEpisode is set. The refresh that this starts also lets the
    // finished cell leave its ShowCellComplete callback, which is called after the delay.
    SelectEpisode(lastCompletedHere ? lastCompleted->episodeIndex : activeEpisode->episodeIndex);
    SetTrigger(kUnlockedTrigger);
    co_yield WaitForSeconds(_initialDelay);

    if (lastCompletedHere) {
        SetTrigger(kCompletingTrigger);
        ShowCellComplete.InvokeIfSet();
    }
    co_yield WaitForSeconds(_afterCompleteDelay);

    // There are two ways on. If the next episode is in this chapter, the card shows it as locked
    // for now, and the refresh lets its cell leave ShowCellActive. If not, the chapter is done: a
    // waiting reward is collected first, then the list moves to the next card.
    if (active) {
        SetTrigger(kLockedTrigger);
        SelectEpisode(activeEpisode->episodeIndex);
    } else if (vip.UserVIP()->pendingChapterReward) {
        // Shared by the callback and the waiting coroutine, so the flag stays valid for whichever
        // of them lasts longer.
        const Ptr<bool> collected = New<bool>(false);
        vip.AwardChapterCompletionRewards([collected] { *collected = true; });
        co_yield WaitUntil([collected] { return *collected; });
        if (_view) {
            _view->SelectNextCell();
        }
    } else if (_view) {
        _view->SelectNextCell();
    }
    // The shorter name of the two cases matters: the episode delay applies only when both episodes
    // are in this chapter, and the chapter delay whenever the sequence crosses from one card to
    // another.
    co_yield WaitForSeconds(active && lastCompletedHere ? _afterEpisodeScrollDelay : _afterChapterScrollDelay);

    if (active) {
        SetTrigger(kUnlockingTrigger);
        ShowCellActive.InvokeIfSet();
    }
    // Cleared only after the cells have been told to change. Cleared earlier, a refresh in between
    // would show the new states at once and reset the marks that the cells keep.
    vip.SetPendingRoomCompletion(false);
    // Refreshes made while the completion was pending left the button off, and none follows now,
    // so it is set here directly.
    if (const Ptr<VIPEpisodeMessage> shown = SelectedEpisode()) {
        SetEnterButtonEnabled(CanEnter(*shown));
    }
    if (_view) {
        _view->EnableMovement();
    }
}

void VIPChapterCellView::OnEnterButtonPressed() {
    const Ptr<VIPEpisodeMessage> episode = SelectedEpisode();
    if (!episode) {
        return;
    }
    // The button's state dates from the last refresh, so the conditions are checked again before
    // the episode is opened. One that is already open goes straight in and is not unlocked a
    // second time.
    if (!VIPMessageExtensions::IsUnlocked(*episode)) {
        if (!VIPMessageExtensions::CanUnlock(*episode)) {
            return;
        }
        VIPManager::Instance().UnlockEpisode(*episode);
    }
    SetActiveIfNotNull(_unlocked, false);
    SetActiveIfNotNull(_current, false);
    if (_view) {
        _view->EnterPressed(this, nullptr, nullptr);
    }
}

void VIPChapterCellView::EnableTooltip() {
    const Ptr<VIPEpisodeMessage> episode = SelectedEpisode();
    // The tooltip is for an episode that can be neither played nor opened yet; in the other cases
    // the button itself does the work.
    if (!episode || VIPMessageExtensions::IsUnlocked(*episode) || VIPMessageExtensions::CanUnlock(*episode)) {
        return;
    }
    // Copied for the callback, which then needs nothing from the card and checks that the button
    // is still there when the tooltip arrives.
    const Ref<RectTransform> target = _enterButtonRectTransform;
    ViewManagerExtensions::Create<Tooltip>(ViewManager::Main(), kTooltipPath, [target](Ref<Tooltip> tooltip) {
        if (tooltip && target) {
            tooltip->GetGameObject()->SetActive(true);
            tooltip->ShowOnView(target, Direction::Up);
        }
    });
}

DESCRIBE(VIPChapterCellView) {
    OPTIONAL_FIELD(_debugContainer);
    FIELD(_titleContainer);
    FIELD(_cellContainer);
    FIELD(_current);
    FIELD(_unlocked);
    FIELD(_ineligibleContainer);
    FIELD(_chapterViewContainer);
    FIELD(_unlockContainer);
    FIELD(_earnTicketContainer);
    FIELD(_finishedContainer);
    FIELD(_headerText);
    FIELD(_descriptionText);
    OPTIONAL_FIELD(_enterButtonText);
    FIELD(_currencyButtonText);
    FIELD(_unlockLevelText);
    FIELD(_episodeThumbnail);
    OPTIONAL_FIELD(_episodeBackground);
    FIELD(_episodeBackgroundColorOverlay);
    FIELD(_enterButton);
    FIELD(_enterButtonRectTransform);
    OPTIONAL_FIELD(_enterHint);
    OPTIONAL_FIELD(_layout);
    FIELD(_adapter);
    // Seconds that Animation waits: the initial delay, the one after completion, and then one of
    // the two scroll delays.
    OPTIONAL_FIELD(_initialDelay);
    OPTIONAL_FIELD(_afterCompleteDelay);
    OPTIONAL_FIELD(_afterChapterScrollDelay);
    FIELD(_afterEpisodeScrollDelay);
    OPTIONAL_FIELD(_size);
    OPTIONAL_FIELD(overrideScrollContainerSpacing);
    OPTIONAL_FIELD(scrollContainerSpacing);
    HANDLER(OnEnterButtonPressed);
    HANDLER(EnableTooltip);
}

} // namespace velmora
