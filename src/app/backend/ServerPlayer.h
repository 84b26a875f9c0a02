#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class UserJson;
class UserStateMessage;

/// The player that a reply carries. Null when it carries none, one that cannot be read, or one with a balance or
/// count out of range; that is reported.
Ptr<UserStateMessage> DecodeServerPlayer(const Ptr<UserJson>& user);
/// Such a reply is refused whole: taking its session would sync the local player over the one that it meant to give.
bool HasUnreadablePlayer(const Ptr<UserJson>& user);

} // namespace velmora
