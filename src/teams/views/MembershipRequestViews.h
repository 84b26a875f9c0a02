#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

class Animator;
class FontController;
class Image;
class MemberCellView;
class TeamProfileJson;

/// The small counter of the players who ask to join the team, over the team screen of a member who may let them
/// in. Its tap opens the list of requests.
class MembershipRequestToaster : public Component {
    DESCRIBED(MembershipRequestToaster, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/MembershipRequestToaster";
    static constexpr int kMaxShownCount = 99;

    /// Shows the count of the player's team's requests under `parent`, or hides the toaster when there are none.
    static void CreateOrUpdate(const Ref<GameObject>& parent);
    static void HideExisting(const Ref<GameObject>& parent);
    /// "99+" from 99 on.
    static std::string CountText(int count);

    void ShowDialog();
    /// The exit clip's end.
    void OnHidden();

private:
    static Ref<MembershipRequestToaster> Existing(const Ref<GameObject>& parent);
    void Configure(int count);
    void Hide();

    Ref<FontController> _requestCountText;
    Ref<Animator> _animator;
};

/// The dialog that lists the requests to join the player's team, newest first, each with its approve and reject
/// buttons. It closes by itself once none of its requests is left.
class MembershipRequestListView : public Component {
    DESCRIBED(MembershipRequestListView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/MembershipRequestListDialog";

    static void CreateAndShow(Action<> closeAction);

    void HideDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(Ptr<TeamProfileJson> team, Action<> closeAction);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);

    Ptr<TeamProfileJson> _team;
    Action<> _closeAction;
    std::vector<Ref<MemberCellView>> _rows;
    Ref<Image> _teamAvatarImage;
    Ref<FontController> _teamNameText;
    Ref<FontController> _memberCountText;
    Ref<GameObject> _contents;
};

} // namespace velmora
