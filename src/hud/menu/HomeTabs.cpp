/*
 * Looks up the entries that features contribute to `HomeTabs` by their list state, and puts the
 * optional callbacks of the match behind plain questions. The queries and notifications other than
 * `Named` go through `Of`, and a missing entry or null callback answers false or does nothing.
 * `Named` turns text back into a state.
 */
#include "hud/menu/HomeTabs.h"

#include "core/collections/Contributions.h"

namespace velmora {

const HomeTabs::Entry* HomeTabs::Of(EpisodeViewState state) {
    // An entry without rooms leaves its state at Career, so without this test a career lookup
    // could return such a feature's tab.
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

bool HomeTabs::Has(EpisodeViewState state, bool Entry::* flag) {
    const Entry* tab = Of(state);
    return tab && tab->*flag;
}

EpisodeViewState HomeTabs::Named(std::string_view name) {
    // These two names resolve even when no feature has contributed an entry for them.
    for (const EpisodeViewState own : {EpisodeViewState::Challenges, EpisodeViewState::DIY}) {
        if (own.name == name) {
            return own;
        }
    }
    for (const auto& tab : Contributions<HomeTabs>::All()) {
        if (tab.entry.state.name == name) {
            return tab.entry.state;
        }
    }
    return EpisodeViewState::Career;
}

bool HomeTabs::EntersRoom(EpisodeViewState state) {
    const Entry* tab = Of(state);
    return tab && tab->entersRoom && tab->entersRoom();
}

void HomeTabs::SpotlightTapped(EpisodeViewState state) {
    if (const Entry* tab = Of(state); tab && tab->spotlightTapped) {
        tab->spotlightTapped();
    }
}

bool HomeTabs::Outdated(EpisodeViewState state) {
    const Entry* tab = Of(state);
    return tab && tab->outdated && tab->outdated();
}

} // namespace velmora
