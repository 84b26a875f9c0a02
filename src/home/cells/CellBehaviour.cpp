/*
 * Runs one cell of a room: which of its objects show, when its icon appears, what a tap on it does
 * and how its purchase is carried out. Setup gathers the objects and prepares them for taps, and
 * Refresh then derives what is visible from the player's stored progress. OnTap leads to a
 * replayed story, the decurse view or the option list; Decurse checks the price and either
 * completes the cell or opens the list. DisplayOption only previews an option, while CompleteCell
 * and UpdateCellOption store one, save and then refresh. Options are matched by object name, so an
 * option's number and its object's name must agree.
 */
#include "home/cells/CellBehaviour.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/bridges/AttributionManager.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SaveNow.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDebugTools.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeEvents.h"
#include "home/HomeHUDControl.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/cells/CellTapVetoes.h"
#include "home/decurse/DecurseViewController.h"
#include "home/doobers/MagicDooberBehaviour.h"
#include "home/options/CellOptionListViewController.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/Room2DAssets.h"
#include "home/rooms/RoomQueries.h"
#include "home/rooms/RoomSnapshotter.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "render/pipeline/RenderSystem.h"
#include "render/techart/AnimationOverride.h"
#include "render/techart/LightVectors.h"
#include "render/techart/SceneLighting.h"
#include "render/techart/TapZoneController.h"
#include "render/techart/TapZoneSubject.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"
#include "services/input/TappableObject.h"
#include "services/screen/ScreenSizeHelper.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

constexpr std::string_view kCTATemplate = "home/cta/CellCTA";
// An option with this tag anywhere in its tree gets a container and an animator in Setup.
constexpr std::string_view kAnimatedRendererTag = "HomeCellRenderer";
/// Never made tappable: decoration that should not catch the player's taps.
constexpr int kUntappableLayer = 1;
// A renderer whose object's name contains this text anywhere is skipped by MakeTappable.
constexpr std::string_view kUntappableMark = "no_collide";
constexpr std::string_view kTapAreaName = "TapArea";
constexpr std::string_view kTapZonePrefix = "tapZone_";
/// How strongly a tap zone shows that its cell is picked.
constexpr std::string_view kTapZoneStrength = "_Color2Strength";
/// Options beyond these are furniture the player placed.
constexpr int kStockOptions = 3;
/// The first room shows no more than its stock options.
constexpr int64_t kFirstRoom = 1;
constexpr std::string_view kCoinIcon = "art/coin_icon";
constexpr std::string_view kDragImageStem = "home/cta/UI_icon_";
constexpr std::string_view kCTAImageStem = "home/cta/UI_";
constexpr std::string_view kDragImageFallback = "home/cta/UI_icon_build.png";
constexpr std::string_view kCellTappedSound = "sound/sfx/sfx_cell_tapped/sfx_cell_tapped";
constexpr std::string_view kCellPurchasedSound = "sound/sfx/sfx_cell_purchased/sfx_cell_purchased";
constexpr std::string_view kNotEnoughCoinsSound = "sound/sfx/sfx_not_enough_coins/sfx_not_enough_coins";

/// The install-attribution service hears of the first rooms of the career that a player finishes, up to this count.
constexpr int kCountedRooms = 30;

// Reads the count of normal rooms, so it has to be called after the purchase that finishes the
// room. With a count of 3 it sends "af_rooms_complete_event_3" with rooms_complete "3"; a count of
// 0 or of 31 sends nothing.
void SendRoomsCompleteEvent(int64_t room) {
    if (!ExpansionMessage::IsNormalExpansion(room)) {
        return;
    }
    const int count = UserRooms().NormalExpansionCount();
    if (count < 1 || count > kCountedRooms) {
        return;
    }
    const std::string value = std::to_string(count);
    AttributionManager::Instance().SendEvent(Concat("af_rooms_complete_event_", value), {{"rooms_complete", value}});
}

// Compares whole names, so a furniture option, named by its item id such as "2001", is not a stock
// option.
bool IsStockOptionName(std::string_view name) {
    return name == "1" || name == "2" || name == "3";
}

bool HasTagBelow(const Ref<GameObject>& object, std::string_view tag) {
    if (object->Tag() == tag) {
        return true;
    }
    return std::ranges::any_of(object->ChildObjects(),
                               [&](const Ptr<GameObject>& child) { return HasTagBelow(Ref(child), tag); });
}

/// Shows only the child named for the option; the others hide.
void ShowOnlyChild(const Ref<GameObject>& item, int option) {
    // Option 2 turns on the child named "2". When no child bears the number, every child ends up
    // hidden.
    const std::string name = std::to_string(option);
    for (const Ptr<GameObject>& child : item->ChildObjects()) {
        child->SetActive(child->Name() == name);
    }
}

} // namespace

// With five options, a furniture room or a cell with furniture of its own offers five, another
// cell three.
int CellBehaviour::AvailableOptionsCount() const {
    if (ExpansionMessage::IsDIY(_cell ? _cell->expansionID : 0) || _hasDiyOptions) {
        return _optionCount;
    }
    return std::min(_optionCount, kStockOptions);
}

// Needs a cell, whose expansion is read without a check once the icon exists. The order of the
// steps matters: zones are taken out before options are wrapped, options are counted before the
// first Refresh, and the icon is created before Refresh decides whether to show it.
void CellBehaviour::Setup(const Ptr<CellMessage>& cell, const CellInfo& info, const Ptr<DIYItemMessage>& diyItem) {
    _cell = cell;
    _customCTASpot = info.customCTASpot;
    _newItems = info.newItems;
    _oldItems = info.oldItems;
    _beforeItems = info.beforeItems;
    _customOptionDiyItems = info.customOptionDiyItems;
    _hasDiyOptions = !_customOptionDiyItems.empty();
    _fromRoomSelector = diyItem != nullptr;
    // Without an item from the room selector the loop runs to its end, so the last entry visited
    // becomes _diyItem. With one, _diyItem is set only if this cell offers an item of the same id.
    for (const auto& [option, item] : _customOptionDiyItems) {
        if (!diyItem) {
            _diyItem = item;
        } else if (item && item->id == diyItem->id) {
            _diyItem = diyItem;
            break;
        }
    }
    // The fallback makes the blueprint one of the new items too, which is why the options below
    // are searched before it is added, and why Refresh hides it before it decides on the new
    // items.
    if (!info.blueprintItems.empty()) {
        _blueprintItem = info.blueprintItems.front();
    } else if (!info.newItems.empty()) {
        _blueprintItem = info.newItems.front();
    }
    _originalLocation = info.oldPosition;
    _originalRotation = info.oldRotation;
    _originalScale = info.oldScale;
    _diyOffsetsForCategories = info.diyOffsetsForCategories;
    _diyOffsetsForExpansions = info.diyOffsetsForExpansions;
    _diyOffsetCellId = info.diyOffsetCellId;
    _diyPlacements = info.diyPlacements;
    // The resting place that RefreshForDIYOffset adds its offsets to. It is taken once here, so
    // repeated refreshes start from the same point and offsets do not pile up.
    _originalLocalPosition = GetTransform()->LocalPosition();
    std::optional<Vec3> iconPosition;
    if (info.customCTASpot) {
        iconPosition = info.customCTASpot->GetTransform()->Position();
    }
    _customParticleSpots = info.customParticleSpots;
    if (info.customCameraSpot) {
        CustomCameraSpot = info.customCameraSpot;
    }
    _lightOverride = GetComponent<WindowLightOverride>();
    _hasImpactGizmo = GetComponentInChildren<ImpactPositionGizmo>(true) != nullptr;
    animationOverride = GetComponent<AnimationOverride>();
    // Has to come before the options are wrapped: a zone takes the name of the cell's direct child
    // above it, which would otherwise be "2 Container" instead of "2", and ShowTapArea would not
    // find it.
    if (TapZoneController::tapZonesEnabled) {
        BuildTapArea();
    }
    for (const Ref<GameObject>& item : _oldItems) {
        MakeTappable(item, false);
    }
    for (const Ref<GameObject>& item : _beforeItems) {
        MakeTappable(item, false);
    }
    std::vector<Ref<GameObject>> options = _newItems;
    if (_blueprintItem && std::ranges::find(options, _blueprintItem) == options.end()) {
        options.push_back(_blueprintItem);
    }
    // Options may still be inactive at this point, so their hidden renderers are included, unlike
    // those of the old and before items above.
    for (const Ref<GameObject>& option : options) {
        if (HasTagBelow(option, kAnimatedRendererTag)) {
            WrapAnimatedOption(option);
        }
        MakeTappable(option, true);
    }
    _optionCount = static_cast<int>(_newItems.size());
    // Without a custom spot the icon stands at the first old item, else at the first new one, else
    // at the origin.
    if (!iconPosition) {
        const Ref<GameObject> anchor = !_oldItems.empty()   ? _oldItems.front()
                                       : !_newItems.empty() ? _newItems.front()
                                                            : Ref<GameObject>();
        iconPosition = anchor ? anchor->GetTransform()->Position() : Vec3();
    }
    _cta = PrefabLoader::InstantiateOnObject(Ref<GameObject>(GetGameObject()), std::string(kCTATemplate));
    if (!_cta) {
        return;
    }
    _cta->GetTransform()->SetPosition(*iconPosition);
    if (const Ref<CellCTABehaviour> cta = CTA()) {
        cta->Setup(this, _diyItem, _cell);
    }
    _cta->SetActive(false);
    if (_cell->expansionID == 2) {
        _cta->GetTransform()->SetLocalScale({-1, 1, 1});
    }
    // Refresh reads _customizable to choose between showing one option and showing the new items
    // together, so the count comes first.
    CheckIfCustomizable();
    Refresh();
}

// Moves the option's local pose onto a new parent and leaves the option itself at identity, so
// that an animation that writes the option's local pose plays around its place in the room instead
// of replacing it. An option at (2, 0, 1) under the cell yields a container at (2, 0, 1) and an
// option at (0, 0, 0), which looks the same. _newItems goes on pointing at the option, not at the
// container.
void CellBehaviour::WrapAnimatedOption(const Ref<GameObject>& option) {
    const Ref<Transform> item = option->GetTransform();
    const Ref<GameObject> container = GameObject::Create(Concat(option->Name(), " Container"), GetTransform());
    const Ref<Transform> wrapper = container->GetTransform();
    // The pose is read before the parent changes, and reset on the item after the container has
    // taken it.
    const Vec3 position = item->LocalPosition();
    const Vec3 scale = item->LocalScale();
    const Quat rotation = item->LocalRotation();
    item->SetParent(wrapper, false);
    wrapper->SetLocalPosition(position);
    wrapper->SetLocalScale(scale);
    wrapper->SetLocalRotation(rotation);
    item->SetLocalPosition({});
    item->SetLocalScale(Vec3(1));
    item->SetLocalRotation(Quat());
    // An animator that is already there is kept, but its controller is replaced.
    Ref<Animator> animator = option->GetComponent<Animator>();
    if (!animator) {
        animator = option->AddComponent<Animator>();
    }
    animator->LoadController(PlacedAnimatorController());
}

// Gives the renderers under the root what a tap needs and names this cell's object as listener,
// which brings the taps to OnObjectTapEnded. Existing colliders and tappables are reused, so a
// second call on the same object adds nothing; a tappable that pointed elsewhere now points here.
void CellBehaviour::MakeTappable(const Ref<GameObject>& root, bool includeInactive) {
    if (!root) {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>(includeInactive)) {
        const Ref<GameObject> object = renderer->GetGameObject();
        if (object->Layer() == kUntappableLayer || object->Name().find(kUntappableMark) != std::string::npos) {
            continue;
        }
        if (!object->GetComponent<Collider>()) {
            object->AddComponent<BoxCollider>();
        }
        Ref<TappableObject> tappable = object->GetComponent<TappableObject>();
        if (!tappable) {
            tappable = object->AddComponent<TappableObject>();
        }
        tappable->listener = Ref<GameObject>(GetGameObject());
        tappable->milisecondsBeforeHoldTriggers = 0;
    }
}

// Counts the stock options alone. With items "1", "2", "3" and "2001", _options is 3 while
// _optionCount is 4. A cell whose new items have no stock name is not customizable, and Refresh
// shows those items together.
void CellBehaviour::CheckIfCustomizable() {
    _options = static_cast<int>(std::ranges::count_if(
        _newItems, [](const Ref<GameObject>& item) { return item && IsStockOptionName(item->Name()); }));
    _customizable = _options > 0;
}

// Tells whether the icon may show now. It is more than a question: while the camera animates, it
// also starts the wait that will refresh the cell later.
bool CellBehaviour::CTAWanted() {
    const Ref<HomeController> home = HomeController::Instance();
    if (home && home->GetHomeCameraRig().IsAnimating()) {
        // The icon would be asked for again only by the next refresh of the room, which may be long in coming: it is
        // asked for once the camera rests and nothing stands in front of the room.
        if (!_refreshWhenCameraRests.IsRunning()) {
            // The handle is kept so that HideCTA can stop the wait, and the check above keeps
            // several refreshes during one camera move from starting several waits.
            _refreshWhenCameraRests = StartCoroutine(RefreshWhenCameraRests());
        }
        return false;
    }
    // The story refreshes the room as it ends, which brings the icons back.
    if (HomeConversations::IsShowingConversation()) {
        return false;
    }
    // A feature's tutorial that holds the home takes no tap on a cell meanwhile: the icons stay away until it lets go,
    // whatever refreshes the room in between, so that no finger lands on one and reaches the tutorial instead.
    if (const Ref<HUDView> hud = home ? home->HUD() : nullptr; hud && hud->Guide().FeatureTutorialActive()) {
        return false;
    }
    // One reason is enough. The second keeps the icon on a completed cell when the player came
    // from the room selector with furniture for it; OnTap ends that by clearing _diyItem. The
    // debug flag shows the icon regardless of progress, but not past the checks above.
    return UserCells().CanShowCTAOnCell(_cell, 3) || (_diyItem && _fromRoomSelector && Completed(*_cell)) ||
           ShouldShowReplay() || (home && home->Debug().DebugShowCTAs);
}

bool CellBehaviour::ShouldShowReplay() const {
    const Ref<HomeController> home = HomeController::Instance();
    // The namespace is spelled out because this method's own name hides the free function inside
    // the class.
    return _cell && home && home->CanShowReplay() && velmora::ShouldShowReplay(*_cell);
}

// Plays the cell's story again and reports it to the tracker. It reads _cell without a check,
// which OnTap has covered by asking ShouldShowReplay first.
void CellBehaviour::ReplayPostConversation() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return;
    }
    home->Conversations().ReplayCellPostConversation(_cell);
    // The next cell of the room, by order, tells what the player was about to buy when they chose to listen again.
    ClientEventData data(AppConfig::VERSION(), _cell->id);
    const Ptr<ExpansionMessage> room = Expansion(*_cell);
    const Ptr<CellMessage>* next = nullptr;
    if (room) {
        for (const auto& [id, cell] : Cells(*room)) {
            // Keeps the smallest order above this cell's own: for a cell of order 4 among orders
            // 2, 5 and 7, the one of order 5 wins. Of equal orders, the first visited stays.
            if (cell && cell->order > _cell->order && (!next || cell->order < (*next)->order)) {
                next = &cell;
            }
        }
    }
    // Value 3 is left out when no later cell exists, and value 4 below when the room has no
    // currency of its own, so a reader of the event must not expect either.
    if (next) {
        data.Set(3, (*next)->cost);
    }
    if (const std::optional<int> balance = FeatureRooms::CurrencyBalance(_cell->expansionID)) {
        data.Set(4, *balance);
    }
    Tracker::Instance().AddClientEvent("narrativeReplay", data);
}

Routine CellBehaviour::RefreshWhenCameraRests() {
    // A view that comes in meanwhile and wants the room bare puts the icons away, which ends this wait; one that does
    // not, such as a popup of the HUD, only holds the icon back until it has gone. Giving up on such a view would
    // leave the room without its icons until something else refreshes it.
    const auto held = [] {
        const Ref<HomeController> home = HomeController::Instance();
        return home && (home->GetHomeCameraRig().IsAnimating() || ViewPresentationManager::Instance().IsPresenting());
    };
    while (held()) {
        co_yield NextFrame();
    }
    // The wait also ends when the home goes away, and then there is nothing to refresh. Otherwise
    // Refresh asks CTAWanted afresh, so a story or a tutorial begun in the meantime still keeps
    // the icon away.
    if (HomeController::Instance()) {
        Refresh();
    }
}

// A room that cannot be found makes no cell obsolete. Needs _cell, as its callers have checked or
// Setup has provided.
bool CellBehaviour::IsObsolete() const {
    const Ptr<ExpansionMessage> room = Expansion(*_cell);
    if (!room) {
        return false;
    }
    const std::vector<int64_t> obsolete = ObsoleteCellIds(*room);
    return std::ranges::find(obsolete, _cell->id) != obsolete.end();
}

// The offset's cell may be given as a number within the room or as a full id. If an expansion had
// 1000 ids, 7 in expansion 12 would become 12007, while 12007 would stay as it is.
int64_t CellBehaviour::AbsoluteOffsetCellId() const {
    return _diyOffsetCellId < CellMessage::kIdsPerExpansion
               ? _cell->expansionID * CellMessage::kIdsPerExpansion + _diyOffsetCellId
               : _diyOffsetCellId;
}

// For a cell whose look depends on another cell's choice: shows the child that matches the stored
// option of that cell. With no such cell, or no choice made there yet, the children are left as
// they are.
void CellBehaviour::ShowContingentChild(const Ref<GameObject>& item) const {
    if (_cell->contingentId < 1) {
        return;
    }
    if (const int chosen = UserCells().GetCellOption(_cell->contingentId, 0); chosen >= 1) {
        ShowOnlyChild(item, chosen);
    }
}

// Rebuilds the cell's look from the stored progress, so it also undoes a preview made by
// DisplayOption. An obsolete cell shows nothing of its own, a completed one its stored option, and
// an unfinished one its old and before items. It may be called at any time, and does nothing
// before Setup has given it a cell.
void CellBehaviour::Refresh() {
    if (!_cell) {
        return;
    }
    if (_cta) {
        _cta->SetActive(CTAWanted());
        UpdateCTA(Screen::Width(), Screen::Height());
        if (const Ref<CellCTABehaviour> cta = CTA()) {
            cta->Setup(this, _diyItem, nullptr);
        }
        // Not the last word: the obsolete and completed branches below hide the area again.
        if (UserCells().CanShowTapAreaOnCell(_cell, 3)) {
            ShowTapArea(false, 0);
        } else {
            HideTapArea();
        }
    }
    // The other cell's stored option decides where this one stands, so the offset is worked out
    // again at each refresh.
    if (_diyOffsetCellId > 0) {
        const int64_t other = AbsoluteOffsetCellId();
        RefreshForDIYOffset(other, UserCells().GetCellOption(other, 0));
    }
    // Done before the branches, because the blueprint may itself be a new item that the completed
    // branch turns on again.
    if (_blueprintItem) {
        _blueprintItem->SetActive(false);
    }
    const bool obsolete = IsObsolete();
    const bool completed = Completed(*_cell);
    if (obsolete || completed) {
        SetActiveIfNotNull(_oldItems, false);
        SetActiveIfNotNull(_beforeItems, false);
    }
    // Obsolete is tested before completed, so a completed cell that another choice has made
    // obsolete still disappears.
    if (obsolete) {
        _activeOption = 0;
        SetActiveIfNotNull(_newItems, false);
        HideTapArea();
    } else if (completed) {
        int stored = UserCells().GetCellOption(_cell->id, 1);
        // A stored option 4 in the first room is shown as 3, since an unmatched name would leave
        // the cell with no option visible.
        if (_cell->expansionID == kFirstRoom) {
            stored = std::min(stored, kStockOptions);
        }
        const std::string storedName = std::to_string(stored);
        for (const Ref<GameObject>& item : _newItems) {
            if (!item) {
                continue;
            }
            item->SetActive(true);
            // Without stock options the new items are parts of one look: they stay on together,
            // and _activeOption keeps its value.
            if (!_customizable) {
                continue;
            }
            if (item->Name() == storedName) {
                ShowContingentChild(item);
            } else {
                item->SetActive(false);
            }
            _activeOption = stored;
        }
        HideTapArea();
    } else {
        // An item named "PhaseOld" shows only while the player is in the cell's own phase. For a
        // cell of phase 2 and a player in phase 1 it is hidden, whereas other old items show in
        // both phases.
        const int phase = UserCells().PhaseOf(*_cell);
        for (const Ref<GameObject>& item : _oldItems) {
            if (item) {
                item->SetActive(item->Name() != "PhaseOld" || _cell->phase == phase);
            }
        }
        // The before items stand for the state between the parent's completion and this cell's
        // own, so they wait for the parent.
        const bool parentDone = IsParentCompleted(*_cell);
        for (const Ref<GameObject>& item : _beforeItems) {
            if (item) {
                item->SetActive(parentDone);
                ShowContingentChild(item);
            }
        }
        SetActiveIfNotNull(_newItems, false);
        _activeOption = 0;
    }
    if (_lightOverride) {
        _lightOverride->UpdateColor();
    }
}

// Shows an option without storing it; the next Refresh goes back to the stored one. The argument
// is the number in the item's name, not its place in the list, for which IndexForOption and
// OptionIdForIndex translate.
void CellBehaviour::DisplayOption(int option) {
    if (!GetGameObject()) {
        return;
    }
    _selectedOption = option;
    SetActiveIfNotNull(_oldItems, false);
    SetActiveIfNotNull(_beforeItems, false);
    // Remembered before _activeOption changes below: the effect and the wipe start from it, and it
    // tells a new choice from a repeated one.
    const int previous = _activeOption;
    bool wipeDue = false;
    if (_customizable) {
        const bool obsolete = IsObsolete();
        const std::string name = std::to_string(option);
        for (const Ref<GameObject>& item : _newItems) {
            if (!item) {
                continue;
            }
            // If the cell is obsolete or no item has the name, every option is hidden and no wipe
            // starts.
            const bool shown = item->Name() == name && !obsolete;
            item->SetActive(shown);
            if (shown) {
                PlayDisplayEffect(previous, option);
                ShowContingentChild(item);
                wipeDue = true;
            }
        }
    } else {
        SetActiveIfNotNull(_newItems, true);
    }
    if (_lightOverride) {
        _lightOverride->UpdateColor();
    }
    if (wipeDue) {
        // A quick second choice would otherwise leave two wipes running on the same cell.
        _wipeRoutine.Stop();
        _wipeRoutine = StartCoroutine(WipeTransition(previous));
    }
    // The scene's waves answer for the option shown now, not only from the controller's check of the next frame.
    if (_hasImpactGizmo) {
        if (const Ref<ImpactPositionController> impacts = FindObjectOfType<ImpactPositionController>()) {
            impacts->ActiveCheck();
        }
    }
    _activeOption = option;
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return;
    }
    // Choosing the shown option again only answers the tap with its effects. The cells that depend
    // on this one already follow the option, so they are not updated.
    if (option == previous) {
        home->RoomCells().CellChanged();
        PlayItemParticles("selected");
        PlayItemAnimation("selected", nullptr);
        return;
    }
    // From here the choice is new, so cells whose look or place depends on it are brought in line
    // with the preview, before anything is stored.
    home->RoomCells().UpdateContingentCellsForSelection(_cell, option);
    home->RoomCells().UpdateDIYOffsetsForSelection(_cell, option);
    home->RoomCells().CellChanged();
}

// With items "1", "2" and "2001", option 2001 gives 2. An option that is not there gives 0, the
// same as the first item, so the result does not prove that the option exists.
int CellBehaviour::IndexForOption(int optionId) const {
    for (size_t index = 0; index < _newItems.size(); ++index) {
        if (_newItems[index] && ParseInt(_newItems[index]->Name()) == optionId) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

// The way back from IndexForOption: index 2 of "1", "2" and "2001" gives 2001. An index out of
// range, an empty slot and a name that is not a number give 0.
int CellBehaviour::OptionIdForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_newItems.size()) || !_newItems[index]) {
        return 0;
    }
    return ParseInt(_newItems[index]->Name()).value_or(0);
}

// Adds a piece of furniture as one more option after Setup. The piece is handed over: it becomes
// an option of this cell, or is destroyed if the item is already offered. It is named by the
// item's id because Refresh and DisplayOption find options by name.
void CellBehaviour::AddFurnitureOption(const Ptr<DIYItemMessage>& item, const Ref<GameObject>& piece) {
    if (!item || !piece || !_cell) {
        return;
    }
    const std::string name = std::to_string(item->id);
    if (std::ranges::any_of(_newItems, [&](const Ref<GameObject>& each) { return each && each->Name() == name; })) {
        Destroy(piece);
        return;
    }
    piece->SetName(name);
    // The new piece stands where the first option stands. It takes over the position and rotation
    // in the world but keeps its own scale.
    if (const Ref<GameObject> stock = _newItems.empty() ? Ref<GameObject>() : _newItems.front()) {
        piece->GetTransform()->SetPosition(stock->GetTransform()->Position());
        piece->GetTransform()->SetRotation(stock->GetTransform()->Rotation());
    }
    piece->SetActive(false);
    _newItems.push_back(piece);
    // _options is left alone, since it counts stock options and a furniture id is never one of
    // their names.
    _optionCount = static_cast<int>(_newItems.size());
    _customOptionDiyItems[item->id] = item;
    _hasDiyOptions = true;
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<DIYItemMessage>& placing = home ? home->DIYItem() : nullptr;
    // Outside the room selector the newest piece becomes the current item; coming from it, only
    // the item being placed may do so, whichever order the pieces arrive in.
    if (!_fromRoomSelector || (placing && placing->id == item->id)) {
        _diyItem = item;
    }
    // The piece has just been hidden, so its inactive renderers must be included or it would catch
    // no taps once shown.
    MakeTappable(piece, true);
    Refresh();
}

// The pointer leads into _diyPlacements and holds only until that list changes, as in another
// Setup. Null means that the category has no placement.
const DIYPlacement* CellBehaviour::DIYPlacementFor(int category) const {
    const auto found = std::ranges::find(_diyPlacements, category, &DIYPlacement::category);
    return found == _diyPlacements.end() ? nullptr : &*found;
}

Ptr<DIYItemMessage> CellBehaviour::FurnitureOption(int optionId) const {
    return GetValueOrDefault(_customOptionDiyItems, int64_t(optionId));
}

Ptr<Sprite> CellBehaviour::GetThumbnailSprite(int id) const {
    return Room2DAssets::GetThumbnailSprite(_cell ? _cell->thumbnail : "", id);
}

// Follows a choice made in another cell, also one that is only previewed, because the option is
// passed in instead of being read from the store. If this cell depends on cell 12 and option 2 is
// chosen there, the item of this cell's stored option and the before items show their child "2". A
// change in any other cell is ignored.
void CellBehaviour::RefreshForContingentSelection(const Ptr<CellMessage>& contingentCell, int contingentOption) {
    if (contingentOption < 1 || !_cell || _cell->contingentId <= 0 || !contingentCell ||
        _cell->contingentId != contingentCell->id) {
        return;
    }
    const std::string stored = std::to_string(UserCells().GetCellOption(_cell->id, 1));
    for (const Ref<GameObject>& item : _newItems) {
        if (item && item->Name() == stored) {
            ShowOnlyChild(item, contingentOption);
        }
    }
    for (const Ref<GameObject>& item : _beforeItems) {
        if (item) {
            ShowOnlyChild(item, contingentOption);
        }
    }
}

// Moves the whole cell to make room for the furniture chosen in another cell. The result is always
// the resting place plus offsets, never the present place plus offsets, so repeated calls are
// harmless. Without offsets by category nothing moves at all.
void CellBehaviour::RefreshForDIYOffset(int64_t otherCellId, int otherCellOption) {
    if (_diyOffsetCellId == 0 || _diyOffsetsForCategories.empty() || otherCellId != AbsoluteOffsetCellId()) {
        return;
    }
    constexpr int kFirstFurnitureOption = 2001;
    // Lower numbers are stock options, which need no offset, so the cell returns to its resting
    // place.
    if (otherCellOption < kFirstFurnitureOption) {
        GetTransform()->SetLocalPosition(_originalLocalPosition);
        return;
    }
    const Ptr<AppContext> context = App::Context();
    const Ptr<DIYItemMessage> item =
        context ? GetValueOrDefault(context->diyItems, int64_t(otherCellOption)) : Ptr<DIYItemMessage>();
    // An item that cannot be looked up leaves the cell where the last call put it.
    if (!item) {
        return;
    }
    // For option 2005, a category offset of (0, 0, 0.5) and an offset of (0.1, 0, 0) for that very
    // option move the cell by (0.1, 0, 0.5). A missing entry counts as zero.
    GetTransform()->SetLocalPosition(_originalLocalPosition +
                                     GetValueOrDefault(_diyOffsetsForCategories, item->category, Vec3(0)) +
                                     GetValueOrDefault(_diyOffsetsForExpansions, otherCellOption, Vec3(0)));
}

// Leaves _activeOption, the icon and the tap area untouched; the next Refresh brings the right
// items back.
void CellBehaviour::HideOptions() {
    SetActiveIfNotNull(_oldItems, false);
    SetActiveIfNotNull(_beforeItems, false);
    SetActiveIfNotNull(_newItems, false);
    if (_blueprintItem) {
        _blueprintItem->SetActive(false);
    }
}

void CellBehaviour::HideCTA() {
    // An icon put away stays away until the next refresh asks for it, even one that waited for the camera.
    std::exchange(_refreshWhenCameraRests, {}).Stop();
    if (_cta) {
        _cta->SetActive(false);
    }
}

// Lasts only until the next Refresh, which hides the old items of a completed cell again.
void CellBehaviour::ShowOldStateForRoomCompletion() {
    SetActiveIfNotNull(_oldItems, true);
}

void CellBehaviour::BuildTapArea() {
    // The zones are gathered completely before any is moved, as moving them during the search
    // would change the child lists being walked. Under their own parent they no longer vanish when
    // the item they came from is hidden.
    const std::vector<Ref<GameObject>> zones = GetTapAreas();
    _tapArea = GameObject::Create(std::string(kTapAreaName), GetTransform());
    for (const Ref<GameObject>& zone : zones) {
        zone->GetTransform()->SetParent(_tapArea->GetTransform(), true);
        MakeTappable(zone, false);
    }
}

// Finds the zones at any depth under the cell's children and renames each after the direct child
// it belongs to: a "tapZone_a" somewhere under "2" becomes "2", the name that ShowTapArea looks
// for. The search does not go on below a zone it has found.
std::vector<Ref<GameObject>> CellBehaviour::GetTapAreas() {
    std::vector<Ref<GameObject>> zones;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const std::string& owner = child->GetGameObject()->Name();
        // The lambda receives itself as an argument because it has no name to call itself by.
        const auto search = [&](auto& self, const Ref<Transform>& under) -> void {
            for (const Ref<Transform>& below : under->Children()) {
                if (below->GetGameObject()->Name().starts_with(kTapZonePrefix)) {
                    below->GetGameObject()->SetName(owner);
                    zones.emplace_back(below->GetGameObject());
                } else {
                    self(self, below);
                }
            }
        };
        search(search, child);
    }
    return zones;
}

// Shows the zones of one state and hides the rest. Option 2 shows the zones named "2"; an option
// below 1 stands for the unfinished cell and shows "Old" and "PhaseOld", or "1" in place of a
// missing "Old". Several zones may share a name and then show together.
void CellBehaviour::ShowTapArea(bool highlight, int option) {
    if (!TapZoneController::tapZonesEnabled || !_tapArea) {
        return;
    }
    _tapArea->SetActive(true);
    const std::vector<Ref<Transform>> zones = _tapArea->GetTransform()->Children();
    for (const Ref<Transform>& zone : zones) {
        zone->GetGameObject()->SetActive(false);
    }
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(zones,
                                   [&](const Ref<Transform>& zone) { return zone->GetGameObject()->Name() == name; });
    };
    std::vector<std::string> shown;
    if (option < 1) {
        shown = {"Old", "PhaseOld"};
        if (!named("Old")) {
            shown.emplace_back("1");
        }
    } else {
        shown = {std::to_string(option)};
    }
    for (const Ref<Transform>& zone : zones) {
        if (std::ranges::find(shown, zone->GetGameObject()->Name()) != shown.end()) {
            HighlightTapArea(zone->GetGameObject(), highlight);
        }
    }
}

void CellBehaviour::HighlightTapArea(const Ref<GameObject>& zone, bool highlight) {
    RenderSystem::Instance().RestartAutoPause();
    // The zone must be active first, because the search for renderers below passes over inactive
    // objects.
    zone->SetActive(true);
    const float strength = highlight ? 1.0f : 0.0f;
    // With a subject, the renderers under the zone all take the strength; without one, only the
    // zone's own renderer does.
    if (const Ref<TapZoneSubject> subject = zone->GetComponent<TapZoneSubject>()) {
        subject->Initialize();
        for (const Ref<MeshRenderer>& renderer : zone->GetComponentsInChildren<MeshRenderer>(false)) {
            renderer->Properties().SetFloat(kTapZoneStrength, strength);
        }
    } else if (const Ref<MeshRenderer> renderer = zone->GetComponent<MeshRenderer>()) {
        renderer->Properties().SetFloat(kTapZoneStrength, strength);
    }
}

void CellBehaviour::HideTapArea() {
    if (_tapArea) {
        _tapArea->SetActive(false);
    }
}

// Takes the screen's size as arguments so that it can also serve as the handler that OnEnable
// registers for size changes.
void CellBehaviour::UpdateCTA(int width, int height) {
    if (const Ref<CellCTABehaviour> cta = CTA()) {
        cta->UpdateCTA(width, height);
    }
}

// Reads the icon's own flag, so it may be true while a hidden parent keeps the icon off the
// screen.
bool CellBehaviour::CTAShowing() const {
    return _cta && _cta->ActiveSelf();
}

Ref<Transform> CellBehaviour::CTATransform() const {
    return _cta ? Ref<Transform>(_cta->GetTransform()) : Ref<Transform>();
}

Ref<CellCTABehaviour> CellBehaviour::CTA() const {
    return _cta ? _cta->GetComponent<CellCTABehaviour>() : Ref<CellCTABehaviour>();
}

// Goes by the stored option, not by a preview. When nothing fits, the cell's own object is
// returned.
Ref<GameObject> CellBehaviour::GetActiveObject() const {
    if (_cell && Completed(*_cell)) {
        if (!_customizable) {
            return _newItems.empty() ? Ref<GameObject>(GetGameObject()) : _newItems.front();
        }
        const std::string stored = std::to_string(UserCells().GetCellOption(_cell->id, 1));
        const auto found = std::ranges::find_if(
            _newItems, [&](const Ref<GameObject>& item) { return item && item->Name() == stored; });
        return found == _newItems.end() ? Ref<GameObject>(GetGameObject()) : *found;
    }
    return _oldItems.empty() ? Ref<GameObject>(GetGameObject()) : _oldItems.front();
}

// A missing home or cell also counts as ignored, which lets the rest of OnTap use both without
// checking. An empty object means that the tap came from the icon or from the tutorial, not from a
// piece of the room.
bool CellBehaviour::TapIgnored(const Ref<GameObject>& tapped) const {
    const Ref<HomeController> home = HomeController::Instance();
    // A tap while the camera still moves, as in the half second of a focus's return, would be refused by the camera
    // without an answer, and whatever waited for that answer would wait for ever: the tap is ignored instead.
    // The icon's own tap arrives as its flight lands, while the camera still counts as moving. The icon took it when no
    // view was on its way; one that came during the flight, as a notice of a feature, does not drop it: the cell's
    // dialog takes its place among the views, over that one, as the icons and the HUD have already gone for it.
    const Ref<CellCTABehaviour> icon = CTA();
    const bool landing = icon && icon->BeenTapped();
    if (!home || !_cell || (home->GetHomeCameraRig().IsBusy() && !landing) || home->Debug().DebugShowCTAs ||
        (ViewPresentationManager::Instance().IsPresenting() && !(icon && icon->Landing() && !tapped))) {
        return true;
    }
    if (_cellOptionListViewShowing) {
        return true;
    }
    const Ref<HUDView> hud = home->HUD();
    return tapped && hud && hud->Guide().FeatureTutorialActive() && !hud->Guide().TutorialTakesCellTap(_cell->id);
}

// Until the player has completed a cell, and while still at level 1, only the tutorial's first
// cell may be tapped. If that is cell 1001, a tap on 1002 is passed on to it, a tap on 1003 is
// swallowed, and 1001 itself goes on. The passed tap cannot come back here, since the first cell
// answers false.
bool CellBehaviour::HandedOnByFirstCellTutorial() {
    if (UserRooms().CellCount() > 0 || PlayerLevel() != 1) {
        return false;
    }
    const int64_t first = UserRooms().TutorialFirstCell();
    if (_cell->id == first + 1) {
        if (const Ref<CellBehaviour> firstCell = HomeController::Instance()->RoomCells().GetCellForId(first)) {
            firstCell->OnTap({});
        }
    }
    return _cell->id != first;
}

/// In a furniture room, a piece of one cell may stand for another: its taps belong to that cell.
Ref<RedirectCellTapBehaviour> CellBehaviour::RedirectedBy(const Ref<GameObject>& tapped) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!tapped || !home || !ExpansionMessage::IsDIY(home->ActiveExpansionID())) {
        return nullptr;
    }
    // A redirect on a hidden child counts too; none at all means that the cell keeps its tap.
    return tapped->GetComponentInChildren<RedirectCellTapBehaviour>(true);
}

// Sorts a tap by the cell's state, with each case returning before the next. A completed cell
// replays its story, hands the tap to another cell or offers its options; an unfinished one opens
// the decurse view.
void CellBehaviour::OnTap(const Ref<GameObject>& tapped) {
    if (TapIgnored(tapped)) {
        return;
    }
    const bool completed = Completed(*_cell);
    if (completed) {
        // The furniture brought from the room selector has done its work, and no longer keeps the
        // icon on this completed cell.
        _diyItem = nullptr;
    }
    if (HandedOnByFirstCellTutorial()) {
        return;
    }
    // With the first room finished and no second one yet, its cells take no taps.
    if (UserRooms().ExpansionID() == kFirstRoom && UserRooms().IsExpansionDone(kFirstRoom) &&
        UserRooms().Expansions().size() <= 1) {
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    // Only the icon leads to the replay. A tap on the furniture itself still reaches the options
    // below.
    if (completed && !tapped && ShouldShowReplay()) {
        ReplayPostConversation();
        return;
    }
    if (!completed) {
        // The cell's turn has not come: its phase lies ahead or its parent is unfinished.
        if (UserCells().PhaseOf(*_cell) < _cell->phase || !IsParentCompleted(*_cell)) {
            return;
        }
        const Ref<CellCTABehaviour> icon = CTA();
        // The first tap lets the icon play its own part and opens the view when that calls back.
        // An icon that has already been tapped must not start again, so the view opens at once, as
        // it does without an icon.
        if (icon && !icon->BeenTapped()) {
            icon->OnTap(Bind(this, &CellBehaviour::ShowDecurse));
        } else {
            ShowDecurse();
        }
        return;
    }
    if (const Ref<RedirectCellTapBehaviour> redirect = RedirectedBy(tapped)) {
        home->RoomCells().RedirectCellTap(redirect->RedirectCellId());
        return;
    }
    PresentOptionList();
}

// Offers another option for a completed cell. Below two stock options there is nothing to choose
// between, and furniture does not count towards them.
void CellBehaviour::PresentOptionList() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !_customizable || _options < 2 || CellTapVetoes::Ignores(home->ActiveExpansionID(), _selectedOption)) {
        return;
    }
    home->HUDControl().HideHUD();
    home->RoomCells().HideAllCTA();
    CellOptionListViewController::Present(New<CellOptionListViewController>(this, 0), false);
    AudioController::Instance().PlaySFX(std::string(kCellTappedSound));
    HapticsManager::PlayHaptics("cell_tapped");
    home->GetHomeCameraRig().SmartFocusTouch(Ref<Transform>(GetTransform()), {});
}

// Checks again for completion because it may run as the icon's callback, some time after the tap
// that OnTap judged.
void CellBehaviour::ShowDecurse() {
    if (!_cell || Completed(*_cell)) {
        return;
    }
    // True when at least one of the cell's furniture items is not a reward.
    const bool regularDIY = _hasDiyOptions && std::ranges::any_of(_customOptionDiyItems, [](const auto& entry) {
                                return entry.second && !ExpansionMessage::IsRewardedFurniture(entry.second->id);
                            });
    // The season's colour applies when the visible icon stands for a rewarded item, or when the
    // furniture is nothing but rewards. It wins over the regular furniture: with one item of each
    // kind and the icon on the reward, the view is configured with false and true.
    const bool seasonColor =
        (_cta && _cta->ActiveInHierarchy() && _diyItem && ExpansionMessage::IsRewardedFurniture(_diyItem->id)) ||
        (_hasDiyOptions && !regularDIY);
    // Must follow the lines above, which read whether the icon is still visible.
    HideCTA();
    const auto controller = New<DecurseViewController>();
    controller->Configure(this, DecurseTarget(), regularDIY && !seasonColor, seasonColor);
    controller->Present();
    Raise(CellOptionsOpened{*this});
}

// Searches hidden renderers too. The materials are shared ones, so a change to one reaches
// whatever else uses it, and a material used by two renderers is listed twice.
std::vector<Ptr<Material>> CellBehaviour::ShownMaterialsWith(const char* property) const {
    std::vector<Ptr<Material>> materials;
    const Ref<GameObject> shown = activeOptionObject ? activeOptionObject : GetGameObject();
    for (const Ref<MeshRenderer>& renderer : shown->GetComponentsInChildren<MeshRenderer>(true)) {
        if (const Ptr<Material>& material = renderer->SharedMaterial(); material && material->HasProperty(property)) {
            materials.push_back(material);
        }
    }
    return materials;
}

// Opens the view without the checks, the colour choice and the hiding of the icon that ShowDecurse
// does.
Ptr<DecurseViewController> CellBehaviour::DebugShowDecurse() {
    const auto controller = New<DecurseViewController>();
    controller->Configure(this, DecurseTarget(), false, false);
    ViewPresentationManager::Instance().Push(BindOwning(controller, &DecurseViewController::DebugShowView));
    return controller;
}

Ref<Transform> CellBehaviour::DecurseTarget() const {
    return _customCTASpot ? Ref<Transform>(_customCTASpot->GetTransform()) : Ref<Transform>(GetTransform());
}

// Checks the price, then completes the cell or lets the player choose an option first. Nothing is
// spent here: CompleteCell does that, and ignoreCost travels along to it or to the option list.
void CellBehaviour::Decurse(bool ignoreCost) {
    if (!_cell) {
        return;
    }
    // The rooms of the events pay in their own currencies, which the player's own check refuses when they fall short.
    const bool eventRoom = _cell->UseTickets() || !ExpansionMessage::IsNormalExpansion(_cell->expansionID);
    const Ref<HomeController> home = HomeController::Instance();
    // Exactly the cost is enough: 120 coins buy a cell of 120, while 119 bring the sound, the
    // haptics and the notice.
    if (!ignoreCost && !eventRoom && UserWallet().Coins() < _cell->cost) {
        AudioController::Instance().PlaySFX(std::string(kNotEnoughCoinsSound));
        HapticsManager::PlayHaptics("not_enough_coins");
        ToastManager::PresentNeedIcon(_cell->cost, std::string(kCoinIcon));
        if (home) {
            home->DecurseViews().SetShowTutorialPlayArrow(true);
        }
        return;
    }
    if (!ignoreCost && eventRoom && FeatureRooms::LacksCurrency(*_cell, _cell->expansionID)) {
        ToastManager::PresentNeedIcon(_cell->cost, FeatureRooms::CellCurrencyIcon(*_cell, _cell->expansionID));
        if (home) {
            home->DecurseViews().SetShowTutorialPlayArrow(true);
        }
        return;
    }
    // With nothing to choose, the count itself serves as the option: 1 for a single stock option,
    // 0 for none.
    if (!_customizable || _options < 2) {
        CompleteCell(_options, ignoreCost);
        return;
    }
    if (!home) {
        return;
    }
    home->DecurseViews().DeactivateDecurseView(true);
    home->HUDControl().HideHUD();
    home->RoomCells().HideAllCTA();
    // The refresh brought back the hint to tap the first cell, which is tapped: its options are what come now.
    home->HUDControl().HideHUDTutorialFTUE();
    home->RoomCells().HideObsoleteCellsForSelection(_cell);
    CellOptionListViewController::Present(New<CellOptionListViewController>(this, 0), ignoreCost);
    AudioController::Instance().PlaySFX(std::string(kCellPurchasedSound));
    HapticsManager::PlayHaptics("cell_purchased");
}

// Buys the cell for good. The player's cells have the last word: if they refuse, nothing is saved,
// shown or announced.
void CellBehaviour::CompleteCell(int option, bool ignoreCost) {
    if (!_cell || !UserCells().CompleteCell(_cell->id, ignoreCost, option)) {
        return;
    }
    // The coins and the cell are on disk together before anything shows the purchase, so that a game that dies at
    // any later moment restarts with both or with neither.
    SaveNow();
    RoomSnapshotter::TakeExpansionCompleteSnapshot();
    _activeOption = option;
    PlayCompletionEffects();
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        Refresh();
        return;
    }
    if (Completed(*_cell)) {
        home->DecurseViews().DecursedCell();
    }
    const int64_t room = _cell->expansionID;
    // Asked after the purchase, so this cell already counts towards the finished room.
    const bool roomDone = UserRooms().IsExpansionDone(room);
    // One story at most is started, in this order of rank: the room's, that of the phase just
    // done, the cell's own.
    if (roomDone) {
        SendRoomsCompleteEvent(room);
        Raise(RoomCompleted{room});
        home->Conversations().QueueExpansionPostConversation();
        home->Refresh(true, true);
        home->HUDControl().HideHUD();
        home->Conversations().ShowExpansionPostConversation(room);
    } else if (UserCells().IsPhaseJustDone(Expansion(*_cell), 2) &&
               home->Conversations().HasPhasePostConvesation(room)) {
        home->Conversations().ShowPhasePostConversation(room);
    } else {
        home->Conversations().ShowCellPostConversation(this);
    }
    home->DecurseViews().DeactivateDecurseView(false);
    Refresh();
    // A cell with a story has it bring the HUD back when it ends.
    const bool refreshed = !roomDone && !App::Context()->HasCellConversations(_cell->id);
    // A finished room has had its refresh above, and a cell with a story waits for its end, so
    // neither is refreshed here.
    if (refreshed) {
        home->Refresh(true, true);
    }
    home->RoomCells().RefreshCells();
    // Has to follow RefreshCells, because a cell's Refresh turns its icon on again whenever it is
    // wanted, and the icons should not stand in front of a story.
    if (!refreshed) {
        home->RoomCells().HideAllCTA();
    }
    home->RoomCells().CellChanged();
}

// Stores another option for a cell, at no cost. The selection is noted even if the store refuses
// the change; the save, the effects and the refresh come only after it has accepted.
void CellBehaviour::UpdateCellOption(int option) {
    if (!_cell) {
        return;
    }
    _selectedOption = option;
    if (!UserCells().UpdateCellOption(_cell->id, option)) {
        return;
    }
    // Saved before the effects, as in CompleteCell, so that nothing is shown that a restart would
    // take back.
    SaveNow();
    RoomSnapshotter::TakeExpansionCompleteSnapshot();
    _activeOption = option;
    PlayItemAnimation("placed", nullptr);
    PlayItemParticles("placed");
    AudioController::Instance().PlaySFX(std::string(kCellPurchasedSound));
    HapticsManager::PlayHaptics("cell_purchased");
    Raise(CellOptionPlaced{_cell, option});
    Refresh();
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().CellChanged();
        home->Refresh(true, true);
        // Ends the focus that PresentOptionList put on the cell.
        home->GetHomeCameraRig().ExitSmartFocus({});
    }
}

// Tests only the first active box collider found under the cell, so a point over another of its
// pieces may give false.
bool CellBehaviour::IsPositionOverCollider(Vec2 screenPosition) const {
    const Ref<HomeController> home = HomeController::Instance();
    if (!GetGameObject() || !home || !home->GetHomeCamera()) {
        return false;
    }
    const Ref<BoxCollider> collider = GetComponentInChildren<BoxCollider>(false);
    if (!collider) {
        return false;
    }
    constexpr float kRayLength = 1000;
    const Ray ray = home->GetHomeCamera()->ScreenPointToRay(screenPosition);
    return collider->Raycast(ray, kRayLength).has_value();
}

// The place to add to DecurseTarget. With a custom spot the target already is the right place, so
// the offset is zero; otherwise it is the first old item's place in the world, or else the first
// new one's.
Vec3 CellBehaviour::TransformOffset() const {
    if (_customCTASpot) {
        return Vec3(0);
    }
    if (!_oldItems.empty() && _oldItems.front()) {
        return _oldItems.front()->GetTransform()->Position();
    }
    if (!_newItems.empty() && _newItems.front()) {
        return _newItems.front()->GetTransform()->Position();
    }
    return Vec3(0);
}

// An action "paint" gives "home/cta/UI_icon_paint" if that sprite exists; a missing cell, action
// or sprite gives the build icon.
std::string CellBehaviour::GetCursedDragImage() const {
    const std::string path = Concat(kDragImageStem, _cell ? _cell->ctaAction : "");
    return _cell && !_cell->ctaAction.empty() && Assets::Exists<Sprite>(path) ? path : std::string(kDragImageFallback);
}

// An action "paint" gives "home/cta/UI_Icon_paint" in portrait modes above V1 and
// "home/cta/UI_CTA_paint" otherwise. Without a matching sprite the name ends in "build", which is
// not looked up first.
std::string CellBehaviour::GetCellCTAImage(const CellMessage& cell) {
    const bool portrait = App::Config().GetPortraitMode() > AppConfig::PortraitMode::V1;
    const std::string stem = Concat(kCTAImageStem, portrait ? "Icon" : "CTA", "_");
    const std::string path = Concat(stem, cell.ctaAction);
    return !cell.ctaAction.empty() && Assets::Exists<Sprite>(path) ? path : Concat(stem, "build");
}

Vec3 CellBehaviour::GetCTAPosition() const {
    return _cta ? _cta->GetTransform()->Position() : Vec3(0);
}

std::string CellBehaviour::GetCellCTAText() const {
    return LocalizationManager::Instance().GetCellCTAName(_cell);
}

// Empty without a camera or an icon. A hidden icon still has a place, so a value does not mean
// that the icon is visible.
std::optional<Vec2> CellBehaviour::IconOnScreen() const {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<Camera> camera = home ? home->HomeEffectCamera() : Ref<Camera>();
    const Ref<Transform> icon = CTATransform();
    if (!camera || !icon) {
        return std::nullopt;
    }
    return Vec2(camera->WorldToScreenPoint(icon->Position()));
}

// False also when the icon's place is unknown, so false does not prove that it is on the right.
bool CellBehaviour::IsLeftScreen() const {
    const std::optional<Vec2> point = IconOnScreen();
    return point && point->x < static_cast<float>(Screen::Width()) / 2;
}

// The y coordinate grows upwards: on a screen 2000 high, the top begins at 1100.
bool CellBehaviour::IsTopScreen() const {
    constexpr float kTopShare = 0.55f;
    const std::optional<Vec2> point = IconOnScreen();
    return point && point->y >= static_cast<float>(Screen::Height()) * kTopShare;
}

int CellBehaviour::GetCellCost() const {
    return _cell ? _cell->cost : 0;
}

// Receives the taps of the objects prepared by MakeTappable. A sender that is not a tappable is
// replaced by the cell's own object, never by an empty one, which OnTap would take for the icon.
void CellBehaviour::OnObjectTapEnded(Ref<Object> tapped) {
    const Ref<TappableObject> tappable = tapped.As<TappableObject>();
    OnTap(tappable ? Ref<GameObject>(tappable->GetGameObject()) : Ref<GameObject>(GetGameObject()));
}

// The event belongs to the list's class, not to one list, so a list opened for one cell makes
// every enabled cell ignore taps until it hides.
void CellBehaviour::OnCellOptionListViewShow() {
    _cellOptionListViewShowing = true;
}

void CellBehaviour::OnCellOptionListViewHide() {
    _cellOptionListViewShowing = false;
}

void CellBehaviour::OnEnable() {
    CellOptionListViewController::OnCellOptionListViewShow() += Bind(this, &CellBehaviour::OnCellOptionListViewShow);
    CellOptionListViewController::OnCellOptionListViewHide() += Bind(this, &CellBehaviour::OnCellOptionListViewHide);
    // Kept in a member so that OnDisable can unregister the very handler registered here.
    _screenSizeChanged = Bind(this, &CellBehaviour::UpdateCTA);
    ScreenSizeHelper::Instance().RegisterForScreenSizeChangedUpdate(_screenSizeChanged);
}

void CellBehaviour::OnDisable() {
    CellOptionListViewController::OnCellOptionListViewShow() -= Bind(this, &CellBehaviour::OnCellOptionListViewShow);
    CellOptionListViewController::OnCellOptionListViewHide() -= Bind(this, &CellBehaviour::OnCellOptionListViewHide);
    // The helper may already be gone when the scene is torn down, and then there is nothing to
    // unregister from.
    if (ScreenSizeHelper::IsInstantiated()) {
        ScreenSizeHelper::Instance().UnregisterForScreenSizeChangedUpdate(_screenSizeChanged);
    }
}

DESCRIBE(CellBehaviour) {
    HANDLER(OnObjectTapEnded);
}

} // namespace velmora
