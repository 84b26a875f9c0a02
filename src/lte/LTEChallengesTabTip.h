#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace velmora {

class FontController;

/// The note over the bottom menu's challenges tab that a tap brings while the tab has no rooms to show: the rooms are
/// coming, and when the schedule names the next, in how long; or they open at the limited-time rooms' level. It goes
/// again after a few seconds.
class LTEChallengesTabTip : public Component {
    DESCRIBED(LTEChallengesTabTip, Component)
public:
    /// The tip of the menu at home; absent before the menu is made.
    static Ref<LTEChallengesTabTip> AtHome();

    void Show();
    void Hide();
    bool Showing() const;
    /// What the note says now.
    static std::string Words();

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    Routine HideAfterDelay();
    /// When the schedule's next limited-time room opens, if one is still to come.
    static std::optional<int64_t> NextRoomOpens();

    Ref<GameObject> _tooltip;
    Ref<FontController> _text;
    float _hideDelay = 3;
    Routine _hideRoutine;
};

} // namespace velmora
