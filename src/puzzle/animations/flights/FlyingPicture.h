#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

class Image;
class RectTransform;
class Transform;

/// A pooled picture on the heads-up display that follows an object of the board. A routine yields it to wait until it
/// has been made.
class FlyingPicture : public WaitCondition {
public:
    static constexpr const char* kTileTemplate = "puzzle_ui/FlyingTileImage";
    static constexpr const char* kShadowTemplate = "puzzle_ui/FlyingTileShadow";

    static Ptr<FlyingPicture> Request(const std::string& templatePath, const Ref<Transform>& target,
                                      const std::string& imageName);

    bool KeepWaiting() override { return !_arrived; }
    /// Absent until it has been made, and once it is released or has gone with the display.
    Ref<Image> GetImage() const { return _image; }

    void Show(const Ref<Transform>& parent, Vec2 size);
    /// Draws it above the display, in no particular order among other such pictures.
    void BringToFront();
    void SetScale(Vec3 scale);
    /// Effects that were put under it play on.
    void Hide();
    /// Gives it back to the pool, now or as soon as it has been made.
    void Release();

private:
    void Arrive(const Ref<Image>& image);

    std::string _templatePath;
    Ref<Image> _image;
    bool _arrived = false;
    bool _released = false;
};

} // namespace velmora
