#pragma once

#include <string>

namespace velmora {

class LeaderboardEventMessage;

/// What tells the three kinds of legacy board apart on screen: pieces of one colour, paint drops, or coupons.
namespace LegacyBoardLook {

enum class Kind { Coupons, Drops, Color };

Kind Of(const LeaderboardEventMessage& event);
/// The localised name of a piece colour, 1 to 6.
std::string ColorName(int color);
/// The board's localised title.
std::string Title(const LeaderboardEventMessage& event);

} // namespace LegacyBoardLook

} // namespace velmora
