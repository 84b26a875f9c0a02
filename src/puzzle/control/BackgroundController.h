#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class MeshRenderer;
class RenderTexture;
class Sprite;

/// Shows the picture behind the board, and fades a copy of it over the board. Unless the level brings a picture of its
/// own, that is the room that the player has just left, out of focus.
class BackgroundController : public Component {
    DESCRIBED(BackgroundController, Component)

public:
    static constexpr float kGrayScreenColorMix = 0.73f;
    static constexpr float kFadeDuration = 0.5f;

    void AddListener();
    /// An empty path chooses the usual picture: the room's, else the painted one. The board starts covered.
    void Setup(const std::string& overrideTexturePath);
    /// Lets go of the picture once the board has gone; the next level's setup chooses one again.
    void ReleasePicture();
    /// Covers what the main camera sees, with a margin for shakes.
    void FitBackground();
    void OnSetGrayScreenOverlayActive(bool active);

    /// Fading in brings the board into view.
    void FadeForeground(bool fadeIn);
    void EnableForeground();
    void DisableForeground();

private:
    Routine FadeForegroundRoutine(bool fadeIn);
    /// None without the room's picture, or the last level's, or a GPU.
    Ptr<Sprite> SoftenedRoomPicture();

    Ref<MeshRenderer> backgroundRendererFront;
    Ref<MeshRenderer> foregroundRenderer;
    /// The room's picture behind the board, until the board goes home.
    Ptr<RenderTexture> _softenedRoom;
    float _defaultColorMix = -1;
    Routine _fade;
};

} // namespace velmora
