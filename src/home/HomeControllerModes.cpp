#include "home/HomeController.h"

namespace velmora {

// TODO(blueprint-mode): the room drawn as its blueprint, with or without its old objects, and the outro's looks,
// through undoable edits that RevertTemporaryModifications takes back; until then the room keeps its looks.
void HomeController::SetBlueprintMode(bool) {}

// TODO(blueprint-mode): the room as the outro's animation wants it.
void HomeController::SetOutroMode() {}

} // namespace velmora
