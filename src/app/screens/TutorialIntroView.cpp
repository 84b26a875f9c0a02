#include "app/screens/TutorialIntroView.h"

#include "config/experiments/Experiments.h"
#include "core/extensions/GameObjectExtensions.h"

namespace velmora {

void TutorialIntroView::ShowOnly(const Ref<GameObject>& step, const Ref<GameObject>& alternate) {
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
