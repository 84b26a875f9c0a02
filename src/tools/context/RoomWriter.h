#pragma once

#include "messages/content/ContextMessages.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "tools/context/PreTransformRoomJsonMessage.h"

namespace velmora {

/// Writes rooms into a context: each one's description and texts, and its encoded cells and conversations.
class RoomWriter {
public:
    RoomWriter(RemoteContextMessage& context, bool includeUnready)
        : _context(context), _includeUnready(includeUnready) {}

    void Write(const RoomJsonMessage& roomJson);

    /// Variant 0 is the room itself.
    static std::string GetNarrativeAppStringKey(int64_t narrativeId, int step, int variant);

private:
    void ProcessRoom(const RoomJsonMessage& roomJson);
    void ProcessRoomVariant(const RoomInfoJson& room, const AltRoomJson& variant);
    void ProcessCells(const RoomJsonMessage& roomJson);
    void ProcessCellVariants(const RoomJsonMessage& roomJson);
    void CheckCellVariants();

    void ProcessNarrative(const RoomJsonMessage& roomJson);
    void ProcessVariantNarrative(const RoomJsonMessage& roomJson);
    Ptr<ConversationMessage> ProcessLine(const NarrativeJson& row, int step, int variant,
                                         const Rows<MustHaveJson>& mustHaves);
    void ProcessMustHaves(const Rows<MustHaveJson>& rows, ConversationMessage& conversation, int variant);

    RemoteContextMessage& _context;
    bool _includeUnready;
    /// Translations of hints by their English text, shared by the rooms of one run.
    std::map<std::string, Ptr<LocalizableStringMessage>> _localizationCache;
    Ptr<ExpansionMessage> _expansion;
    Ptr<ExpansionRoomMessage> _room;
};

} // namespace velmora
