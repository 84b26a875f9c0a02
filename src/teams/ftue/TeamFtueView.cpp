#include "teams/ftue/TeamFtueView.h"

#include "engine/scene/GameObject.h"
#include "teams/ftue/TeamFtueManager.h"
#include "ui/behaviours/Fades.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

// The home may bring its dialog underlay back as it settles after the overlay opens; by then it has.
constexpr float kUnderlayRecheckSeconds = 2;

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
    return std::ranges::any_of(OpenOverlays(), [](const Ref<TeamFtueView>& overlay) {
        return overlay->_activeIndex >= static_cast<int>(overlay->_introContainers.size());
    });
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
    Refresh();
    DialogUnderlay::HideImmediately();
    StartCoroutine(HideUnderlayLater());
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
    const bool finalStep = _activeIndex >= static_cast<int>(_introContainers.size());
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
