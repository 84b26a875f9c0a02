/*
 * Puts each question about event currencies to the contributions in turn, skipping those without
 * the hook, and stops at the first useful answer. When none has one, the result is false, the
 * caller's fallback, an empty string or 0. Weigh stands apart as the shared arithmetic for adding
 * a currency to a table.
 */
#include "puzzle/control/CurrencyDrops.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/picker/TileTable.h"

namespace velmora {

Ptr<TileMessage> CurrencyDrops::Weigh(const FallingTile& falling, TileTable& table, TilePropertyType type,
                                      float probability, int forcedAt) {
    const Ptr<TileMessage> tile = TileMessage::Of(type);
    // With a total of 60 and a probability of 0.25, the weight is 60 * 0.25 / 0.75 = 20, a quarter
    // of the new 80. The probability must be below 1.
    table.Set(tile, table.TotalWeight() * probability / (1 - probability));
    return falling.fallenTiles == forcedAt ? tile : nullptr;
}

bool CurrencyDrops::Collects(TilePropertyType type) {
    for (const auto& item : Contributions<CurrencyDrops>::All()) {
        if (item.entry.collects && item.entry.collects(type)) {
            return true;
        }
    }
    return false;
}

std::string CurrencyDrops::Picture(TilePropertyType type, const std::string& fallback) {
    for (const auto& item : Contributions<CurrencyDrops>::All()) {
        if (item.entry.picture) {
            // An empty picture means that the event passes, and the search goes on.
            if (std::string picture = item.entry.picture(type); !picture.empty()) {
                return picture;
            }
        }
    }
    return fallback;
}

std::string CurrencyDrops::TicketImage(const PuzzleMessage& puzzle) {
    for (const auto& item : Contributions<CurrencyDrops>::All()) {
        if (item.entry.ticketImage) {
            if (std::string image = item.entry.ticketImage(puzzle); !image.empty()) {
                return image;
            }
        }
    }
    return {};
}

float CurrencyDrops::TicketProbability(const PuzzleMessage& puzzle) {
    for (const auto& item : Contributions<CurrencyDrops>::All()) {
        if (item.entry.ticketProbability) {
            if (const float probability = item.entry.ticketProbability(puzzle); probability > 0) {
                return probability;
            }
        }
    }
    return 0;
}

} // namespace velmora
