#pragma once

namespace velmora {

/// The seasons of the pass that players buy: a buyer's avatar, name and rows wear the pass's frame while the season
/// they bought runs, and the gifts they share with their team show a while longer. The feature that sells the pass
/// contributes the answers from its own folder; without it nobody has bought a season, and none runs.
struct PassSeasons {
    struct Entry {
        /// The running season that the player has bought, 0 for none.
        int (*purchased)() = nullptr;
        /// The running season that the player holds on the premium and on the deluxe track, 0 for none.
        int (*premium)() = nullptr;
        int (*deluxe)() = nullptr;
        /// Whether the season runs.
        bool (*running)(int season) = nullptr;
        /// The season that runs now, bought or not, 0 for none.
        int (*current)() = nullptr;
        /// Whether a gift shared in the season still shows in the team's chat.
        bool (*giftShows)(int season) = nullptr;
    };

    static int Purchased();
    static int Premium();
    static int Deluxe();
    static bool Running(int season);
    static int Current();
    static bool GiftShows(int season);
};

} // namespace velmora
