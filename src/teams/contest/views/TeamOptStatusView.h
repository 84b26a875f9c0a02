#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class TeamContest;
class Toggle;

/// Where the player takes part: in the running contest, as the contest decided, and in the ones to come, by the
/// player's own choice.
class TeamOptStatusView : public Component {
    DESCRIBED(TeamOptStatusView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamOptStatusDialog";

    static void Present();

    void Refresh();
    void OptInToggleValueChanged(bool value);
    void HideDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> _inactiveContainer;
    Ref<Toggle> _inactiveToggle;
    Ref<FontController> _inactiveText;
    Ref<GameObject> _inactiveOptInContainer;
    Ref<GameObject> _inactiveOptOutContainer;
    Ref<GameObject> _activeContainer;
    Ref<GameObject> _currentOptInContainer;
    Ref<GameObject> _currentOptOutContainer;
    Ref<FontController> _currentText;
    Ref<Toggle> _nextToggle;
    Ref<FontController> _nextText;
    Ref<GameObject> _nextOptInContainer;
    Ref<GameObject> _nextOptOutContainer;
};

/// The contest's rules, as a plain dialog.
class TeamContestInfoView : public Component {
    DESCRIBED(TeamContestInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestInfoDialog";

    static void Present();
    void HideDialog();
};

} // namespace velmora
