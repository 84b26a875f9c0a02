/*
 * Hides a change of room behind a blocker popup and runs short visits to another room under that
 * cover. Two flags join the sides: FadeRoutine, run by the popup, sets one to say the screen is
 * covered, and FinishedLoading sets the other to let the popup hide. A visit calls
 * SwitchExpansionIfNecessary and then ReturnToExpansionIfNecessary on the same object, which
 * remembers the room to go back to. Each wait has a time limit, so a stuck load cannot hold its
 * caller for good.
 */
#include "home/rooms/SceneTransitionFader.h"

#include "engine/core/Time.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/rooms/RoomSnapshotter.h"
#include "messages/content/ExpansionMessage.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

Routine SceneTransitionFader::StartFadeTransition(int64_t expansionId, Ref<GameObject> beneath) {
    _isReadyToUnload = false;
    _loadingEnded = false;
    _started = true;
    const Ptr<SceneTransitionFader> self = this;
    // The callback may come after this routine has given up waiting, so it holds the fader through
    // self.
    BasicPopupViewController<Popup>::Present(kBlockerPrefab, [self, beneath](Ref<Popup> popup) {
        if (!popup) {
            self->_isReadyToUnload = true;
            return;
        }
        if (beneath) {
            PlaceBeneath(popup->GetGameObject(), beneath);
        }
        popup->StartCoroutine(FadeRoutine(self, popup));
    });
    const float start = Time::RealTime();
    float blackFade = 0;
    const Ref<HomeController> home = HomeController::Instance();
    if (home && home->Conversations().CellPreConversationIsQueued() && ExpansionMessage::IsVIP(expansionId)) {
        blackFade = FullScreenFade::FadeIn();
    }
    // A blocker that cannot be made must not hold the load either.
    while (!_isReadyToUnload && Time::RealTime() - start <= kTimeOutDuration) {
        co_yield NextFrame();
    }
    // Measured from the same start as the wait above, so the two overlap: with a fade of 0.5 s and
    // a blocker up after 0.3 s, only 0.2 s are left to wait.
    while (Time::RealTime() - start <= blackFade) {
        co_yield NextFrame();
    }
}

void SceneTransitionFader::PlaceBeneath(const Ref<GameObject>& blocker, const Ref<GameObject>& view) {
    // The blocker otherwise climbs back over every view each frame.
    if (const Ref<TopMostView> topMost = blocker->GetComponent<TopMostView>()) {
        // Removed at once, since a removal put off to later could let it lift the blocker again
        // after the move below.
        DestroyImmediate(Ref<Component>(topMost));
    }
    if (const Ref<ViewManager> manager = ViewManager::GetParentViewManager(*view->GetTransform())) {
        manager->MoveBelowView(blocker, view);
        // Under the view's dimming too, so that the cover is dimmed as the room was.
        DialogUnderlay::UpdateUnderlay(manager);
    }
}

bool SceneTransitionFader::Blocking() const {
    // A started transition counts as blocking until the load ends, even while its blocker is still
    // being made; one that never started does not.
    if (!_started || !_loadingEnded) {
        return _started;
    }
    // Hidden, the blocker is destroyed or put away for its next use.
    return _blocker && _blocker->GetGameObject() && _blocker->GetGameObject()->ActiveInHierarchy();
}

Routine SceneTransitionFader::FadeRoutine(Ptr<SceneTransitionFader> fader, Ref<Popup> popup) {
    fader->_isReadyToUnload = true;
    fader->_blocker = popup;
    const float start = Time::RealTime();
    while (!fader->_loadingEnded && Time::RealTime() - start < kTimeOutDuration) {
        co_yield NextFrame();
    }
    // The popup may have been destroyed during the wait.
    if (popup) {
        popup->Hide();
    }
}

Routine RoomTransitionFader::SwitchExpansionIfNecessary(int64_t expansionId, Ref<GameObject> beneath) {
    const Ref<HomeController> home = HomeController::Instance();
    // Recorded even when no switch follows, so that the return finds the same room active and
    // switches nothing.
    _previousExpansionId = home ? home->ActiveExpansionID() : 0;
    if (!home || _previousExpansionId == expansionId) {
        co_return;
    }
    co_yield _sceneTransitionFader->StartFadeTransition(expansionId, beneath);
    co_yield SwitchToExpansionAndWaitForLoad(expansionId, false);
}

Routine RoomTransitionFader::ReturnToExpansionIfNecessary() {
    const Ref<HomeController> home = HomeController::Instance();
    // A visit that never arrived has nothing to come back from, but its cover must go at once all the same.
    if (home && home->ActiveExpansionID() != _previousExpansionId) {
        co_yield SwitchToExpansionAndWaitForLoad(_previousExpansionId, false);
    }
    _sceneTransitionFader->FinishedLoading();
}

Routine RoomTransitionFader::SwitchToExpansionAndWaitForLoad(int64_t expansionId, bool revisit, Ptr<bool> arrived) {
    Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        co_return;
    }
    {
        // Lives just for the call that sends the home to the other room; the frames spent waiting
        // below are outside it.
        const RoomSnapshotter::Visit visit;
        home->SwitchToExpansion(expansionId, revisit, nullptr, false, {}, false);
    }
    const float start = Time::RealTime();
    while (home && home->ActiveExpansionID() != expansionId) {
        if (Time::RealTime() - start > kSwitchTimeOut) {
            Log::Warning("Gave up waiting for room {0} to become active", expansionId);
            co_return;
        }
        co_yield NextFrame();
    }
    // Giving up leaves the flag untouched, so the caller has to set it to false beforehand.
    if (arrived) {
        *arrived = true;
    }
}

} // namespace velmora
