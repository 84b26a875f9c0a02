/*
 * Sums what the contributed callbacks return at the moment of asking; a null callback adds
 * nothing.
 */
#include "hud/SettingsBadges.h"

#include "core/collections/Contributions.h"

namespace velmora {

int SettingsBadges::Count() {
    int total = 0;
    for (const auto& item : Contributions<SettingsBadges>::All()) {
        if (item.entry.count) {
            total += item.entry.count();
        }
    }
    return total;
}

} // namespace velmora
