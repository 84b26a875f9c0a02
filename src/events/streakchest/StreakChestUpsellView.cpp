#include "events/streakchest/StreakChestUpsellView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "events/streakchest/StreakChestManager.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr int kMinLevel = 30;

bool ChestAtStake(const LevelResult& level) {
    const Ptr<StreakChestEvent> chest = StreakChestManager::Instance().GetActiveStreakChestEvent();
    return level.puzzle->level >= kMinLevel && chest && chest->CanUpsell();
}

void WarnOfChest(const LevelResult&, const Ref<GameObject>& slot) {
    if (const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, "StreakChest")) {
        if (const Ref<StreakChestUpsellView> view = warning->GetComponentInChildren<StreakChestUpsellView>(true)) {
            view->Config(StreakChestManager::Instance().GetActiveStreakChestEvent());
        }
    }
}

} // namespace

// TODO(streak-chest): the chest's picture and the rewards kept in it.
void StreakChestUpsellView::Config(const Ptr<StreakChestEvent>&) {
    _text->SetText(Localize("STREAK_CHEST:UPSELL_WARNING"));
}

DESCRIBE(StreakChestUpsellView) {
    FIELD(_text);
}

CONTRIBUTE(FeatureLoseWarnings, 300, "streak chest", {.applies = &ChestAtStake, .setUp = &WarnOfChest});

} // namespace velmora
