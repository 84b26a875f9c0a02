#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace velmora {

class FontController;
class GameObject;
class PVPOpponentMessage;

/// A player's name beside their avatar on the match's screens: in plain text, or in the season pass's style while the
/// avatar wears the pass's frame. Made from the "PVPPlayerName" piece of the templates.
struct PVPPlayerName {
    Ref<FontController> plain;
    std::vector<Ref<FontController>> seasonPassNames;
    Ref<GameObject> seasonPassTextStyle;

    /// The texts of the piece whose root is `names`; absent parts stay absent.
    static PVPPlayerName Find(const Ref<GameObject>& names);
    /// Whether the player's own avatar wears the pass's frame.
    static bool PlayerShowsSeasonPass();
    static bool OpponentShowsSeasonPass(const PVPOpponentMessage& opponent);

    void Show(const std::string& name, bool seasonPass) const;
};

} // namespace velmora
