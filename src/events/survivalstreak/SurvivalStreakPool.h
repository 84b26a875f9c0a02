#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class RewardItemMessage;
class RewardItemView;
class Theme;
class ThemedObject;

/// The survival streak's reward in a cell, and the look that goes with it: the gem look for gems, else the coin look.
void ShowSurvivalStreakReward(const Ptr<RewardItemMessage>& reward, const Ref<RewardItemView>& view,
                              const Ref<ThemedObject>& themed, const Ptr<Theme>& coinsTheme,
                              const Ptr<Theme>& gemsTheme);

} // namespace velmora
