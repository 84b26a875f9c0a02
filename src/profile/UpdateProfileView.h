#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Avatar;
class AvatarOption;
class Image;
class InputField;
class ProfileAvatarItemView;

/// The dialog in which players type their name and pick their avatar from the ones they have.
// TODO(profile): the same view inside the list of rooms' profile cell (UpdateProfileView::GetView, EpisodeView).
// Nothing opens the list on that tab yet: the menu's profile button opens the player's own profile, Present always
// opens this dialog, and no button of the game carries the list's profile tab.
class UpdateProfileView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(UpdateProfileView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/UpdateProfileDialog";

    static bool IsAvailable() { return true; }
    /// The completion runs once the dialog has closed, saved or not.
    static void Present(const Action<>& completion);

    void Save();
    void HideDialog();
    /// Unsaved changes are asked about first where masteries are open; elsewhere they are dropped.
    void OnCloseButtonPressed();
    /// The back key closes without asking, dropping what was not saved; the completion runs as on any close.
    void Invoke() override { HideDialog(); }
    bool HasUnsavedChanges() const;

private:
    void Configure(Action<> completion);
    void OnNameChanged(std::string text);
    void AvatarPicked(Ptr<Avatar> avatar);
    void Refresh();
    void ShowSave(bool changed);

    Action<> _completionHandler;
    Ptr<Avatar> _avatar;
    std::vector<Ref<ProfileAvatarItemView>> _avatarItems;
    Ref<InputField> _nameField;
    Ref<GameObject> _scrollContent;
    Ref<GameObject> _saveButton;
    Ref<GameObject> _saveButtonOff;
    Ref<GameObject> _closeButton;
};

/// One avatar to pick in the profile dialog: chosen, open, or locked behind its room.
class ProfileAvatarItemView : public Component {
    DESCRIBED(ProfileAvatarItemView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/ProfileAvatarItemView";

    static Ref<ProfileAvatarItemView> Create(const Ref<GameObject>& parent, Ptr<AvatarOption> avatar,
                                             Action<Ptr<Avatar>> updateHandler);

    void Refresh(const Ptr<Avatar>& selected);
    void OnTap();

private:
    Ptr<AvatarOption> _avatar;
    Action<Ptr<Avatar>> _updateHandler;
    Ref<Image> _image;
    Ref<GameObject> _selected;
    Ref<GameObject> _locked;
};

} // namespace velmora
