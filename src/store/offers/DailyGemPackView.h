#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class UserDailyGemPackMessage;

/// The daily gem pack's dialog: the offer with its price before it is bought, its thirty days after.
// TODO(daily-gem-pack): the dialog, its day cells, the info dialog and the home's tutorial; until they are built the
// offer opens nothing and the popup chain does not ask it.
class DailyGemPackView {
public:
    /// False while the dialog cannot be shown.
    static bool Present(const Ptr<UserDailyGemPackMessage>& record, bool checkPendingPurchases);
};

} // namespace velmora
