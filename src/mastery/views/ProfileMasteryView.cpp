/*
 * Fills the profile's mastery tab with one row per mastery and registers that tab with the profile
 * dialog. ConfigureTab hands the player's data to ProfileMasteryView, whose RefreshContents turns
 * it into rows, from MasteryManager's chains for the player's own profile or from decoded badges
 * for another's. RowFor keeps rows in a map by mastery ID, so a refresh reuses them. A row holds
 * either a chain or a single quest record, and that choice decides its look, its tooltip and what
 * a tap reports.
 */
#include "mastery/views/ProfileMasteryView.h"

#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryGates.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryWrapper.h"
#include "mastery/views/MasteryBadge.h"
#include "mastery/views/MasteryEditDisplayView.h"
#include "mastery/views/MasteryTooltipView.h"
#include "messages/profile/IProfileViewData.h"
#include "messages/quests/QuestMessages.h"
#include "profile/ProfileParts.h"
#include "profile/dialog/ProfileView.h"
#include "services/assets/PrefabLoader.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

constexpr char kInfoDialog[] = "features/mastery/MasteryInfoDialog";

// The dialog and the team go unused, since the tab depends on the player's data alone. A tab
// object without the view is left as it is.
void ConfigureTab(GameObject& tab, const Ref<ProfileView>&, const Ptr<IProfileViewData>& player,
                  const Ptr<TeamProfileJson>&) {
    if (const Ref<ProfileMasteryView> view = tab.GetComponent<ProfileMasteryView>()) {
        view->Configure(player);
    }
}

// The gate is tested first, so the manager is not asked for unlocked masteries while the feature
// is closed.
bool HasAMastery() {
    return MasteryGates::IsMastery() && MasteryManager::Instance().HasUnlockedMastery();
}

// The walk-through explains the masteries, then shows how the third one is reached.
void Explain(const Ref<GameObject>& tab, Action<> resume) {
    // The callback tests `tab` again because the profile may be gone by the time it runs. `resume`
    // goes first, so the walk-through has moved on before the dialog is asked to make room above
    // its note.
    BasicDialogViewController<Dialog>::Present(
        kInfoDialog, {}, Action<Ref<Dialog>>([tab, resume](Ref<Dialog>) {
            resume.InvokeIfSet();
            const Ref<ProfileMasteryView> view = tab ? tab->GetComponent<ProfileMasteryView>() : nullptr;
            const Ref<ProfileView> dialog = tab ? tab->GetComponentInParent<ProfileView>() : nullptr;
            if (view) {
                view->ShowTooltipFTUE(dialog ? dialog->MakeRoomAboveFTUENote() : std::nullopt);
            }
        }));
}

} // namespace

// `opens` needs only the feature gate, while `ready` also needs an unlocked mastery, so the tab
// can be open before it is ready.
CONTRIBUTE(ProfileTabs, 100, "mastery",
           {.templatePath = ProfileMasteryView::kTemplatePath,
            .configure = &ConfigureTab,
            .opens = &MasteryGates::IsMastery,
            .ready = &HasAMastery,
            .explain = &Explain});

// Exactly one source may be set. Each overload clears the other's, because Refresh and OnTapped
// look at the chain first and a chain left behind would hide a new record.
void MasteryItemView::Configure(const Ptr<MasteryChain>& chain) {
    _masteryChain = chain;
    _mastery = nullptr;
    Refresh();
}

void MasteryItemView::Configure(const Ptr<Quest>& mastery) {
    _masteryChain = nullptr;
    _mastery = mastery;
    Refresh();
}

// A chain carries its own locked and complete states; a bare record has none, so its state is
// worked out below.
void MasteryItemView::Refresh() {
    if (_masteryChain) {
        SetActiveIfNotNull(_unlockedObjects, !_masteryChain->IsLocked());
        SetActiveIfNotNull(_completeObjects, _masteryChain->IsComplete());
        SetActiveIfNotNull(_lockedObjects, _masteryChain->IsLocked());
        MasteryBadge::Present(_badgeParent, *_masteryChain);
        const Ptr<Quest> active = _masteryChain->GetActiveMastery();
        // A chain without an active mastery gets empty texts, which also wipes what a reused row
        // showed before.
        const MasteryWrapper* wrapper = active ? MasteryWrapperOf(*active) : nullptr;
        SetTextIfNotNull(_titleText, wrapper ? wrapper->Title() : std::string());
        SetTextIfNotNull(_progressText, wrapper ? wrapper->ProgressText() : std::string());
        return;
    }
    // A row not yet configured keeps the look of its template.
    if (!_mastery) {
        return;
    }
    const MasteryWrapper* wrapper = MasteryWrapperOf(*_mastery);
    // A record stands for a level that the other player has reached, so it is never shown as
    // locked, and it counts as complete only when it is the last of its chain.
    SetActiveIfNotNull(_unlockedObjects, true);
    SetActiveIfNotNull(_lockedObjects, false);
    SetActiveIfNotNull(_completeObjects, wrapper && wrapper->IsLastInChain());
    MasteryBadge::Present(_badgeParent, *_mastery);
    SetTextIfNotNull(_titleText, wrapper ? wrapper->Title() : std::string());
    SetTextIfNotNull(_progressText, wrapper ? wrapper->OtherPlayerProgressText() : std::string());
}

void MasteryItemView::OnTapped() {
    const bool own = static_cast<bool>(_masteryChain);
    // The callback works on these copies, so the tooltip matches the row as it was when tapped,
    // even if the row is configured anew before the view is ready.
    const Ref<MasteryItemView> self = this;
    const Ptr<MasteryChain> chain = _masteryChain;
    const Ptr<Quest> mastery = _mastery;
    ViewManagerExtensions::Create<MasteryTooltipView>(
        ViewManager::Main(), own ? MasteryTooltipView::kTemplatePath : MasteryTooltipView::kOtherPlayerTemplatePath,
        [self, chain, mastery](Ref<MasteryTooltipView> tooltip) {
            // Either the row or the tooltip may be missing by now, and the tooltip needs the row's
            // rectangle to be placed.
            if (!self || !tooltip) {
                return;
            }
            if (chain) {
                tooltip->Configure(chain);
            } else {
                tooltip->Configure(mastery);
            }
            if (const Ref<Tooltip> shown = tooltip->GetGameObject()->GetComponent<Tooltip>()) {
                shown->ShowOnView(self->GetGameObject()->GetComponent<RectTransform>(), Direction::Up);
            }
        });
    // The reported ID is the chain's for the player's own row, the record's SourceId for
    // another's, and 0 for a row with neither. The event is sent whether or not the tooltip comes
    // to show.
    const int id = own ? _masteryChain->ID : (_mastery ? _mastery->SourceId : 0);
    Locate<Tracker>().AddClientEvent("mastery_flow", "display_item_tapped", AppConfig::VERSION(), PlayerLevel(),
                                     UserPurchases().TotalRevenue(), own ? "user" : "other", id);
}

void ProfileMasteryView::Configure(const Ptr<IProfileViewData>& profile) {
    _profile = profile;
    RefreshContents();
}

Ref<MasteryItemView> ProfileMasteryView::RowFor(int id) {
    // An entry whose row is empty counts as absent, so a new row is made and takes its place in
    // the map.
    if (const auto found = _viewMap.find(id); found != _viewMap.end() && found->second) {
        return found->second;
    }
    const Ref<GameObject> made =
        _content ? PrefabLoader::InstantiateOnObject(_content, MasteryItemView::kTemplatePath) : nullptr;
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return _viewMap[id] = made->GetComponent<MasteryItemView>();
}

void ProfileMasteryView::RefreshContents() {
    if (!_profile) {
        return;
    }
    SetActiveIfNotNull(_editButtonContainer, _profile->IsMe());
    // Hidden first, so that a message left from an earlier refresh does not stay above a filled
    // list.
    SetActiveIfNotNull(_noDataContainer, false);
    if (_profile->IsMe()) {
        const std::vector<Ptr<MasteryChain>> chains = MasteryManager::Instance().GetSortedMasteryChains();
        // Before the masteries open there is nothing to list nor to show.
        SetActiveIfNotNull(_noDataContainer, chains.empty());
        // Narrows the setting made above: being one's own profile is not enough, as there must
        // also be chains to choose badges from.
        SetActiveIfNotNull(_editButtonContainer, !chains.empty());
        for (const Ptr<MasteryChain>& chain : chains) {
            if (const Ref<MasteryItemView> row = RowFor(chain->ID)) {
                row->Configure(chain);
            }
        }
        return;
    }
    const std::vector<uint64_t> badges = _profile->MasteryBadges();
    if (badges.empty()) {
        SetActiveIfNotNull(_noDataContainer, true);
        return;
    }
    // Each packed value decodes to a mastery ID and a value, from which a display record is built.
    // Entries with ID 0 or with a record of no category get no row.
    for (const MasteryIDValue badge : MasteryManager::DecodeBadges(badges)) {
        if (badge.ID == 0) {
            continue;
        }
        // A badge of a mastery that this player has no level of cannot be read.
        const Ptr<Quest> record = MasteryManager::GetNewMessageByIDValue(badge);
        if (record->Category.empty()) {
            continue;
        }
        if (const Ref<MasteryItemView> row = RowFor(badge.ID)) {
            row->Configure(record);
        }
    }
}

void ProfileMasteryView::ShowTooltipFTUE(std::optional<float> noteTop) {
    // Counted from 0, so 2 is the third row. With only two rows, ChildCount() is 2 and the method
    // returns without showing anything.
    constexpr int kShownRow = 2;
    if (!_content || _content->GetTransform()->ChildCount() <= kShownRow) {
        return;
    }
    const Ref<Transform> row = _content->GetTransform()->GetChild(kShownRow);
    const Ref<MasteryItemView> item = row ? row->GetGameObject()->GetComponent<MasteryItemView>() : nullptr;
    if (!item) {
        return;
    }
    // The row comes to stand on the walk-through's note: its tooltip opens above it and leaves the note in sight.
    if (const Ref<ScrollRect> list = GetComponentInParent<ScrollRect>(); list && noteTop) {
        // Scrolling has to come before the tap, because the tooltip is placed by the row's
        // rectangle.
        list->BringBottomTo(RectTransform::Of(*item), *noteTop);
    }
    // This takes the same path as a real tap, so the walk-through also sends the
    // "display_item_tapped" event.
    item->OnTapped();
}

void ProfileMasteryView::OnInfoPresssed() {
    BasicDialogViewController<Dialog>::Present(kInfoDialog);
}

void ProfileMasteryView::OnEditPressed() {
    MasteryEditDisplayView::Present();
}

// The chain and the record are not listed, as they come from Configure at run time.
DESCRIBE(MasteryItemView) {
    FIELD(_unlockedObjects);
    FIELD(_completeObjects);
    FIELD(_lockedObjects);
    FIELD(_badgeParent);
    FIELD(_titleText);
    FIELD(_progressText);
    HANDLER(OnTapped);
}

DESCRIBE(ProfileMasteryView) {
    FIELD(_content);
    FIELD(_noDataContainer);
    FIELD(_editButtonContainer);
    HANDLER(OnInfoPresssed);
    HANDLER(OnEditPressed);
}

} // namespace velmora
