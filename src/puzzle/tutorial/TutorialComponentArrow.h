/*
 * Declares the arrow of a tutorial step, whose direction and place are read from a message for
 * each orientation, while a separate set of public fields serves only for export.
 */
#pragma once

#include "puzzle/tutorial/TutorialComponent.h"

namespace velmora {

class Image;

// Messages store these as integers, so the order must not change. Point has to stay last, as it is
// the upper bound when a stored value is checked.
NAMED_ENUM(ArrowDirection, Up, Down, Left, Right, LeftRight, UpDown, Point);

/// A bobbing arrow, placed for each orientation.
class TutorialComponentArrow : public TutorialComponent {
    DESCRIBED(TutorialComponentArrow, TutorialComponent)

public:
    /// The frames in which positions of the four plain directions are given.
    static constexpr Vec2 kLandscapeRatio{17.78f, 10};
    static constexpr Vec2 kPortraitRatio{8.995f, 16};

    TutorialComponentType ComponentType() const override { return TutorialComponentType::Arrow; }
    Ptr<ProtobufMessage> ConvertToMessage() const override;
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnDeviceOrientationChanged() override;
    void CreateArrow(bool isLandscape);
    // Needs `message` to be set.
    ArrowDirection DirectionForOrientation(bool isLandscape) const;
    static const char* ImageFor(ArrowDirection direction);

    Ptr<TutorialComponentArrowMessage> message;
    ArrowDirection direction = ArrowDirection::Up;
    ArrowDirection landscapeDirection = ArrowDirection::Up;
    Vec2 portraitPosition{0};
    Vec2 landscapePosition{0};

protected:
    Ref<GameObject> ViewObject() const override;
    void Update() override;
    void OnDisable() override;

private:
    // Carries the swing; null while disabled.
    Ref<GameObject> _arrowObject;
    ArrowDirection _currentDirection = ArrowDirection::Up;
    // Null until the first image has loaded.
    Ref<Image> _loadedImage;
};

} // namespace velmora
