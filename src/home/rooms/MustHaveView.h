#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class MustHaveMessage;

/// The room's wishes in three sections, "style", "must" and "nice"; a section without wishes is taken away.
class MustHaveView : public Component {
    DESCRIBED(MustHaveView, Component)

public:
    void Configure(const std::vector<Ptr<MustHaveMessage>>& entries);

private:
    Ref<GameObject> _listContainer;
    Ref<GameObject> _styleHeaderObject, _styleItemObject;
    Ref<GameObject> _mustHeaderObject, _mustItemObject;
    Ref<GameObject> _niceHeaderObject, _niceItemObject;
};

} // namespace velmora
