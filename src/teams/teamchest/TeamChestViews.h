#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class TeamChestLevelMessage;

/// The team chest's dialogs that its manager opens.
namespace TeamChestViews {

void PresentReward(const Ptr<TeamChestLevelMessage>& chest, int levelCount);
void PresentMaxKeysReached();
void PresentEventStart();

} // namespace TeamChestViews

} // namespace velmora
