/*
 * Builds the meshes of rooms from `<Shell>` elements, one mesh for each surface. BuildShells reads
 * the sizes and all the openings into one description, then has RoomShellBaker bake every surface
 * that SurfacesOf lists from that same description.
 */
#include "engine/core/Strings.h"
#include "engine/graphics/Mesh.h"
#include "render/meshes/RoomShellBaker.h"
#include "tools/pack/ContentBuild.h"

namespace velmora {
namespace {

using RoomShellBaker::Surface;

constexpr int kShellOrder = 110;

// The wall is "back" unless named; the other four numbers have no fallback here.
RoomShellBaker::Opening ReadOpening(const Node& node) {
    node.AllowOnly("wall x bottom width height");
    const std::optional<Surface> wall = ParseEnum<Surface>(node.Text("wall", "back"));
    // Floor and ceiling are also values of Surface, so they parse and have to be refused
    // separately.
    if (!wall || *wall == Surface::Floor || *wall == Surface::Ceiling) {
        node.Fail("an opening is in the back, left or right wall");
    }
    return {*wall, node.Get<float>("x"), node.Get<float>("bottom"), node.Get<float>("width"),
            node.Get<float>("height")};
}

// The floor is always there and comes first. Walls follow in the order written, and the ceiling
// comes last, only by its own attribute: walls="left back" with a ceiling gives floor, left, back,
// ceiling.
std::vector<Surface> SurfacesOf(const Node& shell) {
    std::vector<Surface> surfaces{Surface::Floor};
    for (const std::string& name : SplitWords(shell.Text("walls", "back left right"))) {
        const std::optional<Surface> wall = ParseEnum<Surface>(name);
        if (!wall || *wall == Surface::Floor || *wall == Surface::Ceiling) {
            shell.Fail(Concat("\"", name, "\" is not a wall: back, left or right"));
        }
        surfaces.push_back(*wall);
    }
    if (shell.Get("ceiling", false)) {
        surfaces.push_back(Surface::Ceiling);
    }
    return surfaces;
}

/// `<Shell path="rooms/462/shell" width depth height walls ceiling tile wallThickness>` with `<Opening>` children
/// makes a mesh a surface, at "PATH/floor", "PATH/back" and so on.
void BuildShells(ContentBuild& build) {
    for (const ContentEntry& entry : build.Entries("Shell")) {
        // Each shell is attempted by itself, so its faults are kept apart from those of other
        // shells.
        build.Attempt([&] {
            const Node& node = *entry.node;
            node.AllowOnly("width depth height walls ceiling tile wallThickness");
            RoomShellBaker::Shell shell{.width = node.Get("width", 8.f),
                                        .depth = node.Get("depth", 6.f),
                                        .height = node.Get("height", 3.f),
                                        .wallThickness = node.Get("wallThickness", 0.12f),
                                        .tile = node.Get("tile", 1.f)};
            if (shell.width <= 0 || shell.depth <= 0 || shell.height <= 0) {
                node.Fail("a shell needs a width, a depth and a height above 0");
            }
            // All openings are read before the first bake, since every surface is baked from the
            // whole shell.
            for (const Ptr<Node>& child : node.children) {
                if (child->name != "Opening") {
                    child->Fail("a shell holds <Opening> elements");
                }
                shell.openings.push_back(ReadOpening(*child));
            }
            for (Surface surface : SurfacesOf(node)) {
                // The baker knows nothing of the element it works for, so its complaint is passed
                // on as a fault of this node.
                try {
                    const Ptr<Mesh> mesh = RoomShellBaker::Bake(shell, surface);
                    build.Add(Mesh::kKind, Concat(entry.path, "/", ToLower(EnumName(surface))), mesh->Encode(),
                              entry.bundle);
                } catch (const std::invalid_argument& error) {
                    node.Fail(error.what());
                }
            }
        });
    }
}

CONTENT_STEP(kShellOrder, BuildShells);

} // namespace
} // namespace velmora
