#pragma once

#include "core/collections/HubPart.h"
#include "engine/canvas/Edges.h"

namespace velmora {

class Graphic;
class HUDView;
class RectTransform;

/// Where the HUD's buttons, rails and bottom menu stand on a screen of either shape: the room buttons upright or in a
/// row along the foot, the blueprint button, the dock between them, the play button on the dock, and each rail run
/// down to what stands under it.
class HUDLayout : public HubPart<HUDView> {
public:
    explicit HUDLayout(HUDView& hud) : HubPart(hud) {}

    /// The layout of the home's HUD, while the home shows one; null elsewhere.
    static HUDLayout* AtHome();

    /// Notes where each rail rests once its show clip is over; once, as the HUD wakes.
    void NoteRailsAtRest();
    /// The room buttons and the rails for the screen's shape.
    void LayOutForShape();
    /// Each rail runs down to what stands under it, and on in another column.
    void LayOutRails();
    /// The bottom menu's tabs, and the dock and the play button for the tabs that show.
    void UpdateBottomMenuHUD();
    /// What each icon that either rail lays out draws, its pills and badges too, in `space`, where it stands now.
    std::vector<Rect> ShownIconBounds(const RectTransform& space) const;
    /// The same for the buttons at the foot of the left rail that show: the room task list's, the room list's and the
    /// room button.
    std::vector<Rect> RoomButtonBounds(const RectTransform& space) const;

private:
    void ArrangeRoomButtonsForShape();
    void ArrangeBluePrintButtonForShape();
    void ArrangeBottomMenuForShape();
    /// What stands under the rails, in the HUD's space, where it is laid out.
    std::vector<Rect> RailFloors() const;
    /// Each rail once, at the size its texts' pills now have.
    void LayOutRailsOnce();
    /// A shrunk rail's icons stay as easy to press and to read as at full size.
    void KeepIconsUsable(const std::vector<RectTransform*>& icons, float scale);
    /// Grows the area that takes each icon's press to a finger's size about the middle of its button, at the size that
    /// its rail is shrunk to.
    void KeepTouchTargetsFingerSized(const std::vector<RectTransform*>& icons, float scale);

    /// Where a rail stands across when its show clip is over, and how far apart the template spaces its icons, which
    /// the layout widens where their pills and badges reach past them.
    struct RailAtRest {
        Ref<GameObject> rail;
        float x = 0;
        float spacing = 0;
        float columnSpacing = 0;
        Edges padding;
    };
    std::vector<RailAtRest> _railsAtRest;
    /// The room buttons' places on an upright screen, as the template has them.
    std::optional<std::pair<Vec2, Vec2>> _uprightRoomButtons;
    /// The blueprint button's place on an upright screen, as the template has it.
    std::optional<Vec2> _uprightBluePrintButton;
    /// The touch margin that the template gives each rail icon's button, which a rail at full size keeps.
    std::vector<std::pair<Ref<Graphic>, Edges>> _templateTouchMargins;
    /// A rail's texts grew on this pass of the layout.
    bool _textsGrew = false;
};

} // namespace velmora
