/*
 * Pairs a reward with its theme in one place, so that views showing the pool pick the look by the
 * same test.
 */
#include "events/survivalstreak/SurvivalStreakPool.h"

#include "core/themes/ThemedObject.h"
#include "messages/events/RewardMessages.h"
#include "rewards/RewardItemView.h"
#include "rewards/Rewards.h"

namespace velmora {

void ShowSurvivalStreakReward(const Ptr<RewardItemMessage>& reward, const Ref<RewardItemView>& view,
                              const Ref<ThemedObject>& themed, const Ptr<Theme>& coinsTheme,
                              const Ptr<Theme>& gemsTheme) {
    // Without a reward, both the theme and the cell stay as they were.
    if (!reward) {
        return;
    }
    ApplyThemeIfNotNull(themed, Gems(*reward) > 0 ? gemsTheme : coinsTheme);
    if (view) {
        view->Configure(reward, {}, false, "", false);
    }
}

} // namespace velmora
