#pragma once

#include "messages/puzzle/BoardEnums.h"

namespace velmora {

class PuzzleMessage;

namespace PuzzleColorReplacer {

/// A copy of the level in which its highest colour has become `requiredColor`, for events that count tiles of that
/// colour. Absent when the level has the colour already, or has none to replace.
Ptr<PuzzleMessage> EnsureColor(PuzzleMessage& puzzle, TileColor requiredColor);

} // namespace PuzzleColorReplacer

} // namespace velmora
