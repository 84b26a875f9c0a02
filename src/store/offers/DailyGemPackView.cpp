#include "store/offers/DailyGemPackView.h"

namespace velmora {

bool DailyGemPackView::Present(const Ptr<UserDailyGemPackMessage>&, bool) {
    return false;
}

} // namespace velmora
