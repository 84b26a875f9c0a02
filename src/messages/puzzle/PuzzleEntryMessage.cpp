/*
 * Ties the puzzle field to its number, with PuzzleMessage's full definition included.
 */
#include "messages/puzzle/PuzzleEntryMessage.h"

#include "messages/base/Fields.h"
#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

RECORD_FIELDS(PuzzleEntryMessage) {
    PROTO(1, puzzle);
}

} // namespace velmora
