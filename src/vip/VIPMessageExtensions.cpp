#include "vip/VIPMessageExtensions.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "core/extensions/DictionaryExtensions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPManager.h"

namespace velmora::VIPMessageExtensions {

namespace {

const OrderedMap<int, int64_t>* ChapterOf(const VIPEpisodeMessage& episode) {
    const Ptr<UserVIPMessage> vip = VIPManager::Instance().UserVIP();
    if (!vip) {
        return nullptr;
    }
    const auto chapter = vip->chapterExpansions.find(episode.chapterId);
    return chapter == vip->chapterExpansions.end() ? nullptr : &chapter->second;
}

} // namespace

bool IsUnlocked(const VIPEpisodeMessage& episode) {
    const OrderedMap<int, int64_t>* chapter = ChapterOf(episode);
    return chapter && chapter->contains(episode.episodeIndex);
}

int64_t GetExpansionId(const VIPEpisodeMessage& episode) {
    const OrderedMap<int, int64_t>* chapter = ChapterOf(episode);
    return chapter ? GetValueOrDefault(*chapter, episode.episodeIndex, episode.expansionId) : episode.expansionId;
}

Ptr<ExpansionMessage> GetExpansion(const VIPEpisodeMessage& episode) {
    return GetValueOrDefault(App::Context()->expansions, GetExpansionId(episode), nullptr);
}

} // namespace velmora::VIPMessageExtensions
