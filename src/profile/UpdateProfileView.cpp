/*
 * Lets the player edit their name and avatar, either in a popup or as a card in the list of rooms.
 * Both forms go through Configure, where the presence of a completion handler decides which one it
 * is. Picks and typing stay in the view until Save checks the name, writes to the profile manager,
 * saves the game and raises the update signal. Avatar items report taps back through a handler,
 * and each pick refreshes the marks on all of them.
 */
#include "profile/UpdateProfileView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Unicode.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileParts.h"
#include "profile/dialog/ProfileConfirmationView.h"
#include "services/assets/PrefabLoader.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void UpdateProfileView::Present(const Action<>& completion) {
    // An empty completion becomes one that does nothing, since Configure would take a missing
    // handler for the card.
    const Action<> handler = completion ? completion : Action<>([] {});
    BasicDialogViewController<UpdateProfileView>::Present(
        kTemplatePath, [handler](Ref<UpdateProfileView> view) { view->Configure(handler); });
}

Ref<EpisodeCellView> UpdateProfileView::GetView(EpisodeView& list) {
    const Ref<UpdateProfileView> view = list.MakeCell(kCellTemplatePath).As<UpdateProfileView>();
    if (view) {
        view->_list = Ref<EpisodeView>(&list);
        // No handler marks the view as a card, which hides the close button and keeps HideDialog
        // from closing anything.
        view->Configure({});
    }
    return view;
}

void UpdateProfileView::RefreshSize() {
    if (_list) {
        GetTransform()->SetLocalScale(Vec3(_list->FitScale(RectTransform::Of(*this).GetRect().height)));
    }
}

void UpdateProfileView::Configure(Action<> completion) {
    _completionHandler = std::move(completion);
    // Read from the member, as the parameter has just been moved from.
    _popup = static_cast<bool>(_completionHandler);
    ShowSave(false);
    SetActiveIfNotNull(_closeButton, _popup);
    ProfileManager& profiles = ProfileManager::Instance();
    if (_nameField) {
        // Filled without notifying, so that opening the view does not count as an edit. A name the
        // player has not chosen is left out, and the field starts empty.
        _nameField->SetTextWithoutNotify(profiles.IsNameSet() ? profiles.Name() : std::string());
        _nameField->onValueChanged.AddListener(Bind(this, &UpdateProfileView::OnNameChanged));
    }
    // A working choice only: the profile keeps its avatar until Save.
    _avatar = profiles.GetAvatar();
    _avatarItems.clear();
    AvatarManager::Instance().ResetCache();
    DestroyAllChildren(_scrollContent, true);
    for (const Ptr<AvatarOption>& option : AvatarManager::Instance().Options()) {
        if (const Ref<ProfileAvatarItemView> item =
                ProfileAvatarItemView::Create(_scrollContent, option, Bind(this, &UpdateProfileView::AvatarPicked))) {
            _avatarItems.push_back(item);
        }
    }
    Refresh();
}

bool UpdateProfileView::HasUnsavedChanges() const {
    // The save button's own state is the record of unsaved changes, so whatever switches it
    // through ShowSave also decides whether closing asks first.
    return _saveButton && _saveButton->ActiveSelf();
}

void UpdateProfileView::ShowSave(bool changed) {
    SetActiveIfNotNull(_saveButton, changed);
    SetActiveIfNotNull(_saveButtonOff, !changed);
}

void UpdateProfileView::OnNameChanged(std::string text) {
    // Emptying the field withdraws the save button, while any other text offers it; the length and
    // the words are checked only in Save.
    ShowSave(!text.empty());
}

void UpdateProfileView::AvatarPicked(Ptr<Avatar> avatar) {
    _avatar = std::move(avatar);
    ShowSave(true);
    Refresh();
}

void UpdateProfileView::Refresh() {
    // An avatar that is not an option of the content, such as the default one, leaves every item
    // unmarked.
    const Ptr<Avatar> selected = _avatar.As<AvatarOption>() ? _avatar : nullptr;
    for (const Ref<ProfileAvatarItemView>& item : _avatarItems) {
        if (item) {
            item->Refresh(selected);
        }
    }
}

void UpdateProfileView::Save() {
    const std::string name(Unicode::Trim(_nameField ? _nameField->GetText() : std::string()));
    ProfileManager& profiles = ProfileManager::Instance();
    // Checked before anything is written, so a refused name leaves the profile and the dialog as
    // they were. The limits apply after trimming: " Al " counts as 2, below the minimum of 3, and
    // is refused.
    if (const auto error = profiles.CheckName(name)) {
        return ToastManager::PresentInfo(*error);
    }
    profiles.SetName(name);
    profiles.SetAvatar(_avatar);
    profiles.Profile()->isNameSet = true;
    AppController::SaveNowIfRunning();
    // Raised after the profile is written, because listeners read the new name and avatar from it.
    profiles.OnProfileUpdated.Invoke();
    ShowSave(false);
    if (!_popup) {
        // The card stays as it was, so it says that it took the change.
        ToastManager::PresentLocalizedInfo("PROFILE:SAVED");
    }
    HideDialog();
}

void UpdateProfileView::OnCloseButtonPressed() {
    // The question is asked only while some tab opens the profile and a change is pending.
    // Choosing to save there runs the same checks, so a bad name keeps the dialog open.
    if (!ProfileTabs::AnyOpens() || !HasUnsavedChanges()) {
        return HideDialog();
    }
    ProfileConfirmationView::Present(Bind(this, &UpdateProfileView::HideDialog), Bind(this, &UpdateProfileView::Save));
}

void UpdateProfileView::HideDialog() {
    // The card has no dialog to close: it stays in its list, and goes with it.
    if (!_popup) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    // The handler is taken out before it runs, so a second call finds none. It also runs when the
    // player closes without saving, so a completion cannot take a chosen name for granted.
    std::exchange(_completionHandler, nullptr).InvokeIfSet();
}

DESCRIBE(UpdateProfileView) {
    FIELD(_nameField);
    FIELD(_scrollContent);
    FIELD(_saveButton);
    FIELD(_saveButtonOff);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_enterButtonTextObject);
    HANDLER(Save);
    HANDLER(HideDialog);
    HANDLER(OnCloseButtonPressed);
}

Ref<ProfileAvatarItemView> ProfileAvatarItemView::Create(const Ref<GameObject>& parent, Ptr<AvatarOption> avatar,
                                                         Action<Ptr<Avatar>> updateHandler) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    const Ref<ProfileAvatarItemView> item = made ? made->GetComponent<ProfileAvatarItemView>() : nullptr;
    // A template that cannot be made, or lacks this component, yields null, and Configure leaves
    // that avatar out.
    if (!item) {
        return nullptr;
    }
    made->SetActive(true);
    item->_avatar = std::move(avatar);
    item->_updateHandler = std::move(updateHandler);
    item->_avatar->LoadAvatarIntoImage(item->_image);
    return item;
}

void ProfileAvatarItemView::Refresh(const Ptr<Avatar>& selected) {
    // Compared by name rather than by pointer, so a selected avatar that is a different object
    // from the item's still matches.
    const bool chosen = selected && selected->ToString() == _avatar->name;
    SetActiveIfNotNull(_selected, chosen);
    // The selection mark takes precedence: a chosen avatar shows no lock even when it is locked.
    SetActiveIfNotNull(_locked, !chosen && !_avatar->unlocked);
}

void ProfileAvatarItemView::OnTap() {
    if (_avatar->unlocked) {
        return _updateHandler.InvokeIfSet(_avatar);
    }
    const Ptr<AppContext> context = App::Context();
    // A locked avatar names the room it belongs to; when the room or its name is unknown, the tap
    // does nothing.
    const Ptr<ExpansionMessage> room = context ? context->GetExpansion(_avatar->room) : nullptr;
    if (room && !room->name.empty()) {
        ToastManager::PresentLocalizedWarning("PROFILE:AVATAR_ERROR:LOCKED", room->name);
    }
}

DESCRIBE(ProfileAvatarItemView) {
    FIELD(_image);
    FIELD(_selected);
    FIELD(_locked);
    HANDLER(OnTap);
}

} // namespace velmora
