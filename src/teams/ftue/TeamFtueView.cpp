#include "teams/ftue/TeamFtueView.h"

#include "app/backend/WebSocketManager.h"
#include "app/control/ApplicationController.h"
#include "core/collections/ServiceLocator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "hud/HUDLayout.h"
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
/// How finely the last card tries narrower widths for its wrapping text.
constexpr float kWidthStep = 10;

/// How wide the last card must be for its words to stand at their size: a title on one line, a text in the lines that
/// its box holds.
float NeededWidth(const RectTransform& card) {
    const Ref<LayoutGroup> column = card.GetGameObject()->GetComponentInChildren<LayoutGroup>();
    const float padding = column ? column->Padding().Total(kHorizontal) : 0;
    float need = 0;
    for (const Ref<Text>& text : card.GetGameObject()->GetComponentsInChildren<Text>()) {
        if (!text->Wrap()) {
            need = std::max(need, text->PreferredWidth() + padding);
            continue;
        }
        const float height = RectTransform::Of(*text).GetRect().height;
        float width = std::max(need - padding, text->NarrowestWidth());
        while (width < card.GetRect().width && text->PreferredHeightAt(width) > height) {
            width += kWidthStep;
        }
        need = std::max(need, width + padding);
    }
    return need;
}

/// The room across `band` between the icons and buttons that stand level with it: each one on the left of its middle
/// bounds it from the left, each one on the right from the right.
std::pair<float, float> RoomBetween(const Rect& band, const std::vector<Rect>& around) {
    float left = band.x;
    float right = band.XMax();
    for (const Rect& thing : around) {
        if (!band.Overlaps(thing)) {
            continue;
        }
        if (thing.Center().x < band.Center().x) {
            left = std::max(left, thing.XMax() + kRoomButtonsMargin);
        } else {
            right = std::min(right, thing.x - kRoomButtonsMargin);
        }
    }
    return {left, std::max(left, right)};
}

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
    KeepFinalStepClearOfTheHUD();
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
// rails' lowest icons, and over what they draw on their shoulders: it narrows to the room between them at the height it
// rests at. Where that leaves less room than its words need, as between two full rails, it rises to the lowest height
// that leaves enough, over the room buttons and beside the rails' single columns; with no such height on the screen it
// takes the widest room that it passed, its words a little smaller, rather than stand over an icon.
void TeamFtueView::KeepFinalStepClearOfTheHUD() {
    auto* card = _finalStepContainer && _finalStepContainer->ActiveInHierarchy()
                     ? dynamic_cast<RectTransform*>(_finalStepContainer->GetTransform())
                     : nullptr;
    const Ref<HUDView> hud = HUDView::AtHome();
    auto* space = card ? dynamic_cast<RectTransform*>(card->Parent().Get()) : nullptr;
    if (!space || !hud) {
        return;
    }
    if (!_finalStepRest) {
        _finalStepRest = FinalStepRest{card->AnchoredPosition(), card->Width()};
    }
    const Rect now = RectUtility::BoundsIn(*card, *space);
    const Vec2 moved = card->AnchoredPosition() - _finalStepRest->position;
    const Rect atRest{now.Center().x - moved.x - _finalStepRest->width / 2, now.y - moved.y, _finalStepRest->width,
                      now.height};
    std::vector<Rect> around = hud->Layout().ShownIconBounds(*space);
    std::ranges::copy(hud->Layout().RoomButtonBounds(*space), std::back_inserter(around));
    // Each height at which the card may stand: where it rests, and just above each thing that it would stand on.
    std::vector<float> bottoms{atRest.y};
    for (const Rect& thing : around) {
        if (const float above = thing.YMax() + kRoomButtonsMargin; above > atRest.y) {
            bottoms.push_back(above);
        }
    }
    std::ranges::sort(bottoms);
    const float need = std::min(NeededWidth(*card), atRest.width);
    Rect place = atRest;
    float widest = -1;
    for (const float bottom : bottoms) {
        const Rect band{atRest.x, bottom, atRest.width, atRest.height};
        if (band.YMax() > space->GetRect().YMax()) {
            break;
        }
        const auto [left, right] = RoomBetween(band, around);
        if (right - left > widest) {
            widest = right - left;
            place = {left, bottom, right - left, band.height};
        }
        if (right - left >= need) {
            break;
        }
    }
    const Vec2 position{_finalStepRest->position.x + place.Center().x - atRest.Center().x,
                        _finalStepRest->position.y + place.y - atRest.y};
    if (card->Width() != place.width || card->AnchoredPosition() != position) {
        card->SetWidth(place.width);
        card->SetAnchoredPosition(position);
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
