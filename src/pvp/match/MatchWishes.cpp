/*
 * The wishes are read straight from the content: the prefix is written into the conversation's own
 * entries, so a later call for the same room with another prefix overwrites it there. The first
 * conversation in "mustHave" mode wins, even when its list is empty.
 */
#include "pvp/match/MatchWishes.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/core/Log.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"

namespace velmora {

namespace {

constexpr char kMustHaveMode[] = "mustHave";
constexpr char kStyleType[] = "style";

} // namespace

std::vector<Ptr<MustHaveMessage>> MatchWishes(int64_t roomId, const std::string& prefix, const std::string& feature) {
    const int64_t firstCell = CellMessage::IdInExpansion(roomId, 1);
    for (const Ptr<ConversationMessage>& conversation : App::Context()->GetCellConversations(firstCell)) {
        if (!conversation || conversation->mode != kMustHaveMode) {
            continue;
        }
        // A null entry is passed over here but stays in the returned list.
        for (const Ptr<MustHaveMessage>& entry : conversation->mustHaves) {
            if (entry && entry->type != kStyleType) {
                entry->Prefix = prefix;
            }
        }
        return conversation->mustHaves;
    }
    Log::Error("{0}: Missing mustHave mode narrative for cell {1} in room {2}", feature, firstCell, roomId);
    return {};
}

} // namespace velmora
