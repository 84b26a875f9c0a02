#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// Shows the counters and buttons that lie over the home.
// TODO(home): the view. Both calls may come again while it is showing, also on a second controller.
class HUDViewController : public Object {
public:
    void Present() {}
    void ShowView() {}
};

} // namespace velmora
