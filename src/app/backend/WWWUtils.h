#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Routine.h"

/// One plain HTTP request as a routine, which the caller starts. It has no time-out. An error status counts as an
/// error, and either callback may be empty.
namespace velmora::WWWUtils {

using Callback = Action<const WebRequest&>;

Routine Get(std::string url, Callback callback, Callback errorCallback);
Routine Head(std::string url, Callback callback, Callback errorCallback);
Routine Post(std::string url, const WebForm& form, Callback callback, Callback errorCallback);
Routine Request(Ptr<WebRequest> request, Callback callback, Callback errorCallback);

} // namespace velmora::WWWUtils
