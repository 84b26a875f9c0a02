#pragma once

#include "engine/scene/GameObject.h"

#include <vector>

namespace velmora {

/// Whether the object is a control that takes a press now, and a press on its centre would reach it.
bool IsTappable(const GameObject& object);
/// Every object on screen that `IsTappable`, in the order of the hierarchy, the one on top last.
std::vector<Ref<GameObject>> TappableObjects();

} // namespace velmora
