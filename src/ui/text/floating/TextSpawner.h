#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Template;

/// Spawns short-lived labels at its own position.
class TextSpawner : public Component {
    DESCRIBED(TextSpawner, Component)
public:
    void CreateTextObject(const std::string& text);

    /// Its root has a FontController and a TweenController.
    Ptr<Template> TextPrefab;
    /// While set, typing DebugKey spawns a label with the game time.
    bool DebugSpawner = false;
    std::string DebugKey = "a";

protected:
    void Update() override;
};

} // namespace velmora
