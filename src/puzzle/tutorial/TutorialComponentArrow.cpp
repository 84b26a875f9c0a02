/*
 * Shows an arrow at the place its message gives for the current orientation and swings it about
 * that place. Setup and each turn of the device go through OnDeviceOrientationChanged, which picks
 * the direction, rebuilds the arrow and moves this component's own transform. The swing is applied
 * to a child object that the floating image follows, so the two movements do not disturb each
 * other. The image arrives through a callback and is only then lifted above the puzzle screen.
 */
#include "puzzle/tutorial/TutorialComponentArrow.h"

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "puzzle/control/BoardController.h"
#include "services/device/DeviceUtils.h"
#include "ui/text/floating/FloatingImage.h"

#include <numbers>

namespace velmora {

namespace {

constexpr const char* kArrowTemplate = "tutorial/tutorial_arrow";
constexpr float kBobDistance = 0.15f;

} // namespace

const char* TutorialComponentArrow::ImageFor(ArrowDirection direction) {
    switch (direction) {
    case ArrowDirection::Up: return "tutorial/tutorial_arrow_up.png";
    case ArrowDirection::Down: return "tutorial/tutorial_arrow_down.png";
    case ArrowDirection::Left: return "tutorial/tutorial_arrow_left.png";
    case ArrowDirection::Right: return "tutorial/tutorial_arrow_right.png";
    case ArrowDirection::UpDown: return "tutorial/tutorial_arrow_up_down.png";
    // LeftRight and Point both end up here.
    default: return "tutorial/tutorial_arrow_left_right.png";
    }
}

void TutorialComponentArrow::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialComponentArrowMessage>();
    if (!message) {
        // The other methods read `message` without checking it, so a message of the wrong kind is
        // replaced by an empty one.
        message = New<TutorialComponentArrowMessage>();
    }
    OnDeviceOrientationChanged();
    FollowOrientation(true);
}

ArrowDirection TutorialComponentArrow::DirectionForOrientation(bool isLandscape) const {
    const int value = isLandscape ? message->landscapeDirection : message->portraitDirection;
    // The message holds plain integers, so the range is checked before the cast; -1, or a value
    // beyond Point, becomes Point.
    return value >= 0 && value <= static_cast<int>(ArrowDirection::Point) ? static_cast<ArrowDirection>(value)
                                                                          : ArrowDirection::Point;
}

void TutorialComponentArrow::OnDeviceOrientationChanged() {
    const bool portrait = DeviceUtils::IsGamePortraitOrientation();
    _currentDirection = DirectionForOrientation(!portrait);
    const TutorialComponentMessage& place = *message->component;
    Vec3 position = portrait ? Vec3(place.portraitX, place.portraitY, 0) : Vec3(place.landscapeX, place.landscapeY, 0);
    // The image depends on the direction, which may differ between orientations, so the arrow is
    // made anew.
    CreateArrow(!portrait);
    switch (_currentDirection) {
    case ArrowDirection::Up:
    case ArrowDirection::Down:
    case ArrowDirection::Left:
    case ArrowDirection::Right: {
        const Ref<Camera> camera = Camera::Main();
        // Half the visible height in world units, with 5 standing in when there is no main camera.
        const float halfHeight = camera ? camera->orthographicSize : 5;
        const float aspect = static_cast<float>(DeviceUtils::ScreenWidth()) /
                             static_cast<float>(std::max(1, DeviceUtils::ScreenHeight()));
        const Vec2 ratio = portrait ? kPortraitRatio : kLandscapeRatio;
        // Rescales from the fixed frame to what the camera shows. Upright, with a half height of
        // 5, a y of 8 becomes 8 * 2 * 5 / 16 = 5, so half the frame's height maps to half the
        // view's.
        position = Vec3(position.x * (2 * halfHeight * aspect) / ratio.x, position.y * 2 * halfHeight / ratio.y, 0);
        break;
    }
    default: {
        // The remaining directions are placed relative to the board, in world units without
        // rescaling.
        const Vec2 offset = BoardController::BoardOffset();
        position += Vec3(offset, 0);
        break;
    }
    }
    GetTransform()->SetLocalPosition(position);
}

void TutorialComponentArrow::CreateArrow(bool isLandscape) {
    // Clears the field before destroying, so it never refers to the old object.
    if (const Ref<GameObject> old = std::exchange(_arrowObject, nullptr)) {
        Destroy(old);
    }
    _arrowObject = GameObject::Create("Arrow", GetTransform());
    _currentDirection = DirectionForOrientation(isLandscape);
    const Ref<TutorialComponentArrow> self = this;
    FloatingImage::PopupImageFollower(kArrowTemplate, _arrowObject->GetTransform(), ImageFor(_currentDirection), false,
                                      [self](Ref<Image> image) {
                                          // The component may be gone by the time the image
                                          // arrives.
                                          if (self) {
                                              self->_loadedImage = image;
                                              // The signal for the puzzle view may have fired
                                              // before there was an image to lift, so this is done
                                              // here as well.
                                              self->SetupRootView(PuzzleRootView());
                                          }
                                      });
}

void TutorialComponentArrow::Update() {
    // OnDisable drops the arrow, so it is made again if updates resume. SetupWithMessage must have
    // run by then, since CreateArrow reads `message`.
    if (!_arrowObject) {
        CreateArrow(DeviceUtils::IsGameLandscapeOrientation());
    }
    // One full swing for each unit of Time::Now(): 0.15 at 0.25, 0 at 0.5 and -0.15 at 0.75. The
    // offset is set rather than added, so it cannot drift. Point stays still.
    const float bob = kBobDistance * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(Time::Now()));
    switch (_currentDirection) {
    case ArrowDirection::Left:
    case ArrowDirection::Right:
    case ArrowDirection::LeftRight: _arrowObject->GetTransform()->SetLocalPosition(Vec3(bob, 0, 0)); break;
    case ArrowDirection::Up:
    case ArrowDirection::Down:
    case ArrowDirection::UpDown: _arrowObject->GetTransform()->SetLocalPosition(Vec3(0, bob, 0)); break;
    default: break;
    }
}

Ref<GameObject> TutorialComponentArrow::ViewObject() const {
    return _loadedImage ? _loadedImage->GetGameObject() : nullptr;
}

void TutorialComponentArrow::OnDisable() {
    if (const Ref<GameObject> old = std::exchange(_arrowObject, nullptr)) {
        Destroy(old);
    }
    // The base drops the orientation and puzzle view subscriptions, so this call has to stay.
    TutorialComponent::OnDisable();
}

Ptr<ProtobufMessage> TutorialComponentArrow::ConvertToMessage() const {
    auto exported = New<TutorialComponentArrowMessage>();
    // `direction` is the upright one; the values come from the fields set by hand, not from
    // `message`.
    exported->portraitDirection = static_cast<int>(direction);
    exported->landscapeDirection = static_cast<int>(landscapeDirection);
    exported->component->portraitX = portraitPosition.x;
    exported->component->portraitY = portraitPosition.y;
    exported->component->landscapeX = landscapePosition.x;
    exported->component->landscapeY = landscapePosition.y;
    return exported;
}

DESCRIBE(TutorialComponentArrow) {}

} // namespace velmora
