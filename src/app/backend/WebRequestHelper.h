#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/net/WebRequest.h"

namespace velmora {

class CoroutineHelper;
class Routine;

/// A batch of requests, one for each address, of which at most three are in flight at once.
class WebRequestHelper : public Object {
public:
    using Handler = Action<const WebRequest&>;

    /// These only register the request, and do nothing for an address that is registered already.
    void Get(const std::string& url, Handler onSuccess, Handler onFailure);
    void Post(const std::string& url, const WebForm& form, Handler onSuccess, Handler onFailure);

    int NumRequests() const { return static_cast<int>(_downloadRequests.size()); }
    std::vector<std::string> CurrentPaths() const;
    bool ContainsRequest(const std::string& url) const { return _downloadRequests.contains(url); }

    /// Runs the batch, taking over what an earlier call has in flight; that call's handler is dropped. The handler is
    /// told whether every request succeeded.
    void SendRequests(Action<bool> onRequestsComplete);
    /// What is in flight goes on, unobserved.
    void StopRequests();

private:
    enum class RequestState { Inactive, Active, Completed, Failed };

    struct Entry {
        /// Null once finished.
        Ptr<WebRequest> Request;
        Handler _onSuccess;
        Handler _onFailure;
        RequestState State = RequestState::Inactive;
    };

    static constexpr size_t kSimultaneousRequests = 3;

    std::vector<Ptr<Entry>> InState(RequestState state) const;
    Routine SendRequestsInternal(Action<bool> onRequestsComplete);
    void StartWaitingRequests();
    void CollectFinishedRequests();

    OrderedMap<std::string, Ptr<Entry>> _downloadRequests;
    Ref<CoroutineHelper> _sendRoutine;
};

} // namespace velmora
