#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Global.h"
#include "engine/scene/ComponentSearch.h"
#include "game/dialogs/PauseDialogShown.h"
#include "hud/HomePopups.h"
#include "hud/LevelProgressToasts.h"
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

/// The banner over the home now, if the level's is still to come; the home's popups then have none left to show.
void ShowSequenceNow() {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views || QuestToastView::ToastSequenceActive() || !std::exchange(*sequenceQueued, false)) {
        return;
    }
    QuestToastView::StartToastSequence(views->GetGameObject());
}

/// The banner in the pause dialog's own place for it, shrunk to the panel's width.
constexpr float kPauseBannerScale = 0.72f;

/// The quests that the level has moved so far, on the pause dialog; its place there closes again with the banner.
void ShowOnPause(const Ref<GameObject>& dialog) {
    const Ref<Transform> slot = dialog ? dialog->GetTransform()->Find("Panel/Quests") : nullptr;
    if (!slot) {
        return;
    }
    const Ref<GameObject> place = slot->GetGameObject();
    place->SetActive(true);
    QuestToastView::StartToastSequence(place, Action<>([place] { SetActiveIfNotNull(place, false); }));
    const Ref<QuestToastView> banner = place ? place->GetComponentInChildren<QuestToastView>() : nullptr;
    if (const Ref<RectTransform> shape = banner ? banner->GetComponent<RectTransform>() : nullptr) {
        shape->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        shape->SetPivot({0.5f, 0.5f});
        shape->SetAnchoredPosition({0, 0});
        shape->SetLocalScale(Vec3(kPauseBannerScale));
    }
}

} // namespace

CONTRIBUTE(PauseDialogShown, 100, "quest toasts", {.shown = &ShowOnPause});
CONTRIBUTE(LevelHooks, 2050, "quest toasts", {.ended = &QueueSequence});
CONTRIBUTE(LevelProgressToasts, 100, "quest toasts", {.show = &ShowSequenceNow});
CONTRIBUTE(HomePopups, 100, "quest toasts",
           {.stage = HomePopups::Stage::High, .show = &ShowQueuedSequence, .dialogs = 0});

} // namespace velmora
