/*
 * Lets the player choose which unlocked mastery badge stands in each place of the profile. The
 * editor works on a temporary list of mastery ids, one for each place with 0 for an empty one, and
 * the profile changes only on saving. Tapping a place makes it the active one, and tapping a list
 * entry writes that entry's badge into it. Each such change updates the list entries, the places
 * and the save buttons from the temporary list, so that list must be loaded before anything is
 * drawn.
 */
#include "mastery/views/MasteryEditDisplayView.h"

#include "app/backend/Tracker.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/views/MasteryBadge.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/quests/QuestMessages.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "profile/dialog/ProfileConfirmationView.h"
#include "services/assets/PrefabLoader.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

namespace {

constexpr char kEventCategory[] = "mastery_flow";

// A badge is known by the SourceId of the chain's latest complete level, not by the chain's ID.
// Zero stands for no chain or no complete level, the same value that marks an empty place.
int BadgeIdOf(const Ptr<MasteryChain>& chain) {
    const Ptr<UserQuestProgressMessage> latest = chain ? chain->GetLatestCompleteMastery() : nullptr;
    return latest ? latest->SourceId : 0;
}

constexpr AnimatorId kUpdateTrigger{"Update"};

// A null chain compares as ID 0, so two nulls are the same; this is how the "no badge" entry
// becomes selected for an empty place.
bool SameChain(const Ptr<MasteryChain>& a, const Ptr<MasteryChain>& b) {
    return (a ? a->ID : 0) == (b ? b->ID : 0);
}

} // namespace

// A null chain makes this the "no badge" entry, which empties the active place.
void MasteryEditDisplayListItemView::Configure(const Ref<MasteryEditDisplayView>& editor,
                                               const Ptr<MasteryChain>& chain) {
    _editor = editor;
    _chain = chain;
    SetActiveIfNotNull(_badge, chain != nullptr);
    SetActiveIfNotNull(_noBadge, chain == nullptr);
    if (chain) {
        MasteryBadge::Present(_badge, *chain);
    }
}

// Refusing a badge that is already displayed keeps one mastery from filling two places. The "no
// badge" entry skips that test, since several places may be empty.
void MasteryEditDisplayListItemView::OnTapped() {
    if (!_editor || (_chain && _chain->IsLocked())) {
        return;
    }
    if (!_chain || !_editor->IsDisplayed(_chain)) {
        _editor->OnBadgeSelected(_chain);
        return;
    }
    ToastManager::PresentLocalizedInfo("MASTERY_EDIT_BADGE_DISPLAY:BADGE_ALREADY_DISPLAYED");
}

// At most one of the three marks is on: disabled wins over selected, and selected over
// highlighted, which marks a badge worn in another place.
void MasteryEditDisplayListItemView::UpdateSelection(const Ptr<MasteryChain>& activeChain) {
    const bool disabled = _chain && _chain->IsLocked();
    const bool selected = !disabled && SameChain(_chain, activeChain);
    SetActiveIfNotNull(_disabled, disabled);
    SetActiveIfNotNull(_selected, selected);
    SetActiveIfNotNull(_highlighted, !disabled && !selected && _editor && _editor->IsDisplayed(_chain));
}

void MasteryEditDisplayPositionItemView::Configure(const Ref<MasteryEditDisplayView>& editor, int position) {
    _editor = editor;
    _position = position;
    const Ptr<MasteryChain> chain = editor->GetMasteryChainInPosition(position);
    // The editor configures all places after each choice; stopping here when the chain is
    // unchanged keeps the other places from animating.
    if (SameChain(chain, _chain)) {
        return;
    }
    _chain = chain;
    // A place that is not on screen yet has nothing to animate.
    if (!_badgeContainerAnimator || !_badgeContainerAnimator->GetGameObject()->ActiveInHierarchy()) {
        VisuallyUpdate();
        return;
    }
    // The picture is not swapped on this path. VisuallyUpdate is described as a handler below so
    // that it can be called by name from outside this class.
    _badgeContainerAnimator->SetTrigger(kUpdateTrigger);
}

void MasteryEditDisplayPositionItemView::VisuallyUpdate() {
    SetActiveIfNotNull(_badge, _chain != nullptr);
    SetActiveIfNotNull(_noBadge, _chain == nullptr);
    if (_chain) {
        MasteryBadge::Present(_badge, *_chain);
    }
}

void MasteryEditDisplayPositionItemView::UpdateSelection(int activePosition) {
    SetActiveIfNotNull(_selected, activePosition == _position);
}

void MasteryEditDisplayPositionItemView::OnTapped() {
    if (_editor) {
        _editor->OnBadgePositionTapped(_position);
    }
}

// Refresh runs on the view that the dialog controller hands back, so the view fills itself only
// through this path.
void MasteryEditDisplayView::Present() {
    BasicDialogViewController<MasteryEditDisplayView>::Present(
        kTemplatePath, [](Ref<MasteryEditDisplayView> view) { view->Refresh(); });
    Locate<Tracker>().AddClientEvent(kEventCategory, "edit_opened", AppConfig::VERSION(), PlayerLevel(),
                                     UserPurchases().TotalRevenue());
}

// Keeps the order of the profile's list, so an index here is a place. Without a profile the result
// is empty.
std::vector<int> MasteryEditDisplayView::GetCurrentSavedIDs() const {
    std::vector<int> ids;
    if (const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile()) {
        for (const uint64_t code : profile->displayedMasteryBadges) {
            ids.push_back(MasteryManager::DecodeBadge(code).ID);
        }
    }
    return ids;
}

void MasteryEditDisplayView::Refresh() {
    if (_avatarView) {
        // The dialog shows this player already.
        _avatarView->SetTapEnabled(false);
        _avatarView->Configure(ProfileFocus::General);
    }
    // The temporary list comes first because the places and buttons read it. The first place is
    // selected last, once the list entries that it marks exist.
    LoadTempDisplayed();
    RefreshBadgePositions();
    RefreshBadgeList();
    RefreshButtons();
    if (NumBadgesPossible() > 0) {
        OnBadgePositionTapped(0);
    }
}

// A profile with nothing saved gets kPlaces zeros, because OnBadgeSelected writes only to indexes
// that exist.
void MasteryEditDisplayView::LoadTempDisplayed() {
    _tempDisplayedMasteries = GetCurrentSavedIDs();
    if (_tempDisplayedMasteries.empty()) {
        _tempDisplayedMasteries.assign(kPlaces, 0);
    }
}

void MasteryEditDisplayView::RefreshBadgePositions() {
    for (int i = 0; i < std::ssize(_badgePositions); ++i) {
        if (const Ref<MasteryEditDisplayPositionItemView>& place = _badgePositions[i]) {
            place->GetGameObject()->SetActive(true);
            place->Configure(Ref<MasteryEditDisplayView>(this), i);
        }
    }
}

// Reuses an entry when there is one, else makes one and appends it. It appends a single entry
// whatever the index, so callers must ask in rising order from 0. Null when the prefab or its
// parent is missing.
Ref<MasteryEditDisplayListItemView> MasteryEditDisplayView::EntryAt(size_t index) {
    if (index < _badges.size()) {
        return _badges[index];
    }
    const Ref<GameObject> made =
        _masteryParent
            ? PrefabLoader::InstantiateOnObject(_masteryParent, MasteryEditDisplayListItemView::kTemplatePath)
            : nullptr;
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return _badges.emplace_back(made->GetComponent<MasteryEditDisplayListItemView>());
}

void MasteryEditDisplayView::HandleNoBadge() {
    if (const Ref<MasteryEditDisplayListItemView> none = EntryAt(0)) {
        none->Configure(Ref<MasteryEditDisplayView>(this), nullptr);
    }
}

// Entry 0 is the "no badge" choice, so the chain at index i takes entry i + 1.
void MasteryEditDisplayView::RefreshBadgeList() {
    HandleNoBadge();
    const std::vector<Ptr<MasteryChain>> chains = MasteryManager::Instance().GetSortedMasteryChains();
    for (size_t i = 0; i < chains.size(); ++i) {
        if (const Ref<MasteryEditDisplayListItemView> entry = EntryAt(i + 1)) {
            entry->Configure(Ref<MasteryEditDisplayView>(this), chains[i]);
        }
    }
}

void MasteryEditDisplayView::RefreshButtons() {
    SetActiveIfNotNull(_saveButton, UnsavedChanges());
    SetActiveIfNotNull(_disabledSaveButton, !UnsavedChanges());
}

bool MasteryEditDisplayView::UnsavedChanges() const {
    return _tempDisplayedMasteries != GetCurrentSavedIDs();
}

// A negative value means not counted yet. The count is then kept, so masteries unlocked later do
// not change it in this view.
int MasteryEditDisplayView::NumBadgesPossible() {
    if (_numBadgesPossible < 0) {
        _numBadgesPossible = static_cast<int>(MasteryManager::Instance().GetUnlockedMasteries().size());
    }
    return _numBadgesPossible;
}

// Reads the stored count directly, as a const method cannot call NumBadgesPossible, which writes
// it. Until that has run, the "no badge" entry is reported as not displayed.
bool MasteryEditDisplayView::IsDisplayed(const Ptr<MasteryChain>& chain) const {
    if (!chain) {
        return _numBadgesPossible >= 1 &&
               std::ranges::find(_tempDisplayedMasteries, 0) != _tempDisplayedMasteries.end();
    }
    const int id = BadgeIdOf(chain);
    // The zero test is needed because a chain without a complete level has id 0, which would
    // otherwise match an empty place.
    return id != 0 && std::ranges::find(_tempDisplayedMasteries, id) != _tempDisplayedMasteries.end();
}

// Null for a position out of range, for an empty place and for an id that belongs to no chain.
Ptr<MasteryChain> MasteryEditDisplayView::GetMasteryChainInPosition(int position) const {
    if (position < 0 || position >= std::ssize(_tempDisplayedMasteries) || _tempDisplayedMasteries[position] < 1) {
        return nullptr;
    }
    return MasteryManager::Instance().GetMasteryChainFromMasteryID(_tempDisplayedMasteries[position]);
}

void MasteryEditDisplayView::OnBadgePositionTapped(int position) {
    _selectedPosition = position;
    for (const Ref<MasteryEditDisplayPositionItemView>& place : _badgePositions) {
        if (place) {
            place->UpdateSelection(position);
        }
    }
    // Writes the place's own chain back into it, which leaves the badge in place and marks its
    // entry in the list.
    OnBadgeSelected(GetMasteryChainInPosition(position));
}

void MasteryEditDisplayView::OnBadgeSelected(const Ptr<MasteryChain>& chain) {
    // The new id must be stored before the loops below, since the entries ask IsDisplayed and the
    // places look up their chain in this list.
    if (_selectedPosition >= 0 && _selectedPosition < std::ssize(_tempDisplayedMasteries)) {
        _tempDisplayedMasteries[_selectedPosition] = BadgeIdOf(chain);
    }
    for (const Ref<MasteryEditDisplayListItemView>& entry : _badges) {
        if (entry) {
            entry->UpdateSelection(chain);
        }
    }
    RefreshBadgePositions();
    RefreshButtons();
}

// Encodes the chosen chains into the profile and tells its listeners. Without a profile nothing is
// saved or tracked.
void MasteryEditDisplayView::OnSaveTapped() {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    if (!profile) {
        return;
    }
    std::vector<uint64_t> codes;
    std::vector<int> chainIds;
    for (const int id : _tempDisplayedMasteries) {
        const Ptr<MasteryChain> chain = MasteryManager::Instance().GetMasteryChainFromMasteryID(id);
        const bool shown = id > 0 && chain && chain->GetLatestCompleteMastery();
        // A place with nothing to show is saved as 0 rather than left out, so the badges after it
        // keep their positions.
        codes.push_back(shown ? chain->Encode() : 0);
        chainIds.push_back(shown ? chain->ID : 0);
    }
    profile->displayedMasteryBadges = std::move(codes);
    Locate<ProfileManager>().OnProfileUpdated.Invoke();
    RefreshButtons();
    // Pads a short list with zeros for the three reads by index below, which need kPlaces to be at
    // least 3.
    chainIds.resize(std::max<size_t>(chainIds.size(), kPlaces));
    Locate<Tracker>().AddClientEvent(kEventCategory, "display_edited", AppConfig::VERSION(), PlayerLevel(),
                                     UserPurchases().TotalRevenue(), chainIds[0], chainIds[1], chainIds[2]);
}

// With unsaved changes the dialog stays open and the confirmation gets both ways out: closing
// without saving, and saving first.
void MasteryEditDisplayView::OnCloseTapped() {
    if (!UnsavedChanges()) {
        Close();
        return;
    }
    ProfileConfirmationView::Present(Bind(this, &MasteryEditDisplayView::Close),
                                     Bind(this, &MasteryEditDisplayView::SaveAndClose));
}

void MasteryEditDisplayView::Close() {
    DialogUtil::FadeOutAndHide(this);
}

void MasteryEditDisplayView::SaveAndClose() {
    OnSaveTapped();
    Close();
}

DESCRIBE(MasteryEditDisplayListItemView) {
    FIELD(_badge);
    FIELD(_noBadge);
    FIELD(_selected);
    FIELD(_highlighted);
    FIELD(_disabled);
    HANDLER(OnTapped);
}

DESCRIBE(MasteryEditDisplayPositionItemView) {
    FIELD(_badge);
    FIELD(_noBadge);
    FIELD(_selected);
    // Optional because Configure redraws the place at once when there is no animator.
    OPTIONAL_FIELD(_badgeContainerAnimator);
    HANDLER(OnTapped);
    HANDLER(VisuallyUpdate);
}

DESCRIBE(MasteryEditDisplayView) {
    FIELD(_avatarView);
    FIELD(_badgePositions);
    FIELD(_masteryParent);
    FIELD(_saveButton);
    FIELD(_disabledSaveButton);
    HANDLER(OnSaveTapped);
    HANDLER(OnCloseTapped);
}

} // namespace velmora
