/*
 * Builds a short label for a conversation step and maps the conversation records to their protobuf
 * field numbers. The records nest: a step holds choices and a choice holds further steps, so a
 * single step can carry a whole tree of dialogue.
 */
#include "messages/content/ConversationMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

// Both spaces are written even when a part is empty: the key "hello" with mode "pre" and no
// speaker gives "hello pre " with a space at its end.
std::string ConversationMessage::ToString() const {
    return messageKey + " " + mode + " " + speaker;
}

RECORD_FIELDS(MustHaveMessage) {
    PROTO(1, roomId);
    PROTO(2, type);
    PROTO(3, text);
    PROTO(4, localizationKey);
    PROTO(5, relatedCells);
}

// The steps below a choice can have choices of their own, so they must form a tree: a step must
// not be reachable from itself.
RECORD_FIELDS(ChoiceMessage) {
    PROTO(1, promptKey);
    PROTO(2, followup);
    PROTO(3, fallbackMessage);
}

// The numbers do not follow the characters: the left ones have 6, 12, 28 and 29. A new field needs
// a number that is not in this list, wherever its member stands in the class.
RECORD_FIELDS(ConversationMessage) {
    PROTO(1, id);
    PROTO(2, stage);
    PROTO(3, mode);
    PROTO(6, leftCharacterImagePath);
    PROTO(7, rightCharacterImagePath);
    PROTO(8, leftName);
    PROTO(9, rightName);
    PROTO(10, messageKey);
    PROTO(11, speaker);
    PROTO(12, leftCharacter2ImagePath);
    PROTO(13, rightCharacter2ImagePath);
    PROTO(14, centerCharacterImagePath);
    PROTO(15, centerLeftCharacterImagePath);
    PROTO(16, centerRightCharacterImagePath);
    PROTO(17, centerName);
    PROTO(18, itemImagePath);
    PROTO(20, backgroundAnimationPath);
    PROTO(21, backgroundImagePaths);
    PROTO(22, mustHaves);
    PROTO(23, voiceOverIds);
    PROTO(24, leftEmote);
    PROTO(25, rightEmote);
    PROTO(26, choices);
    PROTO(27, bubbleType);
    PROTO(28, leftCharacter3ImagePath);
    PROTO(29, leftCharacter4ImagePath);
    PROTO(30, rightCharacter3ImagePath);
    PROTO(31, rightCharacter4ImagePath);
    PROTO(32, leftCharacterFlipped);
    PROTO(33, leftCharacter2Flipped);
    PROTO(34, leftCharacter3Flipped);
    PROTO(35, leftCharacter4Flipped);
    PROTO(36, leftCharacterBlank);
    PROTO(37, leftCharacter2Blank);
    PROTO(38, leftCharacter3Blank);
    PROTO(39, leftCharacter4Blank);
    PROTO(40, rightCharacterBlank);
    PROTO(41, rightCharacter2Blank);
    PROTO(42, rightCharacter3Blank);
    PROTO(43, rightCharacter4Blank);
    PROTO(44, centerCharacterBlank);
    PROTO(45, centerLeftCharacterBlank);
    PROTO(46, centerRightCharacterBlank);
    PROTO(47, leftNameBlank);
    PROTO(48, rightNameBlank);
    PROTO(49, centerNameBlank);
}

} // namespace velmora
