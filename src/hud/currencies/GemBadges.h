#pragma once

namespace velmora {

/// What the badge on the HUD's gem button tells: a purchase of gems still to be credited, which outranks a free video
/// of gems that is ready. Told by the store.
struct GemBadges {
    struct Entry {
        bool (*videoReady)() = nullptr;
        bool (*purchasePending)() = nullptr;
    };

    static bool VideoReady();
    static bool PurchasePending();
};

} // namespace velmora
