#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "hud/episodes/EpisodeCellView.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Avatar;
class AvatarOption;
class EpisodeView;
class Image;
class InputField;
class ProfileAvatarItemView;

/// Where players type their name and pick their avatar from the ones they have: a dialog, or the profile's card in the
/// list of rooms, which stays where it is once it has saved.
class UpdateProfileView : public EpisodeCellView, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(UpdateProfileView, EpisodeCellView)
public:
    static constexpr char kTemplatePath[] = "features/profile/UpdateProfileDialog";
    static constexpr char kCellTemplatePath[] = "features/profile/UpdateProfileCell";

    static bool IsAvailable() { return true; }
    /// The completion runs once the dialog has closed, saved or not.
    static void Present(const Action<>& completion);
    /// The card made in the list of rooms, set up with no dialog to close; absent when it cannot be made.
    static Ref<EpisodeCellView> GetView(EpisodeView& list);

    void Save();
    void HideDialog();
    /// Unsaved changes are asked about first where masteries are open; elsewhere they are dropped.
    void OnCloseButtonPressed();
    /// The back key closes without asking, dropping what was not saved; the completion runs as on any close.
    void Invoke() override { HideDialog(); }
    bool HasUnsavedChanges() const;
    /// Only the dialog closes; the card stays in its list.
    bool IsPopup() const { return _popup; }

    // As a card of the list, which gives it no room of its own and keeps it at the size its template gives it.
    Ptr<ExpansionMessage> Expansion() const override { return _expansion; }
    void SetExpansion(const Ptr<ExpansionMessage>& expansion) override { _expansion = expansion; }
    /// A list shorter than the card, as a tablet's is, draws it smaller, as it draws the rooms' cards.
    void RefreshSize() override;
    void TweenToSize(Vec2, float) override {}
    void LoadAssetBundle() override {}
    void RefreshItemOnScroll() override {}
    Ref<FontController> EnterButtonTextObject() const override { return _enterButtonTextObject; }
    void SetEnterButtonText(const std::string&) override {}
    void SetEnterButtonEnabled(bool) override {}
    void RefreshVisibleText(bool) override {}

private:
    void Configure(Action<> completion);
    void OnNameChanged(std::string text);
    void AvatarPicked(Ptr<Avatar> avatar);
    void Refresh();
    void ShowSave(bool changed);

    Action<> _completionHandler;
    bool _popup = false;
    Ref<EpisodeView> _list;
    Ptr<ExpansionMessage> _expansion;
    Ptr<Avatar> _avatar;
    std::vector<Ref<ProfileAvatarItemView>> _avatarItems;
    Ref<InputField> _nameField;
    Ref<GameObject> _scrollContent;
    Ref<GameObject> _saveButton;
    Ref<GameObject> _saveButtonOff;
    Ref<GameObject> _closeButton;
    Ref<FontController> _enterButtonTextObject;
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
