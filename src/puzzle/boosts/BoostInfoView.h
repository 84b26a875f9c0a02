#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// One boost in the information dialog: its large icon, name and what it does.
class BoostItemInfoView : public Component {
    DESCRIBED(BoostItemInfoView, Component)

public:
    /// Hidden when the id makes no boost.
    void Configure(int itemId);

private:
    Ref<FontController> _nameText;
    Ref<FontController> _descriptionText;
    Ref<GameObject> _iconContainer;
};

/// What the boosts offered before a level do.
class BoostInfoView : public Component {
    DESCRIBED(BoostInfoView, Component)

public:
    static void Present(const std::vector<int>& itemIds);

private:
    std::vector<Ref<BoostItemInfoView>> _itemViews;
};

} // namespace velmora
