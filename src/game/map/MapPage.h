#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class AppWorldMapController;
class LevelNodeController;

/// One page of the map, whose level nodes are its children tagged "WorldMapLevelNode", in the order of their names.
class MapPage : public Component {
    DESCRIBED(MapPage, Component)
public:
    static constexpr const char* LEVEL_NODE_TAG = "WorldMapLevelNode";

    void Refresh(const Ref<AppWorldMapController>& controller, int pageId, int userLevel);
    /// The local height of the level's node on this page.
    float FindY(int level) const;

private:
    void FindNodes();
    void LoadNodes();

    Ref<AppWorldMapController> controller;
    int pageId = 0;
    std::vector<Ref<Transform>> nodes;
};

/// Marks a node of a page with its level.
class WorldMapNode : public Component {
    DESCRIBED(WorldMapNode, Component)
public:
    int level = 0;
    int regionId = 1;
    Ptr<LevelNodeController> nodeController;

private:
    void OnDestroy() override { nodeController = nullptr; }
};

} // namespace velmora
