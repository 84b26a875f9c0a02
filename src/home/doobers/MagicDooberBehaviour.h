#pragma once

#include "home/doobers/DooberBehaviour.h"

namespace velmora {

class RectTransform;

/// A handful of coin pictures that fly together, along a curve, to the HUD's coin counter, and land there.
class MagicDooberBehaviour : public DooberBehaviour {
    DESCRIBED(MagicDooberBehaviour, DooberBehaviour)

public:
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr float kScatter = 50;

    void Setup(int amount, int yOffset);
    virtual int Amount() const { return CoinAmount; }
    Routine FlyDooberToHUD();

    std::vector<Ref<RectTransform>> doobers;
    Ptr<class Template> _coinLandParticle;
    std::vector<Vec2> startPositions;
    Vec2 targetPosition{0};
    Vec2 targetSize{0};
    Vec2 startSize{0};
    Ref<GameObject> target;

protected:
    virtual const char* TargetTag() const { return "HUDCoinTarget"; }
    /// Where the pictures end, over their counter.
    virtual Vec2 TargetPositionFor(const RectTransform& targetRect, float viewHeight) const;
    void StartFlight() override {}

private:
    void Start() override;
    void PlaceImages(float t);
};

/// The same for gems, to the gem counter.
class MagicGemDooberBehaviour : public MagicDooberBehaviour {
    DESCRIBED(MagicGemDooberBehaviour, MagicDooberBehaviour)

public:
    void Setup(int amount, int yOffset);
    int Amount() const override { return GemAmount; }
    /// The screen rectangle of a UI rectangle, from its world position and scaled size.
    static Rect RectTransformToScreenSpace(const RectTransform& rectangle);

protected:
    const char* TargetTag() const override { return "HUDGemTarget"; }
    Vec2 TargetPositionFor(const RectTransform& targetRect, float viewHeight) const override;

private:
    int _amount = 0;
};

/// On a room object whose taps belong to another cell of the room.
class RedirectCellTapBehaviour : public Component {
    DESCRIBED(RedirectCellTapBehaviour, Component)

public:
    int RedirectCellId() const { return redirectCellId; }

    int redirectCellId = 0;
};

} // namespace velmora
