/*
 * Checks room scenes against the room tables during the build. CheckRoomScenes first reads all
 * tables into one message, then finds the scene of each room that needs one and hands it to a
 * RoomSceneChecker. The checker gathers the known cell ids and the room's own steps when
 * constructed, then walks the scene's objects by their names. Cells are checked in separate
 * attempts, so a fault in one does not keep the others from being checked.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "home/cells/HomeBuilder.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "tools/context/PreTransformRoomJsonMessage.h"
#include "tools/pack/ContentBuild.h"
#include "tools/pack/RoomTablesReader.h"

namespace velmora {

namespace {

/// The pseudo cell whose conversations are the room's own.
constexpr int64_t kRoomCell = 999;
constexpr std::string_view kComponentPrefix = "c:";

// Options with these names may go without a mesh.
bool IsStateName(std::string_view name) {
    return name == "Old" || name == "PhaseOld" || name == "Before" || name == "Blueprint";
}

// Such names can begin with "cell" too, as "cell3_cta" does, and must not be checked as cells.
bool IsSpotName(std::string_view name) {
    return name.ends_with("_cta") || name.ends_with("_particles") || name.ends_with("_customCamera");
}

bool HasMesh(const Node& node) {
    for (const Ptr<Node>& child : node.children) {
        if (child->name.starts_with(kComponentPrefix)) {
            // The type is looked up without its "c:" prefix. A name with no known type does not
            // count as a mesh, while a type derived from MeshRenderer does.
            const TypeInfo* type = TypeInfo::Find(std::string_view(child->name).substr(kComponentPrefix.size()));
            if (type && type->IsA(MeshRenderer::StaticType())) {
                return true;
            }
        } else if (HasMesh(*child)) {
            return true;
        }
    }
    return false;
}

// Takes direct children only, in document order, which the search for a later icon spot relies on.
// The pointers are borrowed from `node`, which must outlive them.
std::vector<const Node*> ObjectsOf(const Node& node) {
    std::vector<const Node*> objects;
    for (const Ptr<Node>& child : node.children) {
        if (child->name == "Object") {
            objects.push_back(child.Get());
        }
    }
    return objects;
}

/// What the home needs of one room scene: every cell known to the room context, with an icon spot after it and a
/// mesh in every option, and the room's own "post" step.
class RoomSceneChecker {
public:
    RoomSceneChecker(ContentBuild& build, const PreTransformRoomJsonMessage& tables, int64_t roomId)
        : _build(build), _roomId(roomId) {
        for (const Ptr<CellJson>& cell : tables.cells) {
            _cells.insert(cell->id);
        }
        for (const Ptr<NarrativeJson>& line : tables.narratives) {
            if (line->id == roomId * CellMessage::kIdsPerExpansion + kRoomCell) {
                // Table order is kept, because Check looks at the first step.
                _roomSteps.push_back(line->mode);
            }
        }
    }

    void Check(const Node& scene) {
        const std::vector<const Node*> roots = ObjectsOf(scene);
        if (roots.empty()) {
            _build.Attempt([&] { scene.Fail("a room scene needs its room object"); });
            return;
        }
        // Only the first top-level object is taken as the room.
        CheckLevel(*roots.front());
        // The test is on the beginning of the mode, so a longer word starting with "post" passes;
        // a "post" step after another one does not.
        if (_roomSteps.empty() || !_roomSteps.front().starts_with("post")) {
            _build.Attempt([&] {
                scene.Fail(Format("room {0} needs a step of mode \"post\" first under cell {1}", _roomId,
                                  _roomId * CellMessage::kIdsPerExpansion + kRoomCell));
            });
        }
    }

private:
    void CheckLevel(const Node& level) {
        const std::vector<const Node*> children = ObjectsOf(level);
        for (size_t index = 0; index < children.size(); ++index) {
            const Node& child = *children[index];
            const std::string name = child.Text("name");
            // Grouping objects are searched in turn, so cells may lie at any depth of them.
            // Objects that are neither groups nor cells are passed over.
            if (name.starts_with("container") || name.ends_with("_grp") || name.ends_with("_group")) {
                CheckLevel(child);
            } else if (name.starts_with("cell") && !IsSpotName(name)) {
                // The cell gets only the siblings after it: for "cell3", "cell3_cta" at index 0,
                // that is "cell3_cta" alone. For the last child the span is empty.
                _build.Attempt([&] { CheckCell(child, name, std::span(children).subspan(index + 1)); });
            }
        }
    }

    void CheckCell(const Node& cell, const std::string& name, std::span<const Node* const> later) const {
        const int64_t id = HomeBuilder::GetIDFromName(_roomId, name);
        if (!_cells.contains(id)) {
            cell.Fail(Format("cell {0} has no row in the room context", id));
        }
        const std::string spot = name + "_cta";
        // A spot that stands before the cell, or in another group, does not count.
        if (std::ranges::none_of(later, [&](const Node* sibling) { return sibling->Text("name") == spot; })) {
            cell.Fail(Format("cell {0} needs an object \"{1}\" after it, where its icon stands", id, spot));
        }
        // A cell without child objects has no options to check and passes.
        for (const Node* option : ObjectsOf(cell)) {
            if (!IsStateName(option->Text("name")) && !HasMesh(*option)) {
                option->Fail(Format("option \"{0}\" of cell {1} has no mesh", option->Text("name"), id));
            }
        }
    }

    ContentBuild& _build;
    int64_t _roomId;
    std::set<int64_t> _cells;
    std::vector<std::string> _roomSteps;
};

void CheckRoomScenes(ContentBuild& build) {
    auto tables = New<PreTransformRoomJsonMessage>();
    // The reader needs somewhere to put these rows; this check does not use them.
    Json autoRegistered{Json::Array()};
    // All tables are read before any room is checked, so a room's cells and steps may stand in a
    // different <RoomTables> from the room.
    for (const ContentEntry& entry : build.Entries("RoomTables")) {
        build.Attempt([&] { RoomTablesReader(autoRegistered).Read(*entry.node, *tables); });
    }
    const std::vector<ContentEntry> scenes = build.Entries("Scene");
    for (const Ptr<RoomInfoJson>& room : tables->rooms) {
        // Rewarded furniture is won whole and never visited: its bundle holds the piece alone, with no room around it.
        if (room->folder.empty() || room->prefab.empty() || ExpansionMessage::IsRewardedFurniture(room->id)) {
            continue;
        }
        const std::string path = Assets::Key(room->ScenePath());
        // Both paths go through Assets::Key, so they are compared in the same form.
        const auto scene =
            std::ranges::find_if(scenes, [&](const ContentEntry& entry) { return Assets::Key(entry.path) == path; });
        if (scene == scenes.end()) {
            // There is no scene node to lay this fault to, so it goes to the build directly, and
            // the remaining rooms are still checked.
            build.Error(Format("content/context: room {0} has no scene \"{1}\"", room->id, room->ScenePath()));
            continue;
        }
        RoomSceneChecker(build, *tables, room->id).Check(*scene->node);
    }
}

CONTENT_STEP(ContentBuild::kCheckOrder, CheckRoomScenes);

} // namespace

} // namespace velmora
