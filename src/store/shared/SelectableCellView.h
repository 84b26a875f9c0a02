#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CountdownLabel;

/// A list cell that can be lit and that tells whoever set its select action when it is chosen.
class SelectableCellView : public Component {
    DESCRIBED(SelectableCellView, Component)
public:
    void SetHighlighted(bool highlighted);
    /// Bound to the cell's button.
    void Select();

    Action<> SelectCallback;

private:
    Ref<GameObject> _highlight;
};

/// A selectable cell that counts down to a time of the server's clock.
class CountdownCellView : public SelectableCellView {
    DESCRIBED(CountdownCellView, SelectableCellView)
public:
    void Configure(int64_t targetTime, const Delegate<std::string(int)>& formatter);

private:
    Ref<CountdownLabel> _countdownLabel;
};

} // namespace velmora
