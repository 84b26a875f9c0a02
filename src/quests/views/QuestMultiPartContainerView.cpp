/*
 * Lays the steps of a quest chain side by side on a strip and turns it page by page. Arrow taps,
 * the end of a drag and a claim on a page lead to ScrollToIndex, which picks the page and hands
 * its place to UpdatePosition; that moves the strip at once or sets a target for Update to glide
 * to. NaN in _touchStartX means no drag, and NaN in _delayedTargetX no glide. The touch signals
 * are not tied to this object, so OnTouchBegin decides whether a touch concerns it.
 */
#include "quests/views/QuestMultiPartContainerView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "messages/quests/QuestMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/views/QuestRowView.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"

#include <cmath>

namespace velmora {

namespace {

constexpr char kUICameraTag[] = "UICamera";
/// A glide ends once the strip is this close to its target.
constexpr float kGlideSnap = 1;

Ref<Camera> UICamera() {
    const Ref<GameObject> camera = GameObject::FindWithTag(kUICameraTag);
    return camera ? camera->GetComponent<Camera>() : nullptr;
}

void SetInteractable(const Ref<GameObject>& container, bool interactable) {
    if (container) {
        if (const Ref<Button> button = container->GetComponentInChildren<Button>()) {
            button->SetInteractable(interactable);
        }
    }
}

} // namespace

Ref<QuestMultiPartContainerView>
QuestMultiPartContainerView::CreateInContainer(std::vector<Ptr<UserQuestProgressMessage>> quests,
                                               const Ref<GameObject>& container) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(container, kTemplatePath);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<QuestMultiPartContainerView> view = made->GetComponent<QuestMultiPartContainerView>();
    if (view) {
        view->Configure(std::move(quests));
    }
    return view;
}

void QuestMultiPartContainerView::Configure(std::vector<Ptr<UserQuestProgressMessage>> quests) {
    if (quests.empty() || !_contents) {
        return;
    }
    // The quests have to belong to one chain, since the first one's ChainId is taken for all.
    ChainId = quests.front()->ChainId;
    // Set before the pages are made: each row reads ChainCount through its parent while it is
    // configured, to know how many page buttons to show.
    ChainCount = static_cast<int>(quests.size());
    // The list view passes active, pending and ended steps one after another, so ChainIndex 1, 2,
    // 0 has to become 0, 1, 2. ResetToActiveStep uses a ChainIndex as a page's index, which fits
    // only while the indices run from 0 without gaps.
    std::ranges::stable_sort(quests, {}, &UserQuestProgressMessage::ChainIndex);
    DestroyAllChildren(_contents->GetGameObject(), true);
    // Page i is child i.
    for (const Ptr<UserQuestProgressMessage>& quest : quests) {
        QuestRowView::CreateInContainer(QuestRowView::kMultiPartTemplatePath, quest, _contents->GetGameObject(),
                                        Ref<QuestMultiPartContainerView>(this));
    }
}

void QuestMultiPartContainerView::Refresh() {
    if (!_contents) {
        return;
    }
    for (const Ref<QuestRowView>& row : _contents->GetGameObject()->GetComponentsInChildren<QuestRowView>()) {
        row->Refresh();
    }
}

void QuestMultiPartContainerView::OnEnable() {
    TouchInput::UnvalidatedTouchBegin() += Bind(this, &QuestMultiPartContainerView::OnTouchBegin);
    TouchInput::UnvalidatedTouchMove() += Bind(this, &QuestMultiPartContainerView::OnTouchMove);
    TouchInput::UnvalidatedTouchEnd() += Bind(this, &QuestMultiPartContainerView::OnTouchEnd);
    StartCoroutine(ResetToActiveStep());
    SetArrowsEnabled(true);
}

void QuestMultiPartContainerView::OnDisable() {
    TouchInput::UnvalidatedTouchBegin() -= Bind(this, &QuestMultiPartContainerView::OnTouchBegin);
    TouchInput::UnvalidatedTouchMove() -= Bind(this, &QuestMultiPartContainerView::OnTouchMove);
    TouchInput::UnvalidatedTouchEnd() -= Bind(this, &QuestMultiPartContainerView::OnTouchEnd);
}

/// Opens on the step that the player is at.
Routine QuestMultiPartContainerView::ResetToActiveStep() {
    // CreateInContainer activates the object before it configures it, so ChainId and the pages may
    // not be there yet when OnEnable starts this. The wait lets Configure run first.
    co_yield NextFrame();
    for (const Ptr<UserQuestProgressMessage>& quest : PlayerQuests::VisibleActiveQuests()) {
        if (quest->ChainId == ChainId) {
            if (quest->ChainIndex > 0) {
                ScrollToIndex(quest->ChainIndex, true);
            }
            break;
        }
    }
}

void QuestMultiPartContainerView::ScrollToIndex(int index, bool immediate) {
    if (!_contents || _contents->GetTransform()->ChildCount() == 0) {
        return;
    }
    // Callers may ask for a page beyond either end: of three pages, 3 becomes 2 and -1 becomes 0.
    // The arrows and a claim on the last step rely on this.
    _selectedIndex = std::clamp(index, 0, _contents->GetTransform()->ChildCount() - 1);
    // Ends a drag in progress; further moves of that touch are ignored.
    _touchStartX = kNone;
    const Ref<RectTransform> page = _contents->GetTransform()->GetChild(_selectedIndex).As<RectTransform>();
    // The strip moves against the page's own place: a page at x 600 needs the strip at -600.
    UpdatePosition(page ? -page->AnchoredPosition().x : 0, immediate);
    SetArrowsEnabled(true);
}

void QuestMultiPartContainerView::UpdatePosition(float x, bool immediate) {
    if (!_contents) {
        return;
    }
    const float width = _contents->Width();
    const int pages = std::max(_contents->GetTransform()->ChildCount(), 1);
    // The strip stops with its last page in view. A width of 900 with three pages allows x from
    // -600 to 0.
    x = std::clamp(x, -(width - width / float(pages)), 0.0f);
    if (immediate) {
        _contents->SetAnchoredPosition({x, _contents->AnchoredPosition().y});
    } else {
        _delayedTargetX = x;
    }
}

void QuestMultiPartContainerView::Update() {
    if (std::isnan(_delayedTargetX) || !_contents) {
        return;
    }
    const Vec2 at = _contents->AnchoredPosition();
    // Each frame covers half of what is left, which alone would never quite arrive, so the last
    // bit is a jump. From 0 to -8 the strip goes to -4, -6, -7, -7.5 and then -8.
    if (std::abs(at.x - _delayedTargetX) < kGlideSnap) {
        _contents->SetAnchoredPosition({_delayedTargetX, at.y});
        _delayedTargetX = kNone;
    } else {
        _contents->SetAnchoredPosition({at.x + (_delayedTargetX - at.x) / 2, at.y});
    }
}

void QuestMultiPartContainerView::SetArrowsEnabled(bool enabled) {
    // Reads _selectedIndex, so it has to be called after the index changes. With three pages, next
    // is off at index 2 and previous at index 0.
    SetInteractable(_nextArrowContainer, enabled && ChainCount != _selectedIndex + 1);
    SetInteractable(_prevArrowContainer, enabled && _selectedIndex != 0);
}

void QuestMultiPartContainerView::NextArrowTapped() {
    ScrollToIndex(_selectedIndex + 1, false);
}

void QuestMultiPartContainerView::PrevArrowTapped() {
    ScrollToIndex(_selectedIndex - 1, false);
}

int QuestMultiPartContainerView::PageAfterDrag(float stripX, float pageWidth) {
    // With pages 300 wide, a strip at -500 gives 1.67 and so page 2; -450 and -750, at 1.5 and
    // 2.5, both give page 2 as well. The result can lie outside the chain, and ScrollToIndex
    // clamps it.
    return pageWidth > 0 ? static_cast<int>(std::nearbyint(-stripX / pageWidth)) : 0;
}

float QuestMultiPartContainerView::PageWidth() const {
    const int pages = _contents ? _contents->GetTransform()->ChildCount() : 0;
    return pages > 0 ? _contents->Width() / float(pages) : 0;
}

std::optional<float> QuestMultiPartContainerView::LocalX(const TouchEventData& touch) const {
    // Measured against the container, not the strip, which moves under the finger and would
    // distort the distance.
    const Ref<RectTransform> rect = GetGameObject()->GetComponent<RectTransform>();
    const Ref<Camera> camera = UICamera();
    if (!rect || !camera) {
        return std::nullopt;
    }
    const std::optional<Vec2> local = RectUtility::ScreenToLocalPoint(*rect, touch.TouchPosition, camera);
    // A point that cannot be converted counts as 0; an empty result is left for a missing rect or
    // camera.
    return local ? std::optional(local->x) : std::optional(0.0f);
}

void QuestMultiPartContainerView::OnTouchBegin(const TouchEventData& touch) {
    const Ref<RectTransform> rect = GetGameObject()->GetComponent<RectTransform>();
    const Ref<Camera> camera = UICamera();
    if (!rect || !camera || !_contents || !RectUtility::ContainsScreenPoint(*rect, touch.TouchPosition, camera)) {
        return;
    }
    // Setting this starts the drag, as Dragging tests it.
    _touchStartX = LocalX(touch).value_or(0);
    _initialPositionX = _contents->AnchoredPosition().x;
}

void QuestMultiPartContainerView::OnTouchMove(const TouchEventData& touch) {
    if (!Dragging()) {
        return;
    }
    const float delta = LocalX(touch).value_or(0) - _touchStartX;
    // Each move is reckoned from where the drag began rather than added to the last one, so
    // clamping at the ends leaves no error behind.
    UpdatePosition(_initialPositionX + delta, true);
    // At a distance of 6 the arrows still take taps, at 12 they do not, and on coming back to 6
    // they do again.
    SetArrowsEnabled(std::abs(delta) < kTapSlop);
}

void QuestMultiPartContainerView::OnTouchEnd(const TouchEventData& touch) {
    // Done before the test for a drag, so the arrows come back whichever way the touch ends.
    SetArrowsEnabled(true);
    if (!Dragging()) {
        return;
    }
    const float delta = LocalX(touch).value_or(0) - _touchStartX;
    ScrollToIndex(PageAfterDrag(_initialPositionX + delta, PageWidth()), false);
}

DESCRIBE(QuestMultiPartContainerView) {
    FIELD(_contents);
    FIELD(_prevArrowContainer);
    FIELD(_nextArrowContainer);
    HANDLER(NextArrowTapped);
    HANDLER(PrevArrowTapped);
}

} // namespace velmora
