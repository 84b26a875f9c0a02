#pragma once

#include "engine/assets/Node.h"
#include "messages/puzzle/PuzzleMessage.h"

/// Reads the levels of content/levels, whose format docs/content/levels.md gives. Faults are ContentErrors.
namespace velmora::LevelFormat {

Ptr<PuzzleMessage> Read(const Node& level);
/// One `<Level>` element as plain XML, without macros. `file` names it in errors.
Ptr<PuzzleMessage> Parse(std::string_view xml, std::string_view file = "level");

} // namespace velmora::LevelFormat
