#pragma once

namespace velmora {

/// The count on the settings button's badge: what the features inside the settings wait to show the player, added
/// up. A feature that has not contributed counts nothing.
struct SettingsBadges {
    struct Entry {
        int (*count)() = nullptr;
    };

    static int Count();
};

} // namespace velmora
