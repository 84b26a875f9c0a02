/*
 * Builds lists of undoable edits that switch a cell's items between display modes and put the
 * cell's own transform back to its stored template values. The blueprint list sets which items are
 * active and then appends the template list, which the outro uses alone. The template list moves
 * the cell and pairs each such edit with one that restores the item's measured pose. Null item
 * references are skipped throughout.
 */
#include "engine/core/Strings.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/Undoables.h"

namespace velmora {

namespace {

/// Placed furniture has an option number above this.
constexpr int kLastStockOptionName = 12000;
constexpr std::string_view kContainerSuffix = " Container";

// Compares the squared length, so a vector shorter than about 1e-5 counts as zero.
bool IsZero(Vec3 value) {
    return glm::dot(value, value) < 1e-10f;
}

// The dot of two unit quaternions is the cosine of half the angle between them, so a turn under
// about 0.16 degrees counts as none.
bool IsIdentity(Quat rotation) {
    return glm::dot(rotation, Quat()) > 0.999999f;
}

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

} // namespace

std::vector<Ptr<IUndoable>> CellBehaviour::GetBlueprintModeModifications(bool showOld) const {
    std::vector<Ptr<IUndoable>> edits;
    for (const Ref<GameObject>& item : _oldItems) {
        if (item) {
            edits.push_back(New<UndoableSetActive>(item, showOld));
        }
    }
    for (const std::vector<Ref<GameObject>>* items : {&_beforeItems, &_newItems}) {
        for (const Ref<GameObject>& item : *items) {
            if (item) {
                edits.push_back(New<UndoableSetActive>(item, false));
            }
        }
    }
    if (_blueprintItem) {
        edits.push_back(New<UndoableSetActive>(_blueprintItem, true));
    }
    std::vector<Ptr<IUndoable>> revert = GetRevertToTemplateModifications();
    edits.insert(edits.end(), revert.begin(), revert.end());
    return edits;
}

std::vector<Ptr<IUndoable>> CellBehaviour::GetOutroModeModifications() const {
    return GetRevertToTemplateModifications();
}

std::vector<Ptr<IUndoable>> CellBehaviour::GetRevertToTemplateModifications() const {
    std::vector<Ref<GameObject>> objects;
    for (const std::vector<Ref<GameObject>>* items : {&_oldItems, &_beforeItems, &_newItems}) {
        std::ranges::copy_if(*items, std::back_inserter(objects), [](const Ref<GameObject>& item) { return !!item; });
    }
    if (_blueprintItem) {
        objects.push_back(_blueprintItem);
    }
    std::vector<Ptr<IUndoable>> edits;
    Ref<Transform> firstOptionParent;
    for (const Ref<GameObject>& item : _newItems) {
        if (!item) {
            continue;
        }
        // The parent is picked up in the same pass that uses it, so it stays empty for items
        // listed ahead of the one named "1".
        if (item->Name() == "1") {
            firstOptionParent = item->GetTransform()->Parent();
        }
        // Names that are not numbers are left alone; "12000" stays put and "12001" is reparented.
        if (const std::optional<int> number = ParseInt(item->Name()); number && *number > kLastStockOptionName) {
            edits.push_back(New<UndoableSetParent>(item, firstOptionParent));
        }
    }
    // An item named "7" whose parent is "7 Container" is moved through that parent; otherwise the
    // result is empty and the item itself is moved.
    const auto container = [](const Ref<GameObject>& object) -> Ref<Transform> {
        const Ref<Transform> parent = object->GetTransform()->Parent();
        return parent && parent->GetGameObject()->Name() == Concat(object->Name(), kContainerSuffix) ? parent
                                                                                                     : Ref<Transform>();
    };
    // Runs parallel to `objects`: the same index gives an item and its world pose.
    std::vector<Pose> poses;
    for (const Ref<GameObject>& object : objects) {
        const Ref<Transform> held = container(object);
        const Ref<Transform> measured = held ? held : Ref<Transform>(object->GetTransform());
        poses.push_back({measured->Position(), measured->Rotation(), measured->LossyScale()});
    }
    const Ref<Transform> self(GetTransform());
    const Quat templateRotation = EulerRotation(_originalRotation);
    for (size_t index = 0; index < objects.size(); ++index) {
        const Ref<GameObject>& object = objects[index];
        const Pose& pose = poses[index];
        const Ref<Transform> held = container(object);
        const Ref<Transform> moved = held ? held : Ref<Transform>(object->GetTransform());
        // A container is judged by its own local offset, a bare item by the template's stored
        // values.
        const bool position = held ? !IsZero(held->LocalPosition()) : !IsZero(_originalLocation);
        const bool rotation = held ? !IsIdentity(held->LocalRotation()) : !IsZero(_originalRotation);
        const bool scale = held ? !IsZero(held->LocalScale() - Vec3(1)) : !IsZero(_originalScale - Vec3(1));
        if (position) {
            // Moving the cell carries whatever is parented under it, so the measured position is
            // set second.
            edits.push_back(New<UndoableSetPosition>(self, _originalLocation));
            edits.push_back(New<UndoableSetPosition>(moved, pose.position));
        }
        if (rotation) {
            edits.push_back(New<UndoableSetRotation>(self, templateRotation));
            edits.push_back(New<UndoableSetRotation>(moved, pose.rotation));
        }
        if (scale) {
            edits.push_back(New<UndoableSetLocalScale>(self, _originalScale));
            // Divides out the template scale just given to the cell: a measured 3 under a template
            // scale of 1.5 becomes a local 2.
            edits.push_back(New<UndoableSetLocalScale>(moved, pose.scale / _originalScale));
        }
        if (held) {
            edits.push_back(New<UndoableSetName>(Ref<GameObject>(held->GetGameObject()), object->Name()));
        }
    }
    return edits;
}

} // namespace velmora
