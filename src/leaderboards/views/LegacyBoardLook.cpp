/*
 * Sorts a legacy board into one of three kinds and picks its title, upcoming text, picture and
 * trophy piece by that kind. Of makes the decision and the other event functions switch on its
 * answer, so a change to its tests moves every text and picture together. Nothing is stored: each
 * call works the kind out again from the event.
 */
#include "leaderboards/views/LegacyBoardLook.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "leaderboards/LeaderboardEvent.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/images/ImageExtensions.h"

namespace velmora::LegacyBoardLook {

Kind Of(const LeaderboardEventMessage& event) {
    // The colour is tested first, so an event with collectColor 3 is a colour board whatever its
    // currency or group key says; 0 or less goes on to the next test.
    if (event.collectColor >= 1) {
        return Kind::Color;
    }
    // A board to come of a room the player does not hold yet is told by its kind.
    const bool drops =
        LeaderboardEvent::IsDropCurrency(event) || LeaderboardEvent::GroupKey(event) == "leaderboard_drop";
    return drops ? Kind::Drops : Kind::Coupons;
}

std::string ColorName(int color) {
    return Localize(Concat("COLOR:CAPITALIZED:", color));
}

std::string ColorInSentence(int color) {
    return Localize(Concat("COLOR:IN_SENTENCE:", color));
}

std::string ColorInSentence(int color, int64_t count) {
    return LocalizeCount(Concat("COLOR:IN_SENTENCE:", color), count);
}

std::string Title(const LeaderboardEventMessage& event) {
    switch (Of(event)) {
    case Kind::Color: return Localize("LEADERBOARD:COLOR:NAME", ColorName(event.collectColor));
    case Kind::Drops: return Localize("LEADERBOARD_DIY_EVENT_ITEM_VIEW:HEADER");
    // Coupons leave the switch for the return below it, which gives the function a result on every
    // path.
    case Kind::Coupons: break;
    }
    return Localize("LEADERBOARD:LTE:NAME");
}

std::string UpcomingBody(const LeaderboardEventMessage& event) {
    switch (Of(event)) {
    case Kind::Color: return {};
    case Kind::Drops: return Localize("LEADERBOARD:UPCOMING_DROPS");
    case Kind::Coupons: break;
    }
    return Localize("LEADERBOARD:UPCOMING_COUPONS");
}

std::string Picture(const LeaderboardEventMessage& event) {
    switch (Of(event)) {
    case Kind::Color: return "eventArt/leaderboard/leaderboard_color";
    case Kind::Drops: return "eventArt/leaderboard/leaderboard_drop";
    case Kind::Coupons: break;
    }
    return "eventArt/leaderboard/leaderboard_tickets";
}

void ShowPiece(const Ref<GameObject>& trophy, const LeaderboardEventMessage& event) {
    // The child is looked up just for a colour board with a trophy. In the other cases, and when
    // the trophy has no such child, the pointer is null and the picture stays as it is.
    const Ref<Transform> piece = trophy && Of(event) == Kind::Color ? trophy->GetTransform()->Find("Piece") : nullptr;
    if (!piece) {
        return;
    }
    LoadSprite(piece->GetGameObject()->GetComponent<Image>(), LeaderboardEvent::CurrencyImagePath(event));
}

} // namespace velmora::LegacyBoardLook
