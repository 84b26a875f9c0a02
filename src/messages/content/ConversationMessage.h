#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

class ConversationMessage;

/// An item that a client asks for in a narrative step.
class MustHaveMessage : public ProtobufMessage {
    RECORD(MustHaveMessage);

    int64_t roomId = 0;
    std::string type;
    std::string text;
    std::string localizationKey;
    /// Cell numbers within the room.
    std::vector<int64_t> relatedCells;

    /// Not saved: shown before the text.
    std::string Prefix;
};

/// One answer that the player can give, and the steps that follow it.
class ChoiceMessage : public ProtobufMessage {
    RECORD(ChoiceMessage);

    std::string promptKey;
    std::vector<Ptr<ConversationMessage>> followup;
    Ptr<ConversationMessage> fallbackMessage;
};

/// One step of a narrated conversation.
class ConversationMessage : public ProtobufMessage {
    RECORD(ConversationMessage);

    std::string ToString() const;

    /// The id of the cell that it belongs to.
    int64_t id = 0;
    int stage = 0;
    /// The step's kind, such as "pre" or "post" for before and after a cell's work.
    std::string mode;
    std::string leftCharacterImagePath;
    std::string rightCharacterImagePath;
    std::string leftName;
    std::string rightName;
    /// The key of its text among its room's texts.
    std::string messageKey;
    std::string speaker;
    std::string leftCharacter2ImagePath;
    std::string rightCharacter2ImagePath;
    std::string centerCharacterImagePath;
    std::string centerLeftCharacterImagePath;
    std::string centerRightCharacterImagePath;
    std::string centerName;
    std::string itemImagePath;
    std::string backgroundAnimationPath;
    std::vector<std::string> backgroundImagePaths;
    std::vector<Ptr<MustHaveMessage>> mustHaves;
    std::vector<int> voiceOverIds;
    std::string leftEmote;
    std::string rightEmote;
    std::vector<Ptr<ChoiceMessage>> choices;
    std::string bubbleType;
    std::string leftCharacter3ImagePath;
    std::string leftCharacter4ImagePath;
    std::string rightCharacter3ImagePath;
    std::string rightCharacter4ImagePath;
    bool leftCharacterFlipped = false;
    bool leftCharacter2Flipped = false;
    bool leftCharacter3Flipped = false;
    bool leftCharacter4Flipped = false;
    /// The blank flags say that the author emptied the place on purpose.
    bool leftCharacterBlank = false;
    bool leftCharacter2Blank = false;
    bool leftCharacter3Blank = false;
    bool leftCharacter4Blank = false;
    bool rightCharacterBlank = false;
    bool rightCharacter2Blank = false;
    bool rightCharacter3Blank = false;
    bool rightCharacter4Blank = false;
    bool centerCharacterBlank = false;
    bool centerLeftCharacterBlank = false;
    bool centerRightCharacterBlank = false;
    bool leftNameBlank = false;
    bool rightNameBlank = false;
    bool centerNameBlank = false;

    /// Not saved: the step was inserted as the follow-up of a choice.
    bool IsChoiceFollowup = false;
};

} // namespace velmora
