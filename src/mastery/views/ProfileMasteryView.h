#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace velmora {

class IProfileViewData;
class MasteryChain;
class UserQuestProgressMessage;

/// One mastery in the profile's tab: the player's own chain, or another player's badge, with its badge and state.
class MasteryItemView : public Component {
    DESCRIBED(MasteryItemView, Component)
public:
    static constexpr char kTemplatePath[] = "features/mastery/MasteryItemView";

    void Configure(const Ptr<MasteryChain>& chain);
    void Configure(const Ptr<UserQuestProgressMessage>& mastery);
    void Refresh();
    void OnTapped();

private:
    std::vector<Ref<GameObject>> _unlockedObjects;
    std::vector<Ref<GameObject>> _completeObjects;
    std::vector<Ref<GameObject>> _lockedObjects;
    Ref<GameObject> _badgeParent;
    Ref<class FontController> _titleText;
    Ref<class FontController> _progressText;
    Ptr<MasteryChain> _masteryChain;
    Ptr<UserQuestProgressMessage> _mastery;
};

/// The profile's mastery tab: every chain of the player's own, locked ones last, or the badges that another player
/// has reached; the player's own has a button to choose the badges shown beside the avatar.
class ProfileMasteryView : public Component {
    DESCRIBED(ProfileMasteryView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/ProfileMasteryView";

    void Configure(const Ptr<IProfileViewData>& profile);
    void RefreshContents();
    /// The profile's walk-through opens the third row's tooltip, as though it were tapped, with the row brought to
    /// stand on the walk-through's note where the note's top is given (a height on the screen).
    void ShowTooltipFTUE(std::optional<float> noteTop = std::nullopt);
    void OnInfoPresssed();
    void OnEditPressed();

private:
    Ref<MasteryItemView> RowFor(int id);

    Ref<GameObject> _content;
    Ref<GameObject> _noDataContainer;
    Ref<GameObject> _editButtonContainer;
    std::map<int, Ref<MasteryItemView>> _viewMap;
    Ptr<IProfileViewData> _profile;
};

} // namespace velmora
