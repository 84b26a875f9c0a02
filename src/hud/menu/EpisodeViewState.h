#pragma once

#include <string_view>

namespace velmora {

/// A tab of the list of rooms, by its name. The career's tab and the event rooms' two (the challenges and the workshop,
/// which the events fill) are the list's own; every other tab is a feature's, named in the feature's folder
/// (`inline constexpr EpisodeViewState kPVPTab{"pvp"}`) and filled through `HomeTabs`.
struct EpisodeViewState {
    std::string_view name;

    static const EpisodeViewState Career;
    static const EpisodeViewState Challenges;
    static const EpisodeViewState DIY;

    constexpr bool operator==(const EpisodeViewState&) const = default;
};

inline constexpr EpisodeViewState EpisodeViewState::Career{"career"};
inline constexpr EpisodeViewState EpisodeViewState::Challenges{"challenges"};
inline constexpr EpisodeViewState EpisodeViewState::DIY{"diy"};

} // namespace velmora
