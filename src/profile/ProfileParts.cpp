#include "profile/ProfileParts.h"

#include "core/collections/Contributions.h"

namespace velmora {

bool ProfileTabs::AnyOpens() {
    for (const auto& tab : Contributions<ProfileTabs>::All()) {
        if (tab.entry.opens && tab.entry.opens()) {
            return true;
        }
    }
    return false;
}

bool ProfileTabs::AnyReady() {
    for (const auto& tab : Contributions<ProfileTabs>::All()) {
        if (tab.entry.ready && tab.entry.ready()) {
            return true;
        }
    }
    return false;
}

std::vector<uint64_t> AvatarBadges::Unlocked() {
    for (const auto& item : Contributions<AvatarBadges>::All()) {
        if (item.entry.unlocked) {
            return item.entry.unlocked();
        }
    }
    return {};
}

int LocalProfileFigures::Of(std::string_view name) {
    const Entry* figure = Contributions<LocalProfileFigures>::Find(std::string(name));
    return figure && figure->value ? figure->value() : 0;
}

} // namespace velmora
