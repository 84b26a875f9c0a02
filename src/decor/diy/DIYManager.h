#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Looks after the furniture that the player has earned.
// TODO(diy): the collection; nothing can be owned yet. With it come the furniture's thumbnails rendered from its model
// once a second (HomeController::CreateDIYThumbnail, DIYCellOptionBehaviour), the HUD's slider that turns it, the
// chair tutorial of the option list and the taps that DIY rooms redirect to another cell.
class DIYManager {
public:
    static DIYManager& Instance();

    bool UserOwnsDIYItem(int64_t diyItemId) const;
    void GiveDIYAward(int64_t diyId, int64_t diyItemId, bool rewarded);
};

} // namespace velmora
