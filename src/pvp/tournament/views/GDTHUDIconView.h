#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class ThemedObject;

/// The tournament's icon on the home's rail while a tournament runs: the day of the round in the round's colours, how
/// long today's room stays open or that the results are in, a badge while a room waits to be joined or its ribbons buy
/// a cell, and a tap that shows what ended or the tournament.
class GDTHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(GDTHUDIconView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTHUDIcon";

    /// The icon on the rail now; null while it is not there.
    static Ref<GDTHUDIconView> Current();

    /// Normal while the player plays in a bracket or reached the final round; otherwise it gives way to others.
    int Priority() const override;
    bool Refresh(bool shouldShow) override;
    void OnTap();
    /// The glow under the icon while its tutorial points at it.
    void SetFTUESpotlightActive(bool active);

private:
    void OnEnable() override;
    void ShowTime();
    void ShowDay();
    Routine Tick();

    Ref<FontController> _timerText;
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
    Ref<FontController> _dayText;
    Ref<GameObject> _ftueSpotlight;
    Ref<ThemedObject> _themedObject;
    Ref<GameObject> _bannerTimer;
    Ref<GameObject> _bannerResults;
};

} // namespace velmora
