#pragma once

#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class FirstWinCoinBonusEventMessage;

/// Doubles the coins of a level that is won at the first attempt: always for the players who have spent nothing or a
/// great deal, and for the others while a scheduled bonus runs.
class FirstWinCoinBonusManager {
public:
    /// The lowest level that can carry the bonus.
    static constexpr int MinLevel = 66;

    static FirstWinCoinBonusManager& Instance();

    static bool AlwaysOn();
    /// The bonuses of the schedule, as the scheduler last read it.
    static std::vector<Ptr<FirstWinCoinBonusEventMessage>>& FirstWinCoinBonusEvents();
    /// The first scheduled bonus that is running, or none; none as well while the bonus is always on.
    Ptr<FirstWinCoinBonusEventMessage> GetActiveFirstWinCoinBonusEvent() const;
};

/// Whether a scheduled bonus runs now; never while the bonus is always on, so that no event is shown for it.
bool IsActive(const FirstWinCoinBonusEventMessage& event);
/// The event's name, as the tools show it: "First Win Coin Bonus " and the id.
std::string Name(const FirstWinCoinBonusEventMessage& event);

} // namespace velmora
