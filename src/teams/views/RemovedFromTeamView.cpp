/*
 * Opens a dialog through the shared dialog controller and fills in its name and avatar once the
 * view is there.
 */
#include "teams/views/RemovedFromTeamView.h"

#include "engine/canvas/Image.h"
#include "teams/TeamManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void RemovedFromTeamView::Present(const std::string& name, const std::string& avatar) {
    BasicDialogViewController<RemovedFromTeamView>::Present(
        kPrefabName, [name, avatar](Ref<RemovedFromTeamView> view) { view->Configure(name, avatar); });
}

void RemovedFromTeamView::Configure(const std::string& memberName, const std::string& avatar) {
    SetTextIfNotNull(_nameText, memberName);
    const std::string path = TeamManager::GetLocalAvatarPath(avatar);
    // With no local path for the avatar nothing is loaded, and the image keeps whatever it already
    // shows.
    if (!path.empty()) {
        LoadSprite(_avatarImage, path);
    }
}

DESCRIBE(RemovedFromTeamView) {
    FIELD(_nameText);
    FIELD(_avatarImage);
}

} // namespace velmora
