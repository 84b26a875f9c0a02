#include "hud/menu/HomeTabs.h"

#include "core/collections/Contributions.h"

namespace velmora {

const HomeTabs::Entry* HomeTabs::Of(EpisodeViewState state) {
    if (state == EpisodeViewState::Career) {
        return nullptr;
    }
    for (const auto& tab : Contributions<HomeTabs>::All()) {
        if (tab.entry.state == state) {
            return &tab.entry;
        }
    }
    return nullptr;
}

bool HomeTabs::ListShows(EpisodeViewState state) {
    const Entry* tab = Of(state);
    return tab && tab->listShows && tab->listShows();
}

bool HomeTabs::Shows(EpisodeViewState state) {
    const Entry* tab = Of(state);
    if (!tab) {
        return false;
    }
    return tab->canShow ? tab->canShow() : ListShows(state);
}

bool HomeTabs::Outdated(EpisodeViewState state) {
    const Entry* tab = Of(state);
    return tab && tab->outdated && tab->outdated();
}

} // namespace velmora
