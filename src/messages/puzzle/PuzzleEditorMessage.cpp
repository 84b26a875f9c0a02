/*
 * Ties the level editor's records to their serialized field numbers. PuzzleEditorMessage has its
 * own Copy, which CopyOf prefers to a member-by-member copy, so a new member is left out of copies
 * unless it is added there.
 */
#include "messages/puzzle/PuzzleEditorMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

Ptr<PuzzleEditorMessage> PuzzleEditorMessage::Copy() const {
    auto copy = New<PuzzleEditorMessage>();
    copy->notes = notes;
    return copy;
}

RECORD_FIELDS(PuzzleRevisionEditorMessage) {
    PROTO(1, revision);
    PROTO(2, username);
}

RECORD_FIELDS(PuzzleEditorMessage) {
    PROTO(1, notes);
    PROTO(2, tutorial);
    PROTO(3, revisionEditors);
    PROTO(5, allCheckedRecipeItems);
    PROTO(6, vlmMinVersion);
    PROTO(7, qftMinVersion);
}

RECORD_FIELDS(PuzzlePaintMessage) {
    PROTO(1, lifetime);
}

RECORD_FIELDS(LevelNodeMessage) {
    PROTO(2, displayLevelType);
}

} // namespace velmora
