/*
 * Decodes room data and hands out the same object for as long as the bytes under a key stay equal.
 * A repeated room is decoded from its base's bytes and then renumbered by MakeRepeat, which moves
 * conversations and text keys to the repeat's cells. Base and repeat are decoded separately under
 * their own keys, so the renumbering does not reach the base.
 */
#include "home/rooms/RoomCache.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"

namespace velmora {

namespace {

using Conversations = decltype(ExpansionRoomMessage::cellConversations);

constexpr int64_t kCellsPerRoom = 1000;

Global<RoomCache> instance;

// Keeps the cell's last three digits and swaps the room: cell 462001 in room 7462 becomes 7462 *
// 1000 + 1 = 7462001.
int64_t CellInRoom(int64_t cellId, int64_t roomId) {
    return roomId * kCellsPerRoom + cellId % kCellsPerRoom;
}

/// A text key names its cell in its second piece, as in "N:462001:3".
std::optional<int> CellOfKey(const std::string& key) {
    const std::vector<std::string> pieces = Split(key, ':');
    return pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
}

std::string KeyForCell(const std::string& key, int64_t cellId) {
    std::vector<std::string> pieces = Split(key, ':');
    if (pieces.size() > 1) {
        pieces[1] = std::to_string(cellId);
    }
    return Join(pieces, ":");
}

void MoveConversations(Conversations& conversations, int64_t roomId) {
    // The map is emptied first and refilled from its old contents, so no conversation stays under
    // the base's cell.
    for (const auto& [cellId, steps] : std::exchange(conversations, {})) {
        for (const Ptr<ConversationMessage>& step : steps) {
            step->id = CellInRoom(step->id, roomId);
        }
        conversations[CellInRoom(cellId, roomId)] = steps;
    }
}

void MakeRepeat(ExpansionRoomMessage& room, int64_t roomId) {
    MoveConversations(room.cellConversations, roomId);
    // Runs after the move, so cellId is already the repeat's. The strings below are rekeyed in the
    // same way, which keeps a step's key in line with its text; a string key that names no cell
    // stays as it is.
    for (const auto& [cellId, steps] : room.cellConversations) {
        for (const Ptr<ConversationMessage>& step : steps) {
            step->messageKey = KeyForCell(step->messageKey, cellId);
        }
    }
    for (const auto& [key, text] : std::exchange(room.strings, {})) {
        const std::optional<int> cellId = CellOfKey(key);
        room.strings[cellId ? KeyForCell(key, CellInRoom(*cellId, roomId)) : key] = text;
    }
    for (const auto& [number, variant] : room.variants) {
        MoveConversations(variant->cellConversations, roomId);
    }
}

} // namespace

RoomCache& RoomCache::Instance() {
    return *instance;
}

Ptr<ExpansionRoomMessage> RoomCache::Parse(int64_t key, const Bytes& roomBytes) {
    // Equal bytes are required as well as the key, so changed content is decoded anew and replaces
    // the entry.
    if (const auto cached = roomCache.find(key); cached != roomCache.end() && cached->second.bytes == roomBytes) {
        return cached->second.room;
    }
    const auto room = ProtobufMessage::Deserialize<ExpansionRoomMessage>(roomBytes);
    if (ExpansionMessage::IsRepeatedExpansion(key)) {
        MakeRepeat(*room, key);
    }
    roomCache[key] = {roomBytes, room};
    return room;
}

} // namespace velmora
