#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// A component under a tile that follows the tile's colour.
class ITileColorEffect : public Interface {
public:
    virtual void SetColor(TileColor color) = 0;
};

/// Chooses one of five objects by the tile's colour, and shows it while `isActive` is set.
class TileColorBehaviour : public Component, public ITileColorEffect {
    DESCRIBED(TileColorBehaviour, Component)

public:
    bool isActive = false;

    /// Removes the component when it has no object for the colour.
    void SetColor(TileColor color) override;

private:
    void Start() override;
    void FixedUpdate() override;
    std::vector<Ref<GameObject>> Options() const { return {color1, color2, color3, color4, color5}; }
    void HideOptions() const;

    Ref<GameObject> color1;
    Ref<GameObject> color2;
    Ref<GameObject> color3;
    Ref<GameObject> color4;
    Ref<GameObject> color5;
    Ref<GameObject> _chosenReference;
};

} // namespace velmora
