#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class GameObject;
class IProfileViewData;
class PVPOpponentMessage;
class ProfileView;
class TeamProfileJson;

/// The tabs that features add to the profile dialog under its general figures, in the order of their keys; another
/// player's limited profile shows none of them. The profile is there for its tabs: it opens while one of them answers
/// `opens`, and the menu's profile tab and the profile's introduction wait for one that answers `ready`.
struct ProfileTabs {
    struct Entry {
        const char* templatePath = nullptr;
        /// Whether the tab shows for the player at all now; null for always.
        bool (*shows)() = nullptr;
        /// Fills the made tab with the player shown, the team that came with them (null for none) and the dialog.
        void (*configure)(GameObject& tab, const Ref<ProfileView>& dialog, const Ptr<IProfileViewData>& player,
                          const Ptr<TeamProfileJson>& team) = nullptr;
        bool (*opens)() = nullptr;
        bool (*ready)() = nullptr;
        /// The walk-through's explanation of the tab, after which `resume` goes on with the walk; null for none.
        void (*explain)(const Ref<GameObject>& tab, Action<> resume) = nullptr;
    };

    /// Whether a tab opens the profile now.
    static bool AnyOpens();
    /// Whether a tab is ready to be shown and introduced now.
    static bool AnyReady();
};

/// What a feature shows in the containers along an avatar's foot, from the badges a player chose, as the backend keeps
/// them. Without a contribution, or while it answers false, the containers stay hidden.
struct AvatarBadges {
    struct Entry {
        bool (*show)(const std::vector<Ref<GameObject>>& containers, const std::vector<uint64_t>& chosen) = nullptr;
        /// The badges of the local player's unlocked masteries, in the masteries' order, which players that the game
        /// makes up wear as their own.
        std::vector<uint64_t> (*unlocked)() = nullptr;
    };

    /// The first contribution's unlocked badges; none without one.
    static std::vector<uint64_t> Unlocked();
};

/// The badge that a feature shows on the profile's general tab for the points of its ranked matches. Without a
/// contribution the badge stays as its template has it and the league's points read 0.
struct LeagueBadges {
    struct Entry {
        /// Dresses the badge for the league that `points` stand in; answers that league's own points, 0 below the
        /// first.
        int (*show)(GameObject& badge, int points) = nullptr;
    };
};

/// A player that a feature makes up, such as an opponent when nobody could be found, shown as another player's limited
/// profile: the record that dresses the avatar, and the figures of the general tab.
struct MadeUpPlayer {
    Ptr<PVPOpponentMessage> record;
    std::string name;
    int level = 0;
    int yearsPlayed = 0;
    int points = 0;
    int highestPoints = 0;
};

/// The players' teams as the feature of teams keeps them, for the profile: the local player's team and their place in
/// it, and another player fetched by id with their team. Without a contribution nobody is in a team and another
/// player cannot be fetched; filled by the first contribution.
struct PlayerTeams {
    /// Told whether the fetch worked, the player and their team (null for none).
    using Fetched = Action<bool, Ptr<IProfileViewData>, Ptr<TeamProfileJson>>;

    struct Entry {
        Ptr<TeamProfileJson> (*localTeam)() = nullptr;
        /// The local player's role in their team, and their keys in its chests.
        int (*localRole)() = nullptr;
        int (*localChestKeys)() = nullptr;
        void (*fetch)(int userID, Fetched done) = nullptr;
    };

    static Ptr<TeamProfileJson> LocalTeam();
    static int LocalRole();
    static int LocalChestKeys();
    /// Tells false at once when nobody fetches players.
    static void Fetch(int userID, Fetched done);
};

/// The local player's figures that a feature keeps and the profile shows, by name; a figure no feature keeps is 0.
struct LocalProfileFigures {
    struct Entry {
        int (*value)() = nullptr;
    };

    static int Of(std::string_view name);
};

} // namespace velmora
