#pragma once

#include "backend/Call.h"
#include "engine/core/Ptr.h"

namespace velmora {
class WebstoreMessage;
}

namespace velmora::backend {

/// The web store as this account is offered it at login: direct checkout, and the free gift of its community page.
Ptr<WebstoreMessage> WebstoreStateFor(Call& call, AccountId account);

/// A season pass that the account bought in the web store: the paid order, which is its receipt.
struct PassPurchase {
    int64_t order = 0;
    bool deluxe = false;
    int64_t paidTime = 0;
};

/// The season passes that the account has paid for since then, oldest first.
std::vector<PassPurchase> PassPurchasesSince(Call& call, AccountId account, int64_t since);

} // namespace velmora::backend
