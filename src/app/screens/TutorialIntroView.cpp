/*
 * Shows one welcome page at a time, either inside the title screen or as a dialog that pauses a
 * running puzzle until it is dismissed.
 */
#include "app/screens/TutorialIntroView.h"

#include "app/control/ApplicationController.h"
#include "config/experiments/Experiments.h"
#include "core/extensions/GameObjectExtensions.h"
#include "puzzle/control/GameFlow.h"

namespace velmora {

namespace {

void PausePuzzle(bool paused) {
    // Without an active game this does nothing, so the dialog can also open where no puzzle
    // exists.
    if (ApplicationController::IsInstantiated() && ApplicationController::Instance().IsGameActive()) {
        GameFlow::OfLevel().SetPaused(paused);
    }
}

} // namespace

void TutorialIntroViewController::Configure(const Ref<GameObject>& root) {
    PausePuzzle(true);
    root->GetComponent<TutorialIntroView>()->Refresh();
    WireBackButton(root, nullptr);
}

void TutorialIntroViewController::OnDismissed() {
    PausePuzzle(false);
}

void TutorialIntroView::ShowOnly(const Ref<GameObject>& step, const Ref<GameObject>& alternate) {
    // The alternate needs both the experiment and a page of its own; with the experiment on but no
    // second alternate, the plain second page shows.
    const Ref<GameObject> shown = alternate && Experiment795_First12Rooms::Enabled() ? alternate : step;
    for (const Ref<GameObject>& page : {_step1, _step1Alternate, _step2, _step2Alternate}) {
        SetActiveIfNotNull(page, page == shown);
    }
}

DESCRIBE(TutorialIntroView) {
    FIELD(_step1);
    FIELD(_step2);
    OPTIONAL_FIELD(_step1Alternate);
    OPTIONAL_FIELD(_step2Alternate);
    HANDLER(AdvanceStep);
}

} // namespace velmora
