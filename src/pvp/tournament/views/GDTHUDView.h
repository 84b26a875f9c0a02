#pragma once

#include "pvp/match/views/MatchHUDPanel.h"

namespace velmora {

class FontController;
class Image;
class ThemedObject;

/// The tournament's panel on the home's HUD while the player is in the room of the day: the round's currency and the
/// day of the round over the room's gauge and bars, and the doors to the reward tiers and the room's brief.
class GDTHUDView : public MatchHUDPanel {
    DESCRIBED(GDTHUDView, MatchHUDPanel)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTHUDView";

    void RewardMeterButtonPressed();
    void InfoButtonPressed();

private:
    PVPScore PanelScore() const override;
    Signal<>& PanelDataUpdated() const override;
    bool HasMatch() const override;
    void RefreshHeader() override;

    Ref<Image> _roundCurrencyImage;
    Ref<FontController> _dayText;
    Ref<ThemedObject> _themedObject;
};

} // namespace velmora
