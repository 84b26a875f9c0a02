/*
 * Adds two debug actions for the VIP episodes: one hands over the rooms to complete, the other
 * records each episode's room as unlocked in the player's VIP data.
 */
#include "app/control/DebugActions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"

namespace velmora {

namespace {

// The debug actions' buttons over the VIP rooms.

/// Every unlocked episode's room, all but the last episode's whole.
std::vector<DebugActions::Room> UnlockedRooms() {
    std::vector<DebugActions::Room> rooms;
    const std::vector<Ptr<VIPEpisodeMessage>> episodes = VIPManager::Instance().AllEpisodes();
    for (int k = 0; k < std::ssize(episodes); ++k) {
        if (!VIPMessageExtensions::IsUnlocked(*episodes[k])) {
            continue;
        }
        const Ptr<ExpansionMessage> room = VIPMessageExtensions::GetExpansion(*episodes[k]);
        if (room && !room->cells.empty()) {
            // The flag follows the position in the full list, locked episodes included. With four
            // episodes and only the first two unlocked, both get true, since only index 3 would
            // get false.
            rooms.push_back({room, k < std::ssize(episodes) - 1});
        }
    }
    return rooms;
}

void UnlockAll() {
    const Ptr<UserVIPMessage> vip = VIPManager::Instance().UserVIP();
    if (!vip) {
        return;
    }
    for (const Ptr<VIPEpisodeMessage>& episode : VIPManager::Instance().AllEpisodes()) {
        // Entries are keyed by chapter and then by episode index, so running the action again
        // writes the same ids.
        vip->chapterExpansions[episode->chapterId][episode->episodeIndex] =
            VIPMessageExtensions::GetExpansionId(*episode);
    }
}

} // namespace

CONTRIBUTE(DebugActions, 200, "VIPCompleteAll", {.rooms = &UnlockedRooms});
CONTRIBUTE(DebugActions, 201, "VIPUnlockAll", {.run = &UnlockAll});

} // namespace velmora
