#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class UserDailyGemPackMessage;

/// The thirty days of gems bought once.
// TODO(store): the offer itself; until it is built no pack is in force.
class DailyGemPackManager {
public:
    static DailyGemPackManager& Instance();

    /// The player's pack in force; null when there is none.
    Ptr<UserDailyGemPackMessage> GetUserDailyGemPack() { return nullptr; }
    /// Marks the pack bought.
    void Purchase(const Ptr<UserDailyGemPackMessage>&) {}
};

} // namespace velmora
