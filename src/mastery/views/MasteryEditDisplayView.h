#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class MasteryChain;
class MasteryEditDisplayView;
class ProfileAvatarView;

/// An entry of the editor's list: a chain's badge to choose, or the entry that leaves a place empty.
class MasteryEditDisplayListItemView : public Component {
    DESCRIBED(MasteryEditDisplayListItemView, Component)
public:
    static constexpr char kTemplatePath[] = "features/mastery/MasteryEditDisplayListItemView";

    void Configure(const Ref<MasteryEditDisplayView>& editor, const Ptr<MasteryChain>& chain);
    void OnTapped();
    void UpdateSelection(const Ptr<MasteryChain>& activeChain);

private:
    Ref<GameObject> _badge;
    Ref<GameObject> _noBadge;
    Ref<GameObject> _selected;
    Ref<GameObject> _highlighted;
    Ref<GameObject> _disabled;
    Ref<MasteryEditDisplayView> _editor;
    Ptr<MasteryChain> _chain;
};

/// One of the places beside the avatar, showing the badge chosen for it. A new choice plays the place's "Update"
/// animation, which swaps the badge midway.
class MasteryEditDisplayPositionItemView : public Component {
    DESCRIBED(MasteryEditDisplayPositionItemView, Component)
public:
    void Configure(const Ref<MasteryEditDisplayView>& editor, int position);
    void UpdateSelection(int activePosition);
    void OnTapped();
    /// Shows the chain's badge, or the empty place; the animation calls it at the moment the badge changes.
    void VisuallyUpdate();

private:
    Ref<GameObject> _badge;
    Ref<GameObject> _noBadge;
    Ref<GameObject> _selected;
    Ref<Animator> _badgeContainerAnimator;
    Ref<MasteryEditDisplayView> _editor;
    Ptr<MasteryChain> _chain;
    int _position = 0;
};

/// The dialog in which players choose the badges shown beside their avatar: a place, then a badge for it, and save.
class MasteryEditDisplayView : public Component {
    DESCRIBED(MasteryEditDisplayView, Component)
public:
    static constexpr char kTemplatePath[] = "features/mastery/MasteryEditDisplayDialog";
    static constexpr int kPlaces = 3;

    static void Present();

    void Refresh();
    bool UnsavedChanges() const;
    int NumBadgesPossible();
    bool IsDisplayed(const Ptr<MasteryChain>& chain) const;
    const std::vector<int>& GetTempDisplayedMasteries() const { return _tempDisplayedMasteries; }
    Ptr<MasteryChain> GetMasteryChainInPosition(int position) const;

    void OnBadgePositionTapped(int position);
    void OnBadgeSelected(const Ptr<MasteryChain>& chain);
    void OnSaveTapped();
    void OnCloseTapped();
    void Close();
    void SaveAndClose();

private:
    std::vector<int> GetCurrentSavedIDs() const;
    /// The working list starts as the saved one, or as empty places when nothing is saved.
    void LoadTempDisplayed();
    void RefreshBadgePositions();
    void RefreshBadgeList();
    /// The first entry of the list leaves a place empty.
    void HandleNoBadge();
    /// The list's entry at that place, made when the list is shorter.
    Ref<MasteryEditDisplayListItemView> EntryAt(size_t index);
    void RefreshButtons();

    Ref<ProfileAvatarView> _avatarView;
    std::vector<Ref<MasteryEditDisplayPositionItemView>> _badgePositions;
    Ref<GameObject> _masteryParent;
    Ref<GameObject> _saveButton;
    Ref<GameObject> _disabledSaveButton;
    std::vector<Ref<MasteryEditDisplayListItemView>> _badges;
    std::vector<int> _tempDisplayedMasteries;
    int _selectedPosition = 0;
    int _numBadgesPossible = -1;
};

} // namespace velmora
