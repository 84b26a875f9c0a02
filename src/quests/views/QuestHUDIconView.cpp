#include "quests/views/QuestHUDIconView.h"

#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDIcons.h"
#include "messages/quests/QuestMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/views/QuestListView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void QuestHUDIconView::OnEnable() {
    QuestManager::QuestsUpdated() += Bind(this, &QuestHUDIconView::Redraw);
}

void QuestHUDIconView::OnDisable() {
    QuestManager::QuestsUpdated() -= Bind(this, &QuestHUDIconView::Redraw);
}

bool QuestHUDIconView::Refresh(bool shouldShow) {
    _shown = shouldShow && !PlayerQuests::VisibleActiveQuests().empty();
    GetGameObject()->SetActive(_shown);
    Redraw();
    return _shown;
}

void QuestHUDIconView::Redraw() {
    const PlayerQuests::QuestList quests = PlayerQuests::VisibleActiveQuests();
    const auto claimable =
        std::ranges::count_if(quests, [](const auto& quest) { return quest->Complete() && !quest->Claimed; });
    SetActiveIfNotNull(_badge, claimable > 0);
    SetTextIfNotNull(_badgeNumber, Concat(claimable));
}

void QuestHUDIconView::OnTap() {
    QuestListView::CreateAndShow();
}

DESCRIBE(QuestHUDIconView) {
    FIELD(_badge);
    FIELD(_badgeNumber);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 200, "quests", {.templatePath = QuestHUDIconView::kTemplatePath, .rightRail = false});

} // namespace velmora
