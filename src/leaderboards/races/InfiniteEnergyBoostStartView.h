#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class LeaderboardEventMessage;

/// Celebrates joining the endless-lives race: its hour of endless lives flies to the HUD's lives before the gift is
/// credited.
class InfiniteEnergyBoostStartView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(InfiniteEnergyBoostStartView, Component)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBStartView";

    static void Present(const Ptr<LeaderboardEventMessage>& event, const Action<>& completionHandler);
    void Configure(const Action<>& completionHandler);
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    Ref<FontController> _infiniteEnergyDurationText;
    Ref<Transform> _flyingObjectStartTransform;
    float _flyingObjectWorldSpeed = 5;
    Action<> _completionHandler;
    bool _closed = false;
};

} // namespace velmora
