#pragma once

#include "backend/Call.h"
#include "engine/core/Ptr.h"

namespace velmora {
class UserConfigMessage;
}

namespace velmora::backend {

/// The configuration that every login and sync reply carries for this account.
Ptr<UserConfigMessage> UserConfigFor(Call& call, const Account& account);

} // namespace velmora::backend
