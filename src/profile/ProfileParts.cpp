/*
 * Gathers what features contribute to the profile and gives plain defaults where nothing is
 * contributed. Tabs are asked until one agrees, badges come from the first feature able to list
 * them, teams from the first contribution alone, and figures are looked up by name.
 */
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
        // The first feature with this function settles the answer, even when its list is empty.
        if (item.entry.unlocked) {
            return item.entry.unlocked();
        }
    }
    return {};
}

namespace {

const PlayerTeams::Entry* TeamKeeper() {
    const auto& all = Contributions<PlayerTeams>::All();
    // Later contributions are not tried, even if the first leaves a function null.
    return all.empty() ? nullptr : &all.front().entry;
}

} // namespace

Ptr<TeamProfileJson> PlayerTeams::LocalTeam() {
    const Entry* keeper = TeamKeeper();
    return keeper && keeper->localTeam ? keeper->localTeam() : nullptr;
}

int PlayerTeams::LocalRole() {
    const Entry* keeper = TeamKeeper();
    return keeper && keeper->localRole ? keeper->localRole() : 0;
}

int PlayerTeams::LocalChestKeys() {
    const Entry* keeper = TeamKeeper();
    return keeper && keeper->localChestKeys ? keeper->localChestKeys() : 0;
}

void PlayerTeams::Fetch(int userID, Fetched done) {
    const Entry* keeper = TeamKeeper();
    if (!keeper || !keeper->fetch) {
        // The callback is told of the failure before Fetch returns, so callers must be ready for
        // it by then.
        done.InvokeIfSet(false, nullptr, nullptr);
        return;
    }
    keeper->fetch(userID, std::move(done));
}

int LocalProfileFigures::Of(std::string_view name) {
    const Entry* figure = Contributions<LocalProfileFigures>::Find(std::string(name));
    // An unknown name and a figure without a function both read 0.
    return figure && figure->value ? figure->value() : 0;
}

} // namespace velmora
