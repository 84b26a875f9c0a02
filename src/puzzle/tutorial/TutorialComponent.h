#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/TutorialMessage.h"

namespace velmora {

class RootView;

/// What a tutorial step shows: an arrow, a dialog or a spotlight. Each keeps its view above the puzzle screen, and
/// follows the device as it turns.
class TutorialComponent : public Component {
    DESCRIBED(TutorialComponent, Component)

public:
    virtual TutorialComponentType ComponentType() const = 0;
    /// Exports a component set up by hand; the game does not call it.
    virtual Ptr<ProtobufMessage> ConvertToMessage() const = 0;
    virtual void SetupWithMessage(const Ptr<ProtobufMessage>& message) = 0;

    void SetupRootView(Ref<RootView> rootView);

protected:
    void Awake() override;
    void OnDisable() override;
    /// The view to keep above the puzzle screen, once it has arrived.
    virtual Ref<GameObject> ViewObject() const = 0;
    /// The root view that carries the puzzle screen, if it is up.
    static Ref<RootView> PuzzleRootView();
    /// Called when the orientation changes; the subscription is the base's.
    virtual void OnDeviceOrientationChanged() {}
    void FollowOrientation(bool follow);
};

} // namespace velmora
