#pragma once

#include "core/collections/Contributions.h"
#include "messages/teams/ChatMessages.h"

namespace velmora {

/// Kinds of chat entries that another feature lists in a cell of its own: when an entry of its type may show, and the
/// template of its cell, whose view derives from the chat's cell.
struct ChatMessageKinds {
    struct Entry {
        ChatMessageType type = ChatMessageType::TextMessage;
        bool (*supported)(const ChatMessage& message) = nullptr;
        const char* templatePath = nullptr;
    };

    /// Null when no feature lists the type.
    static const Entry* For(ChatMessageType type) {
        for (const auto& kind : Contributions<ChatMessageKinds>::All()) {
            if (kind.entry.type == type) {
                return &kind.entry;
            }
        }
        return nullptr;
    }
};

} // namespace velmora
