#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace velmora {

class GameObject;
class LeaderboardEventMessage;

/// What tells the three kinds of legacy board apart on screen: pieces of one colour, paint drops, or coupons.
namespace LegacyBoardLook {

enum class Kind { Coupons, Drops, Color };

Kind Of(const LeaderboardEventMessage& event);
/// The localised name of a piece colour, 1 to 6, as a label or a title shows it: "Blue".
std::string ColorName(int color);
/// The colour as a sentence names pieces of it, "Collect blue pieces": in the case and the form that the language's
/// word for pieces asks of it.
std::string ColorInSentence(int color);
/// The same before `count` pieces, in the singular where the language takes it after that count: "1 blaues Teil".
std::string ColorInSentence(int color, int64_t count);
/// The board's localised title.
std::string Title(const LeaderboardEventMessage& event);
/// What a board to come of coupons or drops is about; empty for a board of pieces, whose card says it already.
std::string UpcomingBody(const LeaderboardEventMessage& event);
/// The picture of what the board collects.
std::string Picture(const LeaderboardEventMessage& event);
/// Puts the board's own piece on the trophy of a board of pieces, in its child "Piece", so that a dialog's trophy
/// names the colour as the home's icon does.
void ShowPiece(const Ref<GameObject>& trophy, const LeaderboardEventMessage& event);

} // namespace LegacyBoardLook

} // namespace velmora
