#include "teams/ftue/TeamFtueView.h"

#include "app/backend/WebSocketManager.h"
#include "app/control/ApplicationController.h"
#include "core/collections/ServiceLocator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "teams/TeamsMenuTabView.h"
#include "teams/ftue/TeamFtueManager.h"
#include "ui/behaviours/Fades.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

// The home may bring its dialog underlay back as it settles after the overlay opens; by then it has.
constexpr float kUnderlayRecheckSeconds = 2;
/// Between the last card and a room button or rail icon beside it.
constexpr float kRoomButtonsMargin = 12;
/// Narrower than this, the last card's title would shrink past reading.
constexpr float kNarrowestFinalStep = 400;

/// The overlay belongs to the home with nothing over it: a dialog, a screen or a level that comes in front of it takes
/// the player's touches, and the overlay waits, unseen, until the home is back.
bool IsInFront(const Ref<GameObject>& overlay) {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views || !ApplicationController::IsInstantiated() ||
        ApplicationController::Instance().State() != ApplicationControllerState::Home) {
        return false;
    }
    // A dialog's underlay stays among the views, switched off, once its dialog has gone.
    const auto& children = views->GetGameObject()->ChildObjects();
    const auto top = std::ranges::find_if(children.rbegin(), children.rend(), [](const Ptr<GameObject>& child) {
        return child->ActiveSelf() && !Canvas::IsRaised(*child);
    });
    return top != children.rend() && overlay == *top;
}

/// The bottom menu's team tab where a press reaches it: the home's HUD in with no other feature's introduction over it
/// (which shades the menu and lights only its own tab or icon), the tab among the menu's, the socket up.
bool TeamTabTakesPresses() {
    if (!Locate<WebSocketManager>().IsConnected()) {
        return false;
    }
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hud || !hud->IsShowingHUD() || hud->Guide().FeatureTutorialActiveBesides(TeamFtueView::kTutorialName)) {
        return false;
    }
    return std::ranges::any_of(hud->GetComponentsInChildren<TeamsMenuTabView>(), [](const Ref<TeamsMenuTabView>& tab) {
        const Ref<BottomMenuHudButtonView> button =
            tab ? tab->GetComponentInParent<BottomMenuHudButtonView>() : nullptr;
        return button && button->GetGameObject()->ActiveInHierarchy();
    });
}

std::vector<Ref<TeamFtueView>> OpenOverlays() {
    const Ref<ViewManager> views = ViewManager::Main();
    return views ? views->GetViewComponents<TeamFtueView>() : std::vector<Ref<TeamFtueView>>{};
}

} // namespace

void TeamFtueView::Present() {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views) {
        return;
    }
    ViewManagerExtensions::Create<GameObject>(views, kTemplatePath, [views](Ref<GameObject> overlay) {
        views->AttachView(overlay);
        views->MoveToTop(overlay);
    });
}

void TeamFtueView::DismissView() {
    for (const Ref<TeamFtueView>& overlay : OpenOverlays()) {
        if (!overlay->GetGameObject()->GetComponent<FadeOutAndSelfDestruct>()) {
            overlay->GetGameObject()->AddComponent<FadeOutAndSelfDestruct>();
        }
    }
}

bool TeamFtueView::PointsAtTeamButton() {
    return std::ranges::any_of(OpenOverlays(), [](const Ref<TeamFtueView>& overlay) { return overlay->AtFinalStep(); });
}

bool TeamFtueView::WaitsForTheTeamTab() {
    return PointsAtTeamButton() && !TeamTabTakesPresses();
}

bool TeamFtueView::AtFinalStep() const {
    return _activeIndex >= static_cast<int>(_introContainers.size());
}

void TeamFtueView::Start() {
    const TeamFtueState state = TeamFtueManager::Instance().CurrentState();
    // The team button may be tapped before the overlay has arrived; by then the intro is over.
    if (state != TeamFtueState::None && state != TeamFtueState::ExtendedIntro &&
        state != TeamFtueState::ExtendedIntroEnd) {
        Destroy(GetGameObject());
        return;
    }
    if (state == TeamFtueState::ExtendedIntroEnd) {
        _activeIndex = kFinalStep;
    }
    _group = GetGameObject()->GetComponent<CanvasGroup>();
    if (!_group) {
        _group = GetGameObject()->AddComponent<CanvasGroup>();
    }
    Refresh();
    DialogUnderlay::HideImmediately();
    StartCoroutine(HideUnderlayLater());
}

void TeamFtueView::Update() {
    if (!_group || GetGameObject()->GetComponent<FadeOutAndSelfDestruct>()) {
        return;
    }
    KeepFinalStepClearOfRoomButtons();
    // The last step points at the team tab, which opens nothing offline and cannot be pressed while the HUD is away, as
    // it is under another feature's introduction: until the tab takes presses again, the home is the player's.
    const bool inFront = IsInFront(GetGameObject()) && !(AtFinalStep() && !TeamTabTakesPresses());
    if (_group->BlocksRaycasts() != inFront) {
        _group->SetAlpha(inFront ? 1.0f : 0.0f);
        _group->SetBlocksRaycasts(inFront);
        _group->SetInteractable(inFront);
    }
}

// On an upright phone the last card, above the bottom menu, would stand over the room buttons at the left and the
// rails' lowest icons: it narrows to the room between them, at the height it stands at.
void TeamFtueView::KeepFinalStepClearOfRoomButtons() {
    auto* card = _finalStepContainer && _finalStepContainer->ActiveInHierarchy()
                     ? dynamic_cast<RectTransform*>(_finalStepContainer->GetTransform())
                     : nullptr;
    const Ref<HUDView> hud = HUDView::AtHome();
    auto* space = card ? dynamic_cast<RectTransform*>(card->Parent().Get()) : nullptr;
    if (!space || !hud) {
        return;
    }
    if (!_finalStepRest) {
        _finalStepRest = Vec2{card->AnchoredPosition().x, card->Width()};
    }
    const Rect now = RectUtility::BoundsIn(*card, *space);
    const float restCentre = now.Center().x - (card->AnchoredPosition().x - _finalStepRest->x);
    const Rect atRest{restCentre - _finalStepRest->y / 2, now.y, _finalStepRest->y, now.height};
    float left = atRest.x;
    float right = atRest.XMax();
    for (const Ref<GameObject>& group : {hud->RoomButtonsColumn(), hud->Rail(false), hud->Rail(true)}) {
        if (!group || !group->ActiveInHierarchy()) {
            continue;
        }
        for (const Ptr<GameObject>& button : group->ChildObjects()) {
            auto* rect = dynamic_cast<RectTransform*>(button->GetTransform());
            if (!rect || !button->ActiveInHierarchy()) {
                continue;
            }
            const Rect bounds = RectUtility::BoundsIn(*rect, *space);
            if (!atRest.Overlaps(bounds)) {
                continue;
            }
            if (bounds.Center().x < atRest.Center().x) {
                left = std::max(left, bounds.XMax() + kRoomButtonsMargin);
            } else {
                right = std::min(right, bounds.x - kRoomButtonsMargin);
            }
        }
    }
    // Too narrow for its words between them, it keeps its place.
    // TODO(teams): on an upright phone whose rails both run down past the card's height (a sixth icon on the left, a
    // fifth on the right), no height leaves it room enough, and it keeps its place over their lowest icons.
    if (right - left < kNarrowestFinalStep) {
        left = atRest.x;
        right = atRest.XMax();
    }
    const float width = right - left;
    const float x = _finalStepRest->x + (left + right) / 2 - atRest.Center().x;
    if (card->Width() != width || card->AnchoredPosition().x != x) {
        card->SetWidth(width);
        card->SetAnchoredPosition({x, card->AnchoredPosition().y});
    }
}

Routine TeamFtueView::HideUnderlayLater() {
    co_yield WaitForSeconds(kUnderlayRecheckSeconds);
    if (TeamFtueManager::Instance().CurrentState() == TeamFtueState::ExtendedIntroEnd) {
        DialogUnderlay::HideImmediately();
    }
}

void TeamFtueView::NextTapped() {
    ++_activeIndex;
    Refresh();
}

void TeamFtueView::Refresh() {
    for (size_t i = 0; i < _introContainers.size(); ++i) {
        if (_introContainers[i]) {
            _introContainers[i]->SetActive(static_cast<int>(i) == _activeIndex);
        }
    }
    const bool finalStep = AtFinalStep();
    if (_introRoot) {
        _introRoot->SetActive(!finalStep);
    }
    if (_finalStepContainer) {
        _finalStepContainer->SetActive(finalStep);
    }
    DialogUnderlay::HideImmediately();
}

DESCRIBE(TeamFtueView) {
    FIELD(_introRoot);
    FIELD(_introContainers);
    FIELD(_finalStepContainer);
    HANDLER(NextTapped);
}

} // namespace velmora
