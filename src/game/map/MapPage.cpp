/*
 * Turns a page's tagged children into level nodes. Refresh stores the map and page number,
 * collects the nodes once, then gives each node the level that its place in the sorted list stands
 * for. FindY relies on the same order to go back from a level to a node.
 */
#include "game/map/MapPage.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "core/extensions/GameObjectExtensions.h"
#include "game/map/AppWorldMapController.h"
#include "game/map/LevelNodeView.h"

namespace velmora {

void MapPage::Refresh(const Ref<AppWorldMapController>& mapController, int page, int) {
    controller = mapController;
    pageId = page;
    FindNodes();
    LoadNodes();
}

// The list is kept after the first call, so children added to the page later are not picked up.
void MapPage::FindNodes() {
    if (!nodes.empty()) {
        return;
    }
    for (const Ref<Transform>& child : GetGameObject()->GetTransform()->Children()) {
        if (child->GetGameObject()->Tag() == LEVEL_NODE_TAG) {
            nodes.push_back(child);
        }
    }
    // The pages name their nodes in plain digits, whose order is the same in every culture.
    std::ranges::stable_sort(nodes, std::less<>(), [](const Ref<Transform>& node) {
        return node->GetGameObject()->Name();
    });
}

void MapPage::LoadNodes() {
    const int levelCount = static_cast<int>(App::Context()->levelNodes.size());
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const Ref<GameObject> node = nodes[index]->GetGameObject();
        // On page 2, index 0 gives 0 + 15 * 2 - 14 = 16 and index 14 gives 30. Nodes past the last
        // level are hidden.
        const int level = AppWorldMapController::GetLevelFromNodeIndex(pageId, index);
        if (level > levelCount) {
            node->SetActive(false);
            continue;
        }
        node->SetActive(true);
        // The old view has to go before Present, which puts the new one on this same node.
        for (const Ref<Transform>& child : node->GetTransform()->Children()) {
            Destroy(child->GetGameObject());
        }
        const auto nodeController = New<LevelNodeController>(level, node, controller);
        LevelNodeController::Present(nodeController);
        const Ref<WorldMapNode> marker = GetOrAddComponent<WorldMapNode>(node);
        marker->nodeController = nodeController;
        marker->level = level;
        marker->regionId = 1;
        node->GetTransform()->SetLocalScale(Vec3(1));
    }
}

// Expects a level that belongs to this page, as only its place within a page is used: 16 and 31
// both give index 0. Returns 0 when that node does not exist, as before the first Refresh.
float MapPage::FindY(int level) const {
    const int index = AppWorldMapController::GetNodeIndexFromLevel(level);
    return index < std::ssize(nodes) ? nodes[index]->LocalPosition().y : 0;
}

DESCRIBE(MapPage) {}

DESCRIBE(WorldMapNode) {}

} // namespace velmora
