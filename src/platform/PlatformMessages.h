#pragma once

#include "engine/core/Delegate.h"

/// How the stand-ins answer: never during the call that asked, but at the start of the next frame. Main thread only.
namespace velmora::PlatformMessages {

void Post(Action<> answer);
/// Calls the handler of that name on the scene object of that name.
void Send(std::string objectName, std::string handler, std::string argument = {});

} // namespace velmora::PlatformMessages
