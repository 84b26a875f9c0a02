#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class PreLoginResponseJson;

/// Sends the request that greets the backend before the player has loaded.
class PreLoginManager : public Object {
public:
    static PreLoginManager& Instance();

    void TryPreLogin();

    /// The request has been answered, well or not.
    bool PreLoginComplete = false;

private:
    void OnPreLoginComplete(Ptr<PreLoginResponseJson> response);
};

} // namespace velmora
