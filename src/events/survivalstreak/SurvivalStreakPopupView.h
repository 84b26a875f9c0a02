#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CountdownLabel;
class FontController;
class SurvivalStreakEventMessage;

/// The survival streak's invitation, with its start button and the event's time left; during the cooldown, the time
/// until the next streak may start instead.
class SurvivalStreakPopupView : public Component {
    DESCRIBED(SurvivalStreakPopupView, Component)
public:
    static constexpr const char* kTemplate = "events/survivalstreak/SurvivalStreakPopupDialog";
    static constexpr const char* kNetworkErrorDialog = "app/Dialogs/NetworkErrorDialog";

    static void Present(const Ptr<SurvivalStreakEventMessage>& event);

    void Configure(const Ptr<SurvivalStreakEventMessage>& event);
    void StartButtonTapped();
    void CloseButtonTapped();

private:
    void OnStarted(bool started);
    void ShowStartFailure();

    Ref<GameObject> _closeButtonContainer;
    std::vector<Ref<GameObject>> _introContainers;
    std::vector<Ref<GameObject>> _cooldownContainers;
    Ref<FontController> _levelsText;
    Ref<CountdownLabel> _eventTimer;
    Ref<CountdownLabel> _cooldownTimer;

    Ptr<SurvivalStreakEventMessage> _event;
    bool _starting = false;
};

} // namespace velmora
