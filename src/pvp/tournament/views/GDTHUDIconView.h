#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;

/// The tournament's icon on the home's rail while a tournament runs: how long today's room stays open, a badge
/// while a room waits to be joined or its ribbons buy a cell, and a tap that shows what ended or the tournament.
class GDTHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(GDTHUDIconView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTHUDIcon";

    /// The icon on the rail now; null while it is not there.
    static Ref<GDTHUDIconView> Current();

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

private:
    void OnEnable() override;
    void ShowTime();
    Routine Tick();

    Ref<FontController> _timerText;
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
};

} // namespace velmora
