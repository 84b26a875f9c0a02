#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class BundlePackMessage;
class UserStateMessage;

/// Decides which bundle pack is on offer now: a special pack that the server names, the standard pack for players who
/// have not paid yet, or the web store's exclusive pack for payers who have not bought it. It starts and ends each
/// pack's sale window in the user state, and paces the pack's popup to once a day. It keeps no state of its own.
class BundlePackManager {
public:
    static constexpr int kWebstoreExclusivePackId = 100;

    static BundlePackManager& Instance();

    Ptr<UserStateMessage> User() const;
    int LastPopupTime() const;
    void SetLastPopupTime(int time);
    /// 0 when the server names none, or turns in-app purchases off.
    int SpecialPackID() const;
    int StandardPackId() const;

    /// The pack in force. Reading it may start a pack's window, which changes the user state.
    Ptr<BundlePackMessage> InternalBundlePack();
    /// The pack in force, when the store sells its product.
    Ptr<BundlePackMessage> GetStandardBundlePack();
    Ptr<BundlePackMessage> GetWebstoreExclusiveBundlePack();
    Ptr<BundlePackMessage> GetCurrentBundlePack();
    bool IsStandardBundlePack(const Ptr<BundlePackMessage>& pack);
    bool IsWebstoreExclusiveBundlePack(const Ptr<BundlePackMessage>& pack) const;

    bool CanShowPopup();
    /// Presents the current pack's dialog when the popup may show; answers whether it did.
    bool ShowPopupIfNeeded();

private:
    Ptr<BundlePackMessage> StartPack(const Ptr<BundlePackMessage>& pack, int64_t now);
};

/// Seconds left in the pack's sale window; 0 when it is not the active pack.
int64_t TimeLeft(const BundlePackMessage& pack);
bool IsStandardPack(const Ptr<BundlePackMessage>& pack);
bool IsWebstoreExclusive(const Ptr<BundlePackMessage>& pack);

} // namespace velmora
