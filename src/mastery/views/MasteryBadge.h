#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class MasteryChain;
class UserQuestProgressMessage;

/// A mastery's badge picture, made from the level's own template under a parent; a locked chain's first badge shows
/// greyed.
namespace MasteryBadge {

Ref<GameObject> Present(const Ref<GameObject>& parent, const std::string& templatePath, bool locked);
Ref<GameObject> Present(const Ref<GameObject>& parent, const MasteryChain& chain);
Ref<GameObject> Present(const Ref<GameObject>& parent, const UserQuestProgressMessage& level);

} // namespace MasteryBadge

} // namespace velmora
