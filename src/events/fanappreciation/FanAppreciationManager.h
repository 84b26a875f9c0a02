#pragma once

#include "engine/core/Delegate.h"
#include "events/fanappreciation/FanAppreciationMessage.h"

#include <optional>
#include <vector>

namespace velmora {

class UserStateMessage;

/// Thanks long-standing players at level milestones: a gift of boosts and unlimited lives, with a video for the
/// great milestones when it was downloaded in time. A milestone shows only at its very level, after a win.
class FanAppreciationManager {
public:
    static constexpr int kPrepareLevels = 90;
    static constexpr const char* kVideoFolder = "/files/common/fanappreciation/";

    static FanAppreciationManager& Instance();

    /// Every milestone, in order of level.
    const std::vector<FanAppreciationMessage>& EventList() const { return _eventList; }
    /// The first milestone at or above the player's level; none while the feature is off.
    std::optional<FanAppreciationMessage> NextEvent() const;
    Ptr<UserStateMessage> User() const;

    /// Fetches the next milestone's video ahead of time, within 90 levels of it.
    void PrepareIfNeeded();
    /// At a milestone's level: grants the gift and shows the video, when ready, then the gift. The completion runs
    /// with whether anything showed.
    bool ShowPopupIfNeeded(const Action<bool>& completion);
    void ShowGiftDialog(const Action<bool>& completion);

    FanAppreciationManager();

private:
    std::vector<FanAppreciationMessage> _eventList;
};

} // namespace velmora
