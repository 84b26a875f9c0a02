#include "leaderboards/views/LegacyBoardLook.h"

#include "app/localization/LocalizationManager.h"
#include "leaderboards/LeaderboardEvent.h"
#include "messages/leaderboards/LeaderboardMessages.h"

namespace velmora::LegacyBoardLook {

Kind Of(const LeaderboardEventMessage& event) {
    if (event.collectColor >= 1) {
        return Kind::Color;
    }
    return LeaderboardEvent::IsDropCurrency(event) ? Kind::Drops : Kind::Coupons;
}

std::string ColorName(int color) {
    return Localize(Concat("COLOR:CAPITALIZED:", color));
}

std::string Title(const LeaderboardEventMessage& event) {
    switch (Of(event)) {
    case Kind::Color: return Localize("LEADERBOARD:COLOR:NAME", ColorName(event.collectColor));
    case Kind::Drops: return Localize("LEADERBOARD_DIY_EVENT_ITEM_VIEW:HEADER");
    case Kind::Coupons: break;
    }
    return Localize("LEADERBOARD:LTE:NAME");
}

} // namespace velmora::LegacyBoardLook
