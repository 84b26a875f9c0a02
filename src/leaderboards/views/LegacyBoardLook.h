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
/// What a board to come of coupons or drops is about; empty for a board of pieces, whose card says it already.
std::string UpcomingBody(const LeaderboardEventMessage& event);
/// The picture of what the board collects.
std::string Picture(const LeaderboardEventMessage& event);

} // namespace LegacyBoardLook

} // namespace velmora
