#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class LTE;

/// The running limited-time room's icon on the home's rail, or the running furniture event's, as the icon's object
/// name says ("LTE" or "DIY"): the time left, and a badge with the cells that the tickets would buy now. It hides while
/// the player is in that event's room; a tap takes the player there.
class LTEHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(LTEHUDIconView, Component)
public:
    static constexpr const char* kLTETemplate = "events/lte/LTEHUDIcon";
    static constexpr const char* kDIYTemplate = "events/lte/DIYHUDIcon";

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

    /// The icon of the home's HUD for that kind of event, while there is one.
    static Ref<LTEHUDIconView> Current(bool diy);
    const Ptr<LTE>& TargetLTE() const { return _targetLTE; }

private:
    void Awake() override;
    void OnEnable() override;
    void ShowTimeLeft();
    Routine Tick();

    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
    Ref<FontController> _timerText;

    Ptr<LTE> _targetLTE;
};

/// The icon that takes the player from an event's room back to the career's rooms.
class CareerHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(CareerHUDIconView, Component)
public:
    static constexpr const char* kTemplate = "events/lte/CareerHUDIcon";

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    void OnTap();
};

} // namespace velmora
