#pragma once

#include "backend/Call.h"
#include "engine/core/Ptr.h"

namespace velmora {
class WebstoreMessage;
}

namespace velmora::backend {

/// The web store as this account is offered it at login: direct checkout, and the free gift of its community page.
Ptr<WebstoreMessage> WebstoreStateFor(Call& call, AccountId account);

} // namespace velmora::backend
