#pragma once

namespace velmora {

class HUDView;

/// What the parts of the home's heads-up display share: the HUD that owns them, through which they reach its buttons,
/// its rails and one another. A part lives as long as its HUD, and runs its routines on it.
class HUDPart {
public:
    HUDPart(const HUDPart&) = delete;
    HUDPart& operator=(const HUDPart&) = delete;

protected:
    explicit HUDPart(HUDView& hud) : _hud(hud) {}
    ~HUDPart() = default;

    HUDView& Hud() const { return _hud; }

private:
    HUDView& _hud;
};

} // namespace velmora
