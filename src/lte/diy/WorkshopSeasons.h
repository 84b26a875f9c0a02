#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <vector>

namespace velmora {

class DIYItemMessage;
class SeasonPassEventMessage;

/// The seasons of furniture that a feature runs beside the workshop's events, which the workshop's tab weighs against
/// its own before it makes its card: which card to show, and on which subject it opens. The feature whose part of the
/// card shows them contributes the answers from its own folder; without it no season runs and none has furniture.
struct WorkshopSeasons {
    struct Entry {
        /// Whether the feature gives furniture at all now.
        bool (*open)() = nullptr;
        /// Its season that runs with a piece still to give, the next such, and the last with one left unclaimed.
        Ptr<SeasonPassEventMessage> (*running)() = nullptr;
        Ptr<SeasonPassEventMessage> (*coming)() = nullptr;
        Ptr<SeasonPassEventMessage> (*last)() = nullptr;
        /// The dates of one of its seasons for the player.
        int64_t (*startTime)(const SeasonPassEventMessage& season) = nullptr;
        int64_t (*endTime)(const SeasonPassEventMessage& season) = nullptr;
        /// The season's pieces of furniture that the player does not own yet, in the order of its tracks.
        std::vector<Ptr<DIYItemMessage>> (*unownedPieces)(SeasonPassEventMessage& season) = nullptr;
        /// The piece that the season's card features; null for none.
        Ptr<DIYItemMessage> (*featuredPiece)(SeasonPassEventMessage& season) = nullptr;
        /// Whether the season runs and the player may claim the piece from it now.
        bool (*canClaim)(SeasonPassEventMessage& season, int64_t diyItemId) = nullptr;
    };

    static bool Open();
    static Ptr<SeasonPassEventMessage> Running();
    static Ptr<SeasonPassEventMessage> Coming();
    static Ptr<SeasonPassEventMessage> Last();
    /// 0, none and false where no feature runs seasons.
    static int64_t StartTime(const SeasonPassEventMessage& season);
    static int64_t EndTime(const SeasonPassEventMessage& season);
    static std::vector<Ptr<DIYItemMessage>> UnownedPieces(SeasonPassEventMessage& season);
    static Ptr<DIYItemMessage> FeaturedPiece(SeasonPassEventMessage& season);
    static bool CanClaim(SeasonPassEventMessage& season, int64_t diyItemId);
};

} // namespace velmora
