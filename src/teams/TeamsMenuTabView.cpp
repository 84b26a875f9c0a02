#include "teams/TeamsMenuTabView.h"

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "messages/teams/TeamMessages.h"
#include "teams/PlayerTeam.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatListener.h"
#include "teams/ftue/TeamFtueView.h"
#include "teams/views/TeamHUDIconView.h"

namespace velmora {

std::string TeamsMenuTabView::BadgeText() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team || team->id <= 0) {
        return {};
    }
    int count = ChatListener::Instance().NewCount();
    if (CanApproveMembershipRequests(*team)) {
        count += static_cast<int>(team->membershipRequests.size());
    }
    return TeamHUDIconView::CountText(count);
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
    const bool pointed = TeamFtueView::PointsAtTeamButton();
    if (pointed != tab->ArrowShown()) {
        tab->SetArrowShown(pointed);
    }
}

DESCRIBE(TeamsMenuTabView) {}

} // namespace velmora
