#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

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
    };

    static bool Open();
    static Ptr<SeasonPassEventMessage> Running();
    static Ptr<SeasonPassEventMessage> Coming();
    static Ptr<SeasonPassEventMessage> Last();
};

} // namespace velmora
