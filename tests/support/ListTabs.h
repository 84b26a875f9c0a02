#pragma once

#include "driver/Driver.h"
#include "engine/core/Strings.h"

#include <initializer_list>
#include <string>

namespace velmora::test {

/// The look of each named tab in the row over the list of rooms: chosen, one that can be chosen, or neither
/// ("Career:chosen PVP:open").
inline std::string ListTabLooks(std::initializer_list<const char*> tabs) {
    std::string shown;
    for (const char* tab : tabs) {
        const bool on = Driver::Shown(Concat("EpisodeView/Tabs/", tab, "/On"));
        const bool off = Driver::Shown(Concat("EpisodeView/Tabs/", tab, "/Off"));
        shown += Concat(shown.empty() ? "" : " ", tab, ":", on && !off ? "chosen" : (off && !on ? "open" : "-"));
    }
    return shown;
}

} // namespace velmora::test
