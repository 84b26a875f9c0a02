#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/puzzle/BonusType.h"

namespace velmora {

/// Something that the player can own or buy for the puzzles, such as a boost or a pack of them.
class PuzzleItemMessage : public ProtobufMessage {
    RECORD(PuzzleItemMessage);

    int id = 0;
    int bonusAmount = 0;
    std::string icon;
    std::string name;
    BonusType bonusType = {};
    /// The price in gems, before the gem economy adjusts it.
    int favorCost = 0;
    std::string description;
    std::string labelReplacement;
    std::string v2;
    std::string v3;
    std::string v4;
    int purchaseQuantity = 0;
    std::string largeIconPrefab;
    int primaryItemId = 0;
    int originalFavorCost = 0;
    int mostPopularTag = 0;
    int bestValueTag = 0;
    std::string quantityLocKey;
};

} // namespace velmora
