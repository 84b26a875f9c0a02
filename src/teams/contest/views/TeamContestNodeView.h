#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;

/// One level of the running contest on the contest tab: locked, open with the flags a win would add, being played,
/// completed with its flags, or in bonus mode filling up to its most.
class TeamContestNodeView : public Component {
    DESCRIBED(TeamContestNodeView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestNodeView";

    static Ref<TeamContestNodeView> Create(const Ref<GameObject>& parent, int index);

    void Configure(int index) { _index = index; }
    int Index() const { return _index; }
    void Refresh();
    void NodeTapped();

private:
    void ShowMode(const Ref<GameObject>& mode);

    int _index = 0;
    Ref<GameObject> _lockedModeContainer;
    Ref<GameObject> _unlockedModeContainer;
    Ref<FontController> _unlockedLevelNumberText;
    Ref<FontController> _unlockedFlagNumberText;
    Ref<GameObject> _completedModeContainer;
    Ref<FontController> _completedFlagNumberText;
    Ref<GameObject> _bonusModeContainer;
    Ref<FontController> _bonusLevelNumberText;
    Ref<FontController> _bonusFlagNumberText;
    Ref<GameObject> _maxModeContainer;
    Ref<FontController> _maxFlagNumberText;
    Ref<GameObject> _occupiedByContainer;
    Ref<Image> _occupiedByImage;
    Ref<GameObject> _occupiedByImageSeasonPassBorder;
    Ref<GameObject> _completedByContainer;
    Ref<Image> _completedByImage;
    Ref<GameObject> _completedByImageSeasonPassBorder;
    Ref<GameObject> _completedByMeBorder;
};

} // namespace velmora
