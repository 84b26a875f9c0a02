#pragma once

#include "messages/puzzle/LevelEnums.h"
#include "messages/puzzle/RecipeItemMessage.h"

namespace velmora {

class PuzzleRevisionEditorMessage : public ProtobufMessage {
    RECORD(PuzzleRevisionEditorMessage);

    int revision = 0;
    std::string username;
};

/// A level editor's notes. The game reads none of them.
class PuzzleEditorMessage : public ExtensibleProtobufMessage {
    RECORD(PuzzleEditorMessage);

    /// Keeps `notes` alone.
    Ptr<PuzzleEditorMessage> Copy() const;

    std::string notes;
    std::string tutorial;
    std::vector<Ptr<PuzzleRevisionEditorMessage>> revisionEditors;
    std::vector<Ptr<RecipeItemMessage>> allCheckedRecipeItems;
    std::string vlmMinVersion;
    std::string qftMinVersion;
};

/// In the format only.
class PuzzlePaintMessage : public ExtensibleProtobufMessage {
    RECORD(PuzzlePaintMessage);

    int lifetime = 0;
};

class LevelNodeMessage : public ProtobufMessage {
    RECORD(LevelNodeMessage);

    LevelType displayLevelType = LevelType::Recipe;
};

} // namespace velmora
