/*
 * Answers questions about one VIP episode by joining the content's episode record with the
 * player's own map of chapters and rooms. An entry in that map means the episode is unlocked, and
 * its room id then takes the place of the content's. The price queries build on this: a locked
 * episode adds its unlock cost, and the tickets left after it go to the room's cells. Nothing is
 * cached here, so answers follow the manager's current state.
 */
#include "vip/VIPMessageExtensions.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPManager.h"

namespace velmora::VIPMessageExtensions {

namespace {

// The result points into the player's own map, so use it at once and do not keep it across a
// change to that map. Null means the chapter has no entry.
const OrderedMap<int, int64_t>* ChapterOf(const VIPEpisodeMessage& episode) {
    const Ptr<UserVIPMessage> vip = VIPManager::Instance().UserVIP();
    const auto chapter = vip->chapterExpansions.find(episode.chapterId);
    return chapter == vip->chapterExpansions.end() ? nullptr : &chapter->second;
}

} // namespace

int64_t GetExpansionId(const VIPEpisodeMessage& episode) {
    const OrderedMap<int, int64_t>* chapter = ChapterOf(episode);
    return chapter ? GetValueOrDefault(*chapter, episode.episodeIndex, episode.expansionId) : episode.expansionId;
}

Ptr<ExpansionMessage> GetExpansion(const VIPEpisodeMessage& episode) {
    return GetValueOrDefault(App::Context()->expansions, GetExpansionId(episode), nullptr);
}

bool IsUnlocked(const VIPEpisodeMessage& episode) {
    const OrderedMap<int, int64_t>* chapter = ChapterOf(episode);
    return chapter && chapter->contains(episode.episodeIndex);
}

bool IsComplete(const VIPEpisodeMessage& episode) {
    return UserRooms().IsExpansionDone(GetExpansionId(episode));
}

// Compared by chapter and index, not by pointer, so a separate copy of the episode also matches.
bool IsActive(const VIPEpisodeMessage& episode) {
    const Ptr<VIPEpisodeMessage> active = VIPManager::Instance().ActiveEpisode();
    return active && active->chapterId == episode.chapterId && active->episodeIndex == episode.episodeIndex;
}

bool CanUnlock(const VIPEpisodeMessage& episode) {
    return IsActive(episode) && !IsUnlocked(episode) && VIPManager::Instance().Tickets() >= episode.ticketCost;
}

int RemainingUnlockCost(const VIPEpisodeMessage& episode) {
    return IsUnlocked(episode) ? 0 : episode.ticketCost;
}

int64_t RemainingCost(const VIPEpisodeMessage& episode) {
    const Ptr<ExpansionMessage> room = GetExpansion(episode);
    if (!room || room->cells.empty()) {
        return 0;
    }
    return int64_t{RemainingUnlockCost(episode)} + velmora::RemainingCost(*room);
}

bool CanCompleteRoom(const VIPEpisodeMessage& episode) {
    // The room must be checked first: RemainingCost gives 0 for a missing room, which a balance of
    // 0 would already cover.
    return GetExpansion(episode) && VIPManager::Instance().Tickets() >= RemainingCost(episode);
}

int GetNumCellsCanBeCompleted(const VIPEpisodeMessage& episode) {
    const Ptr<ExpansionMessage> room = GetExpansion(episode);
    if (!room) {
        return 0;
    }
    // With 5 tickets and a locked episode priced 3, 2 are left for cells; once it is unlocked, all
    // 5 are. The difference is negative when the unlock itself is not covered.
    return velmora::GetNumCellsCanBeCompleted(*room,
                                              int64_t{VIPManager::Instance().Tickets()} - RemainingUnlockCost(episode));
}

std::string GetTitleBundleName(const VIPEpisodeMessage& episode) {
    return episode.titleBundleName63 + AppConfig::AssetBundleSuffix;
}

} // namespace velmora::VIPMessageExtensions
