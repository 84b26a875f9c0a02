#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Template;

/// Keeps a fresh copy of a linked template as its object's only child while a scene is edited, so that a scene shows
/// a shared piece as its template now stands. In the game it switches itself off at once and leaves its children be.
class LinkPrefab : public Component {
    DESCRIBED(LinkPrefab, Component)

public:
    Ptr<Template> Prefab;

protected:
    void Start() override;
    void Update() override;
};

} // namespace velmora
