/*
 * Shows the content's badges in a grid and hands the picked one to the caller's handler. Configure
 * makes an item per badge and binds it to Choose, so a tap travels from the item to the picker,
 * which stores the name and has Refresh relight the grid. The choice waits in _avatarName until
 * Save passes it on; closing the dialog any other way drops it.
 */
#include "teams/views/SelectTeamAvatarView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

void SelectTeamAvatarView::Present(std::string avatarName, UpdateHandler updateHandler) {
    BasicDialogViewController<SelectTeamAvatarView>::Present(
        kTemplatePath,
        [avatarName, updateHandler](Ref<SelectTeamAvatarView> view) { view->Configure(avatarName, updateHandler); });
}

void SelectTeamAvatarView::Configure(std::string avatarName, UpdateHandler updateHandler) {
    _avatarName = std::move(avatarName);
    _updateHandler = std::move(updateHandler);
    _avatarItems.clear();
    const Ptr<AppContext> context = App::Context();
    // Without a context the loop runs over an empty list, and the dialog opens with no badges.
    for (const std::string& badge : context ? context->teamAvatars : std::vector<std::string>()) {
        const Ref<TeamAvatarItemView> item =
            TeamAvatarItemView::Create(_scrollContent, badge, Bind(this, &SelectTeamAvatarView::Choose));
        if (item) {
            _avatarItems.push_back(item);
        }
    }
    Refresh();
}

void SelectTeamAvatarView::Choose(std::string avatarName) {
    _avatarName = std::move(avatarName);
    Refresh();
}

void SelectTeamAvatarView::Refresh() {
    for (const Ref<TeamAvatarItemView>& item : _avatarItems) {
        if (item) {
            // Selection goes by name, so a current name that matches no badge leaves the grid
            // unlit until the first tap.
            item->SetSelected(item->Avatar() == _avatarName);
        }
    }
}

void SelectTeamAvatarView::Save() {
    // With no badge chosen the handler is not called, but the dialog closes all the same.
    if (!_avatarName.empty() && _updateHandler) {
        _updateHandler(_avatarName);
    }
    HideDialog();
}

void SelectTeamAvatarView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SelectTeamAvatarView) {
    FIELD(_scrollContent);
    HANDLER(Save);
    HANDLER(HideDialog);
    HANDLER(OnCloseButtonPressed);
}

Ref<TeamAvatarItemView> TeamAvatarItemView::Create(const Ref<GameObject>& parent, std::string avatar,
                                                   SelectTeamAvatarView::UpdateHandler updateHandler) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<TeamAvatarItemView> item = made->GetComponent<TeamAvatarItemView>();
    if (item) {
        item->_avatar = std::move(avatar);
        item->_updateHandler = std::move(updateHandler);
        // The name is read from the item because the parameter has been moved from by now.
        LoadSprite(item->_image, TeamManager::GetLocalAvatarPath(item->_avatar));
    }
    return item;
}

// The item does not light itself: the picker answers the tap by calling SetSelected on its items,
// which also puts out the one chosen before.
void TeamAvatarItemView::OnTap() {
    if (_updateHandler) {
        _updateHandler(_avatar);
    }
}

void TeamAvatarItemView::SetSelected(bool selected) {
    SetActiveIfNotNull(_selectedBackground, selected);
    SetActiveIfNotNull(_selectedOverlay, selected);
}

DESCRIBE(TeamAvatarItemView) {
    FIELD(_image);
    FIELD(_selectedBackground);
    FIELD(_selectedOverlay);
    HANDLER(OnTap);
}

} // namespace velmora
