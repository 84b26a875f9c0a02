/*
 * Turns state that may be absent into values that callers can use without a null check.
 */
#include "services/ads/AdSettings.h"

#include "engine/core/Format.h"
#include "messages/app/AppStateMessage.h"
#include "services/Hooks.h"

namespace velmora {

Ptr<RewardedVideoMessage> CurrentAdSettings() {
    const AppStateMessage* state = Hooks().state();
    const bool isPresent = state && state->userConfig && state->userConfig->rewardedVideo;
    return isPresent ? state->userConfig->rewardedVideo : New<RewardedVideoMessage>();
}

PlayerEventColumns PlayerEventColumns::Current() {
    const std::optional<PlayerProgress> player = Hooks().playerProgress();
    if (!player) {
        return {};
    }
    // The attempt under way is one more than the stored ones: 2 stored gives "3".
    return {Concat(player->level), Concat(player->attempts + 1), Concat(player->energy)};
}

} // namespace velmora
