#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class GameObject;
class PuzzleMessage;

/// The give-up dialog's panel for a contest level: the flags the player would leave on it, and what else giving up
/// costs the team.
class TeamContestWarningView : public Component {
    DESCRIBED(TeamContestWarningView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestWarningPanel";

    /// `extraWarning` is the key of the further cost, or empty for none.
    void Configure(const PuzzleMessage& puzzle, const std::string& extraWarning);

private:
    Ref<FontController> _warningText;
    Ref<FontController> _countText;
    Ref<GameObject> _extraWarningContainer;
    Ref<FontController> _extraWarningText;
};

} // namespace velmora
