/*
 * Runs one web request as a routine: Get, Head and Post only build the request, and Request sends
 * it, polls it once a frame and invokes one of the two callbacks.
 */
#include "app/backend/WWWUtils.h"

#include "engine/core/Log.h"

namespace velmora::WWWUtils {

Routine Get(std::string url, Callback callback, Callback errorCallback) {
    return Request(WebRequest::Get(std::move(url)), std::move(callback), std::move(errorCallback));
}

Routine Head(std::string url, Callback callback, Callback errorCallback) {
    return Request(WebRequest::Head(std::move(url)), std::move(callback), std::move(errorCallback));
}

Routine Post(std::string url, const WebForm& form, Callback callback, Callback errorCallback) {
    return Request(WebRequest::Post(std::move(url), form), std::move(callback), std::move(errorCallback));
}

Routine Request(Ptr<WebRequest> request, Callback callback, Callback errorCallback) {
    request->Send();
    // Tested before the first yield, so a request that is already done is answered without waiting
    // a frame.
    while (!request->IsDone()) {
        co_yield NextFrame();
    }
    if (request->Succeeded()) {
        callback.InvokeIfSet(*request);
    } else {
        Log::Info("WWW error: {0}", request->FailureText());
        errorCallback.InvokeIfSet(*request);
    }
}

} // namespace velmora::WWWUtils
