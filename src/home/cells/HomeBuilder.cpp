/*
 * Turns the named objects of a room scene into cells. AttachCells first has FindAllCellObjects
 * sort the room's children by name into one CellInfo per cell id, settle which version of a cell
 * wins and destroy the losers. It then makes a fresh object for each id, moves the gathered states
 * under it and sets up a CellBehaviour there. HideCellStates reads the same names and version
 * gates but only switches states off. Names are the link between all these steps, so renaming a
 * scene object changes which cell it belongs to, or whether it belongs to one.
 */
#include "home/cells/HomeBuilder.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "home/cells/CellBehaviour.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "messages/content/CellMessage.h"
#include "render/techart/AnimationOverride.h"
#include "render/techart/LightVectors.h"
#include "render/techart/SceneLighting.h"

namespace velmora {

namespace {

constexpr std::string_view kCellPrefix = "cell";
constexpr std::string_view kVersionPrefix = "minVersion_";
constexpr std::string_view kDIYHolderName = "DIYHolder";
/// The room whose cells stand in a child of its root rather than in the root.
constexpr int64_t kContainedRoom = 2;
constexpr std::string_view kContainerName = "Container";

enum class SpotKind { CTA, Particles, Camera };

struct SpotSuffix {
    std::string_view suffix;
    SpotKind kind;
};

// Matched against the end of a name. None of these endings is the tail of another, so at most one
// fits a name and their order here does not matter.
constexpr SpotSuffix kSpotSuffixes[] = {
    {"_cta", SpotKind::CTA},
    {"_particles", SpotKind::Particles},
    {"_customCamera", SpotKind::Camera},
};

bool IsOldName(std::string_view name) {
    return name == "Old" || name == "PhaseOld";
}

/// Whether a gated object of this version may be used by this app.
bool VersionAllowed(std::string_view version) {
    // An object gated at exactly the app's own version is allowed.
    return GameState::CompareVersion(version, AppConfig::VERSION()) <= 0;
}

/// Newer in the sense of the version contest: an ungated stored cell always loses to a gated object.
bool Outranks(const std::optional<std::string>& challenger, const std::optional<std::string>& holder) {
    if (!challenger) {
        return false;
    }
    return !holder || GameState::CompareVersion(*challenger, *holder) > 0;
}

// A CellInfo keeps the items but not the object they came from, so a beaten cell object is reached
// through the parents of its items.
void CollectParents(const std::vector<Ref<GameObject>>& items, std::vector<Ref<GameObject>>& doomed) {
    for (const Ref<GameObject>& item : items) {
        if (item && item->ParentObject()) {
            doomed.emplace_back(item->ParentObject());
        }
    }
}

constexpr std::string_view kWipeName = "Wipe";

/// The text of a cell's number in its object's name.
std::string NumberText(std::string_view name) {
    // The first four characters are dropped unchecked, and the clamp keeps a shorter name from
    // throwing. "cell 12 sofa" and "cell12_rug" both give "12". A space is looked for first, so an
    // underscore cuts the text only where there is no space.
    std::string text = Trim(name.substr(std::min(name.size(), kCellPrefix.size())));
    if (const size_t space = text.find(' '); space != std::string::npos) {
        text.resize(space);
    } else if (const size_t underscore = text.find('_'); underscore != std::string::npos) {
        text.resize(underscore);
    }
    return text;
}

int64_t IdOf(int64_t expansionID, int32_t number) {
    // Zero stays zero, which stands for no cell. The remainder keeps the number inside its room's
    // range: were kIdsPerExpansion 100, number 7 in room 3 would give 307, and so would 107.
    return number == 0 ? 0 : expansionID * CellMessage::kIdsPerExpansion + number % CellMessage::kIdsPerExpansion;
}

/// Strips a version gate from the name of a child of the container; false for a gated object that this app skips: one
/// left active, one whose version is newer than the app's, or one whose gate is malformed.
bool PassGate(const GameObject& object, std::string_view& name, std::optional<std::string>& version) {
    if (!name.starts_with(kVersionPrefix)) {
        return true;
    }
    if (object.ActiveSelf()) {
        return false;
    }
    // For "minVersion_1.4.0_cell12", `gated` is "1.4.0_cell12", the version "1.4.0" and the name
    // handed back "cell12". The name changes only on success, while the version is filled in even
    // when the gate then refuses.
    const std::string_view gated = name.substr(kVersionPrefix.size());
    const size_t cut = gated.find('_');
    version = std::string(gated.substr(0, cut));
    if (cut == std::string_view::npos || !VersionAllowed(*version)) {
        return false;
    }
    name = gated.substr(cut + 1);
    return true;
}

const SpotSuffix* SpotOf(std::string_view name) {
    const auto spot =
        std::ranges::find_if(kSpotSuffixes, [&](const SpotSuffix& s) { return name.ends_with(s.suffix); });
    return spot == std::end(kSpotSuffixes) ? nullptr : &*spot;
}

// Can run more than once for a cell, when several objects share its id and version. The item lists
// and placements then grow, while the overrides, name and transform are those of the object read
// last.
void FillFromObject(int64_t expansionID, CellInfo& info, const Ref<GameObject>& object) {
    for (const Ref<Transform>& child : object->GetTransform()->Children()) {
        const Ref<GameObject> item = child->GetGameObject();
        const std::string& name = item->Name();
        if (IsOldName(name)) {
            info.oldItems.push_back(item);
        } else if (name == "Before") {
            info.beforeItems.push_back(item);
        } else if (name == "Blueprint") {
            info.blueprintItems.push_back(item);
        } else if (name == kWipeName) {
            info.wipeItems.push_back(item);
        } else {
            info.newItems.push_back(item);
        }
    }
    info.animationOverride = object->GetComponent<AnimationOverride>();
    if (info.animationOverride && !info.animationOverride->childCells.empty()) {
        std::vector<int64_t>& numbers = info.animationOverride->childCellNumbers;
        numbers.clear();
        for (const Ref<GameObject>& child : info.animationOverride->childCells) {
            // An empty slot is written as 0, so that each number keeps the index of its child
            // cell.
            numbers.push_back(child ? HomeBuilder::GetIDFromName(expansionID, child->Name()) : 0);
        }
    }
    info.lightOverride = object->GetComponent<WindowLightOverride>();
    for (const Ref<DIYCustomBehaviour>& custom : object->GetComponents<DIYCustomBehaviour>()) {
        info.diyPlacements.push_back(custom->placement);
    }
    for (const Ref<DIYCustomOffsetBehaviour>& offset : object->GetComponents<DIYCustomOffsetBehaviour>()) {
        info.diyOffsetCellId = offset->diyCellId;
        info.diyOffsetsForCategories[offset->diyOffsetCategory] = offset->offset;
        // Expansions and offsets are paired by index up to the shorter list: three expansions with
        // two offsets use the first two pairs.
        for (size_t index = 0; index < std::min(offset->expansions.size(), offset->offsets.size()); ++index) {
            info.diyOffsetsForExpansions[offset->expansions[index]] = offset->offsets[index];
        }
    }
    info.oldName = object->Name();
    const Ref<Transform> transform = object->GetTransform();
    info.oldPosition = transform->LocalPosition();
    info.oldRotation = transform->LocalEulerAngles();
    info.oldScale = transform->LocalScale();
}

/// Settles which of several objects with one cell id makes the cell; answers whether this object takes part.
bool EnterContest(HomeBuilder::CellInfos& cells, int64_t id, const std::optional<std::string>& version,
                  const Ref<GameObject>& object, std::vector<Ref<GameObject>>& doomed) {
    // Say 1.2 is stored. A 1.4 object replaces it; after that another 1.4 object adds its items to
    // the same cell, while a 1.2 or an ungated one is doomed. Two ungated objects also share one
    // cell, as both versions are absent.
    const auto stored = cells.find(id);
    if (stored == cells.end()) {
        cells[id].minVersion = version;
        return true;
    }
    if (Outranks(version, stored->second.minVersion)) {
        // The parents must be collected before the info is reset below, which drops the lists that
        // lead to them.
        CollectParents(stored->second.newItems, doomed);
        CollectParents(stored->second.oldItems, doomed);
        CollectParents(stored->second.beforeItems, doomed);
        stored->second = CellInfo{};
        stored->second.minVersion = version;
        return true;
    }
    if (version == stored->second.minVersion) {
        return true;
    }
    doomed.push_back(object);
    return false;
}

void AttachSpot(HomeBuilder::CellInfos& cells, int64_t expansionID, std::string_view cellName, SpotKind kind,
                const Ref<GameObject>& spot) {
    // A spot is attached only if its cell has already been entered, so in the scene it must come
    // after its cell. An unreadable number gives id 0, which is never stored, and so finds
    // nothing.
    const auto cell = cells.find(HomeBuilder::GetIDFromName(expansionID, cellName));
    if (cell == cells.end()) {
        return;
    }
    switch (kind) {
    // A later icon or camera spot replaces an earlier one; particle spots add up.
    case SpotKind::CTA: cell->second.customCTASpot = spot; break;
    case SpotKind::Particles: cell->second.customParticleSpots.push_back(spot); break;
    case SpotKind::Camera: cell->second.customCameraSpot = spot->GetTransform(); break;
    }
}

// Notes each former parent once, across all the calls that share the list. The caller destroys
// them after its last call, when the items of every list have left them.
void MoveUnder(const std::vector<Ref<GameObject>>& items, const Ref<GameObject>& parent,
               std::vector<Ref<GameObject>>& formerParents) {
    for (const Ref<GameObject>& item : items) {
        if (!item) {
            continue;
        }
        if (GameObject* former = item->ParentObject();
            former && former != parent.Get() && std::ranges::find(formerParents, Ref(former)) == formerParents.end()) {
            formerParents.emplace_back(former);
        }
        item->GetTransform()->SetParent(parent->GetTransform(), true);
    }
}

} // namespace

void HomeBuilder::FindAllCellObjects(int64_t expansionID, const Ref<Transform>& t, CellInfos& cells) {
    const Ref<Transform> diyHolder = t->Find(kDIYHolderName);
    std::vector<Ref<GameObject>> doomed;
    for (const Ref<Transform>& child : t->Children()) {
        const Ref<GameObject> object = child->GetGameObject();
        std::string_view name = object->Name();
        std::optional<std::string> version;
        if (name.starts_with("camera")) {
            doomed.push_back(object);
            continue;
        }
        if (name == kDIYHolderName || !PassGate(*object, name, version)) {
            continue;
        }
        const SpotSuffix* spot = SpotOf(name);
        // Must be tested before the cell prefix: "cell12_cta" starts with "cell" too and would
        // otherwise be read as another object of cell 12.
        if (spot) {
            AttachSpot(cells, expansionID, name.substr(0, name.size() - spot->suffix.size()), spot->kind, object);
        } else if (name.starts_with(kCellPrefix)) {
            const int64_t id = GetIDFromName(expansionID, name);
            // Catches an unreadable number, zero and a negative result alike.
            if (id < 1) {
                Log::Warning("Invalid Object Name: {0}", object->Name());
                continue;
            }
            if (EnterContest(cells, id, version, object, doomed)) {
                FillFromObject(expansionID, cells[id], object);
            }
        } else if (name.starts_with("container")) {
            // The nested walk fills the same map, so objects in different containers compete for
            // one id. Its own doomed objects are destroyed before it returns.
            FindAllCellObjects(expansionID, child, cells);
        }
    }
    // Contest losers are known only as the walk goes on, so the objects doomed at this level go
    // after its last child.
    for (const Ref<GameObject>& object : doomed) {
        Destroy(object);
    }
    if (diyHolder) {
        Destroy(Ref<GameObject>(diyHolder->GetGameObject()));
    }
}

Ref<GameObject> HomeBuilder::CellContainer(int64_t expansionID, const Ref<GameObject>& room) {
    if (expansionID == kContainedRoom) {
        // Without such a child the room itself serves as the container.
        if (const Ref<Transform> child = room->GetTransform()->Find(kContainerName)) {
            return Ref<GameObject>(child->GetGameObject());
        }
    }
    return room;
}

void HomeBuilder::HideCellStates(int64_t expansionID, const Ref<Transform>& t) {
    // The same switch stops AttachCells. With no cells made, the states stay as the scene has
    // them.
    if (AppConfig::DEBUG_DISABLE_ROOM_ATTACH_CELLS()) {
        return;
    }
    for (const Ref<Transform>& child : t->Children()) {
        const Ref<GameObject> object = child->GetGameObject();
        std::string_view name = object->Name();
        std::optional<std::string> version;
        // Spots are passed over here because their names can start with the cell prefix as well.
        if (name.starts_with("camera") || name == kDIYHolderName || !PassGate(*object, name, version) || SpotOf(name)) {
            continue;
        }
        if (name.starts_with(kCellPrefix)) {
            // Parsed directly rather than through GetIDFromName, so an unreadable number is
            // skipped without a warning.
            const std::optional<int32_t> number = ParseInt(NumberText(name));
            if (!number || IdOf(expansionID, *number) < 1) {
                continue;
            }
            // No version contest is held here: the states of every object that passes its gate are
            // hidden, whichever of them later makes the cell.
            for (const Ref<Transform>& state : child->Children()) {
                if (state->GetGameObject()->Name() != kWipeName) {
                    state->GetGameObject()->SetActive(false);
                }
            }
        } else if (name.starts_with("container")) {
            HideCellStates(expansionID, child);
        }
    }
}

// Answers 0 for a name without a readable number, which callers take as no cell.
int64_t HomeBuilder::GetIDFromName(int64_t expansionID, std::string_view name) {
    const std::string text = NumberText(name);
    const std::optional<int32_t> number = ParseInt(text);
    if (!number) {
        Log::Warning("FormatException: {0}", text);
        return 0;
    }
    return IdOf(expansionID, *number);
}

int HomeBuilder::ToLayer(int layerBitmask) {
    if (layerBitmask <= 0) {
        return 31;
    }
    // The index of the highest set bit: 256 has a bit width of 9 and gives layer 8, and a mask of
    // several bits such as 5 gives 2. As a signed number, a mask with bit 31 set is negative,
    // which the test above answers with 31.
    return std::bit_width(static_cast<unsigned>(layerBitmask)) - 1;
}

// The container's own vector is preferred to one on a child. An existing gizmo is reused, so a
// second call refreshes its values instead of adding another.
void HomeBuilder::AddDIYRotationVectorGizmo(const Ref<GameObject>& container) {
    Ref<RotationVector> vector = container->GetComponent<RotationVector>();
    if (!vector) {
        vector = container->GetComponentInChildren<RotationVector>();
    }
    if (!vector) {
        return;
    }
    const Ref<GameObject> holder = vector->GetGameObject();
    Ref<rotationVectorGizmoDIY> gizmo = holder->GetComponent<rotationVectorGizmoDIY>();
    if (!gizmo) {
        gizmo = holder->AddComponent<rotationVectorGizmoDIY>();
    }
    gizmo->lightDistance = vector->lightDistance;
    gizmo->lightGamma = vector->lightGamma;
    gizmo->drawGizmos = vector->drawGizmos;
    gizmo->drawSolidMesh = vector->drawSolidMesh;
    gizmo->arrowScale = vector->arrowScale;
}

void HomeBuilder::AttachCells(std::vector<Ref<CellBehaviour>>& cells, int64_t expansionID,
                              const Ref<GameObject>& container, const Ptr<DIYItemMessage>& diyItem) {
    if (AppConfig::DEBUG_DISABLE_ROOM_ATTACH_CELLS()) {
        return;
    }
    CellInfos infos;
    FindAllCellObjects(expansionID, container->GetTransform(), infos);
    std::vector<Ref<GameObject>> formerParents;
    for (auto& [id, info] : infos) {
        // The name is the scene object's full one, with any version prefix still on it.
        const Ref<GameObject> cellObject = GameObject::Create(info.oldName, container->GetTransform());
        MoveUnder(info.newItems, cellObject, formerParents);
        MoveUnder(info.oldItems, cellObject, formerParents);
        MoveUnder(info.beforeItems, cellObject, formerParents);
        MoveUnder(info.blueprintItems, cellObject, formerParents);
        MoveUnder(info.wipeItems, cellObject, formerParents);
        // The exchange also empties the list, so the next cell starts with no former parents.
        for (const Ref<GameObject>& former : std::exchange(formerParents, {})) {
            Destroy(former);
        }
        if (info.customCTASpot) {
            // Spots are siblings of the scene's cell objects, so they are moved directly:
            // MoveUnder would note the room's container as a former parent and have it destroyed.
            info.customCTASpot->GetTransform()->SetParent(cellObject->GetTransform(), true);
        }
        for (const Ref<GameObject>& spot : info.customParticleSpots) {
            spot->GetTransform()->SetParent(cellObject->GetTransform(), true);
        }
        if (info.customCameraSpot) {
            if (const Ref<Camera> camera = info.customCameraSpot->GetComponent<Camera>()) {
                // The spot's camera is switched off so that it does not render; its transform
                // still marks the place.
                camera->SetEnabled(false);
            }
        }
        // The override sits on the scene's object, not on the new one, so its values are copied
        // across.
        if (info.lightOverride) {
            const Ref<WindowLightOverride> copy = cellObject->AddComponent<WindowLightOverride>();
            copy->ColorOne = info.lightOverride->ColorOne;
            copy->ColorTwo = info.lightOverride->ColorTwo;
            copy->ColorThree = info.lightOverride->ColorThree;
        }
        // The child cells themselves are linked once the whole room stands, from these numbers.
        if (info.animationOverride) {
            const Ref<AnimationOverride> copy = cellObject->AddComponent<AnimationOverride>();
            copy->placementAnimationType = info.animationOverride->placementAnimationType;
            copy->animationType = info.animationOverride->animationType;
            copy->childCellNumbers = info.animationOverride->childCellNumbers;
        }
        const Ref<CellBehaviour> cell = cellObject->AddComponent<CellBehaviour>();
        const Ptr<CellMessage> message = App::Context() ? App::Context()->GetCell(id) : nullptr;
        // No app context, or an id it does not know. The states have already moved under the new
        // object, so switching that off hides them all, and the cell is left out of the result.
        if (!message) {
            Log::Warning("Cell {0} not found", id);
            cellObject->SetActive(false);
            continue;
        }
        // Setup hands the cell its message and gathered objects, and so comes before Refresh.
        cell->Setup(message, info, diyItem);
        cell->Refresh();
        cells.push_back(cell);
    }
}

} // namespace velmora
