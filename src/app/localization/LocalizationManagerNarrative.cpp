/*
 * Finds the texts and names that belong to conversations and cells, and builds the fixed narrative
 * steps. A step carries a message key and an id; MessageText gets the room from the id through
 * `sources.room` and looks the key up there, with the global table as the fallback. The narrative
 * getters differ only in speaker, mode and key, and share MakeStep through RerodSays and
 * VadizSays. They dereference the given step, so it must not be null.
 */
#include "app/localization/LocalizationManager.h"

#include "messages/content/ExpansionRoomMessage.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {
namespace {

// Copies only the id from `source`, since MessageText derives the room from it. The other fields
// that are not set here or by the caller keep the defaults of a new message.
Ptr<ConversationMessage> MakeStep(const ConversationMessage& source, const char* mode, const char* messageKey) {
    auto step = New<ConversationMessage>();
    step->id = source.id;
    step->mode = mode;
    step->messageKey = messageKey;
    step->leftCharacterFlipped = true;
    step->leftCharacter2Flipped = true;
    step->leftCharacter3Flipped = true;
    step->leftCharacter4Flipped = true;
    return step;
}

Ptr<ConversationMessage> RerodSays(const ConversationMessage& source, const char* mode, const char* messageKey) {
    Ptr<ConversationMessage> step = MakeStep(source, mode, messageKey);
    step->speaker = "right";
    step->rightCharacterImagePath = "Rerod_Happy";
    step->rightName = "Rerod";
    return step;
}

Ptr<ConversationMessage> VadizSays(const ConversationMessage& source, const char* messageKey) {
    Ptr<ConversationMessage> step = MakeStep(source, "pre", messageKey);
    step->speaker = "left";
    step->leftCharacterImagePath = "Vadiz_Neutral";
    step->leftName = "Vadiz";
    return step;
}

// "Rerod" is looked up as "CHARACTER:Rerod", and the name itself is shown if that key is unknown.
// An empty name returns early, so that no lookup is made, and no warning logged, for a bare
// "CHARACTER:".
std::string CharacterName(const LocalizationManager& localization, const std::string& name) {
    return name.empty() ? name : localization.GetStringWithBackup("CHARACTER:" + name, name, false);
}

} // namespace

// A key that the room holds replaces the backup, in the player's language or else in English. The
// global table is asked only when the result is still empty, so a backup text that is given hides
// the global text.
std::string GetStringForKey(const ExpansionRoomMessage& room, std::string_view key, std::string_view backupText) {
    std::string text(backupText);
    if (const auto found = room.strings.find(std::string(key)); found != room.strings.end()) {
        const std::string language = LocalizationManager::Instance().LanguageCode();
        text = found->second->HasValue(language) ? found->second->GetValue(language) : found->second->en;
    }
    // Localize may pick the "_NGE" variant of the key; the room's own strings are searched for the
    // plain key only.
    return text.empty() ? Localize(key) : text;
}

std::string MessageText(const ConversationMessage& step) {
    const auto room = LocalizationManager::Instance().sources.room(CellMessage::GetExpansionId(step.id));
    return room ? GetStringForKey(*room, step.messageKey) : std::string();
}

std::string LocalizationManager::GetLeftConversationName(const Ptr<ConversationMessage>& conv) const {
    return CharacterName(*this, conv->leftName);
}

std::string LocalizationManager::GetRightConversationName(const Ptr<ConversationMessage>& conv) const {
    return CharacterName(*this, conv->rightName);
}

std::string LocalizationManager::GetCellCTAName(const Ptr<CellMessage>& cell) const {
    if (!cell) {
        Breadcrumbs::Notify(std::runtime_error("LocalizationManager.GetCellCTAName: cell is null"));
        return {};
    }
    const Ptr<ExpansionRoomMessage> room = sources.room(cell->expansionID);
    // Without the room there is no table to search, so the failure is reported and the caller gets
    // an empty name.
    if (!room) {
        Breadcrumbs::Notify(std::runtime_error(
            Format("LocalizationManager.GetCellCTAName: ExpansionRoomMessage not found for expansionID: {0}",
                   cell->expansionID)));
        return {};
    }
    // The qualified name is needed because the member functions called GetStringForKey hide the
    // free one here. Cell 7 with variant 2 gives "CN:7:V2", and with variant 0 it gives "CN:7".
    return velmora::GetStringForKey(*room,
                                    Format(cell->variant > 0 ? "CN:{0}:V{1}" : "CN:{0}", cell->id, cell->variant));
}

// Modes other than "pre" and "post" pass without a lookup, and so does English. For the rest, any
// text that MessageText finds will do, including the English one it falls back to.
bool LocalizationManager::HasTranslatedNarrative(const Ptr<ConversationMessage>& conv) const {
    return (conv->mode != "pre" && conv->mode != "post") || IsEnglish() || !MessageText(*conv).empty();
}

Ptr<ConversationMessage>
LocalizationManager::GetExpansionStartNarrative(const Ptr<ConversationMessage>& blueprintMessage) const {
    return RerodSays(*blueprintMessage, "pre", "NARRATIVE:ROOM_START");
}

Ptr<ConversationMessage>
LocalizationManager::GetLTEStartNarrative1(const Ptr<ConversationMessage>& blueprintMessage) const {
    return RerodSays(*blueprintMessage, "pre", "LTE:NARRATIVE_TUTORIAL_1");
}

Ptr<ConversationMessage>
LocalizationManager::GetLTEStartNarrative2(const Ptr<ConversationMessage>& blueprintMessage) const {
    return RerodSays(*blueprintMessage, "pre", "LTE:NARRATIVE_TUTORIAL_2");
}

Ptr<ConversationMessage>
LocalizationManager::GetExpansionCompleteNarrative(const Ptr<ConversationMessage>& curtainMessage) const {
    return RerodSays(*curtainMessage, "post", "NARRATIVE:ROOM_END");
}

Ptr<ConversationMessage>
LocalizationManager::GetDIYTutorialNarrative(const Ptr<ConversationMessage>& blueprintMessage) const {
    return VadizSays(*blueprintMessage, "DIY:TUTORIAL_08");
}

Ptr<ConversationMessage>
LocalizationManager::GetDIYIntroNarrative(const Ptr<ConversationMessage>& blueprintMessage) const {
    return VadizSays(*blueprintMessage, "LTE_DROP:INTRO_NARRATIVE_1");
}

Ptr<ConversationMessage> LocalizationManager::GetDIYIntroNarrative2(const Ptr<ConversationMessage>& blueprintMessage,
                                                                    bool isQuest) const {
    return VadizSays(*blueprintMessage, isQuest ? "LTE_QUEST:INTRO_NARRATIVE_2" : "LTE_DROP:INTRO_NARRATIVE_2:GLOVES");
}

} // namespace velmora
