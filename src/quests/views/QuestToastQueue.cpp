#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/HomePopups.h"
#include "puzzle/control/LevelHooks.h"
#include "quests/views/QuestToastView.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

/// A level has ended since the home last showed what it did for the quests.
Global<bool> sequenceQueued;

void QueueSequence(const LevelResult&, LevelOutcome) {
    *sequenceQueued = true;
}

/// Shows the banner over the home, and holds the rest of the chain while it shows, so that no dialog covers it.
bool ShowQueuedSequence() {
    if (QuestToastView::ToastSequenceActive()) {
        return true;
    }
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views || !std::exchange(*sequenceQueued, false)) {
        return false;
    }
    QuestToastView::StartToastSequence(views->GetGameObject());
    return QuestToastView::ToastSequenceActive();
}

} // namespace

CONTRIBUTE(LevelHooks, 2050, "quest toasts", {.ended = &QueueSequence});
CONTRIBUTE(HomePopups, 100, "quest toasts", {.stage = HomePopups::Stage::High, .show = &ShowQueuedSequence});

} // namespace velmora
