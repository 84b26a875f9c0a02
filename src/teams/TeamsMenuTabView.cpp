#include "teams/TeamsMenuTabView.h"

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "teams/ftue/TeamFtueView.h"
#include "teams/views/TeamHUDIconView.h"

namespace velmora {

std::string TeamsMenuTabView::BadgeText() {
    return TeamHUDIconView::BadgeText();
}

void TeamsMenuTabView::LateUpdate() {
    const Ref<BottomMenuHudButtonView> tab = GetComponentInParent<BottomMenuHudButtonView>();
    if (!tab) {
        return;
    }
    const std::string badge = BadgeText();
    if (badge != tab->BadgeText()) {
        tab->SetBadgeText(badge);
    }
    // The arrow asks for a press, so it shows only while the tab takes one.
    const bool pointed = TeamFtueView::PointsAtTeamButton() && !TeamFtueView::WaitsForTheTeamTab();
    if (pointed != tab->ArrowShown()) {
        tab->SetArrowShown(pointed);
    }
}

DESCRIBE(TeamsMenuTabView) {}

} // namespace velmora
