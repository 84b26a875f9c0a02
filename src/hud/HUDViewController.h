#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// Shows the counters and buttons that lie over the home. Both calls may come again while they are showing.
class HUDViewController : public Object {
public:
    void Present() { ShowView(); }
    void ShowView();
};

} // namespace velmora
