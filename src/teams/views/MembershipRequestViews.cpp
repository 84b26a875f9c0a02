/*
 * Shows the players who ask to join the player's team, first as a small counter and then as a
 * dialog with a row per request. CreateOrUpdate counts the requests on the player's team and
 * makes, refreshes or hides the one toaster under a parent. A tap hides the toaster and opens the
 * dialog, whose close action runs the same count again. While open, the dialog listens for team
 * updates, drops the rows whose request is gone and closes when no row is left.
 */
#include "teams/views/MembershipRequestViews.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/views/MyTeamTabView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Having no team counts as having no requests. The player's role is not looked at, so callers have
// to decide whether the player may see the counter.
int RequestCount() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team ? static_cast<int>(team->membershipRequests.size()) : 0;
}

} // namespace

// A toaster that was hidden stays under its parent, switched off. The search has to reach it
// there, or CreateOrUpdate would make a second one.
Ref<MembershipRequestToaster> MembershipRequestToaster::Existing(const Ref<GameObject>& parent) {
    return parent ? parent->GetComponentInChildren<MembershipRequestToaster>(true) : nullptr;
}

void MembershipRequestToaster::CreateOrUpdate(const Ref<GameObject>& parent) {
    if (!parent) {
        return;
    }
    const int count = RequestCount();
    Ref<MembershipRequestToaster> toaster = Existing(parent);
    if (count == 0) {
        if (toaster) {
            toaster->Hide();
        }
        return;
    }
    if (!toaster) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
        toaster = made ? made->GetComponent<MembershipRequestToaster>() : nullptr;
    }
    if (toaster) {
        toaster->Configure(count);
    }
}

void MembershipRequestToaster::HideExisting(const Ref<GameObject>& parent) {
    if (const Ref<MembershipRequestToaster> toaster = Existing(parent)) {
        toaster->Hide();
    }
}

std::string MembershipRequestToaster::CountText(int count) {
    return count >= kMaxShownCount ? "99+" : Concat(count);
}

void MembershipRequestToaster::Configure(int count) {
    GetGameObject()->SetActive(true);
    SetTextIfNotNull(_requestCountText, CountText(count));
}

// With an animator the object stays active until the exit clip calls OnHidden; without one it is
// switched off at once.
void MembershipRequestToaster::Hide() {
    if (!GetGameObject()->ActiveSelf()) {
        return;
    }
    if (_animator) {
        _animator->SetTrigger("Exit");
    } else {
        OnHidden();
    }
}

void MembershipRequestToaster::OnHidden() {
    GetGameObject()->SetActive(false);
}

// The close action holds the parent, not the toaster, and looks the toaster up anew. Requests
// still open when the dialog closes therefore bring the counter back with a fresh number.
void MembershipRequestToaster::ShowDialog() {
    const Ref<GameObject> parent = GetTransform()->Parent() ? GetTransform()->Parent()->GetGameObject() : nullptr;
    MembershipRequestListView::CreateAndShow([parent] { CreateOrUpdate(parent); });
    Hide();
}

DESCRIBE(MembershipRequestToaster) {
    FIELD(_requestCountText);
    FIELD(_animator);
    HANDLER(ShowDialog);
    HANDLER(OnHidden);
}

void MembershipRequestListView::CreateAndShow(Action<> closeAction) {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team) {
        return;
    }
    BasicDialogViewController<MembershipRequestListView>::Present(
        kTemplatePath, [team, closeAction](Ref<MembershipRequestListView> view) {
            view->Configure(team, closeAction ? closeAction : Action<>([] {}));
        });
}

void MembershipRequestListView::Configure(Ptr<TeamProfileJson> team, Action<> closeAction) {
    _team = std::move(team);
    _closeAction = std::move(closeAction);
    LoadSprite(_teamAvatarImage, AvatarPath(*_team));
    SetTextIfNotNull(_teamNameText, _team->name);
    SetTextIfNotNull(_memberCountText, Concat(_team->memberCount, "/", TeamProfileJson::kMaxTeamSize));
    // This reorders the team record's own list, not a copy. A request with time 200 comes before
    // one with time 100, and equal times keep their order.
    std::ranges::stable_sort(_team->membershipRequests, std::greater{}, &MembershipRequestJson::time);
    DestroyAllChildren(_contents, true);
    _rows.clear();
    for (const Ptr<MembershipRequestJson>& request : _team->membershipRequests) {
        if (const Ref<MemberCellView> row = MemberCellView::CreateForMembershipRequest(_contents, _team, *request)) {
            _rows.push_back(row);
        }
    }
}

void MembershipRequestListView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &MembershipRequestListView::OnTeamUpdated);
}

void MembershipRequestListView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &MembershipRequestListView::OnTeamUpdated);
}

// Requests that arrive meanwhile wait for the next opening; the ones handled elsewhere leave the list.
void MembershipRequestListView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (!team) {
        return;
    }
    // Rows are matched by user id. With rows for 7 and 9 and an update that lists 9 and 12, row 7
    // is destroyed, 9 stays and 12 gets no row.
    const auto asks = [&team](int userId) {
        return std::ranges::any_of(team->membershipRequests,
                                   [userId](const auto& request) { return request && request->userID == userId; });
    };
    std::erase_if(_rows, [&asks](const Ref<MemberCellView>& row) {
        if (row && asks(row->MembershipCandidateId)) {
            return false;
        }
        if (row) {
            Destroy(row->GetGameObject());
        }
        return true;
    });
    if (_rows.empty()) {
        HideDialog();
    }
}

void MembershipRequestListView::HideDialog() {
    // The action is taken out of the field before it runs, so a second call, by a tap or a team
    // update during the fade, does not run it again.
    std::exchange(_closeAction, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(MembershipRequestListView) {
    FIELD(_teamAvatarImage);
    FIELD(_teamNameText);
    FIELD(_memberCountText);
    FIELD(_contents);
    HANDLER(HideDialog);
}

} // namespace velmora
