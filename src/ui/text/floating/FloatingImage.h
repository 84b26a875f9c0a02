#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace velmora {

class Image;
class Sprite;
class Transform;

/// Pops a single picture up on the main canvas. These views are not pooled; their template decides how they end.
namespace FloatingImage {

void PopupImageFollower(const std::string& prefabName, const Ref<Transform>& target, const std::string& imageName,
                        bool moveToBottom, Action<Ref<Image>> callback = {});
void PopupSpriteFollower(const std::string& prefabName, const Ref<Transform>& target, const Ptr<Sprite>& sprite,
                         bool moveToBottom, Action<Ref<Image>> callback = {});
void PopupImageAtWorldPoint(const std::string& prefabName, Vec3 worldPoint, const std::string& imageName,
                            bool moveToBottom);
void PopupImageAtScreenPoint(const std::string& prefabName, Vec2 screenPoint, const std::string& imageName,
                             bool moveToBottom);

} // namespace FloatingImage

} // namespace velmora
