/*
 * Sends a registered batch of web requests a few at a time and reports once when all have
 * finished. A single routine drives it: each frame it collects finished requests, runs their
 * handlers and fills the freed places from those still waiting. The state of each entry outlives
 * the routine, which is how a new call can take over requests already in flight.
 */
#include "app/backend/WebRequestHelper.h"

#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"

namespace velmora {

void WebRequestHelper::Get(const std::string& url, Handler onSuccess, Handler onFailure) {
    _downloadRequests.try_emplace(url, New<Entry>(WebRequest::Get(url), onSuccess, onFailure));
}

void WebRequestHelper::Post(const std::string& url, const WebForm& form, Handler onSuccess, Handler onFailure) {
    // Get and Post share one map keyed by address alone, so a Post to an address that already has
    // a Get is ignored.
    _downloadRequests.try_emplace(url, New<Entry>(WebRequest::Post(url, form), onSuccess, onFailure));
}

std::vector<std::string> WebRequestHelper::CurrentPaths() const {
    std::vector<std::string> paths;
    for (const auto& [url, entry] : _downloadRequests) {
        paths.push_back(url);
    }
    return paths;
}

void WebRequestHelper::SendRequests(Action<bool> onRequestsComplete) {
    // Stopping first leaves just one routine on the batch. Active entries keep their state, so the
    // new routine goes on polling them.
    StopRequests();
    if (_downloadRequests.empty()) {
        return onRequestsComplete.InvokeIfSet(true);
    }
    _sendRoutine = CoroutineHelper::StartCoroutine(SendRequestsInternal(std::move(onRequestsComplete)));
}

void WebRequestHelper::StopRequests() {
    if (const Ref<CoroutineHelper> running = std::exchange(_sendRoutine, nullptr)) {
        running->Stop();
    }
}

// Returns a copy, so callers can change states, and handlers can register requests, without
// disturbing the loop over it.
std::vector<Ptr<WebRequestHelper::Entry>> WebRequestHelper::InState(RequestState state) const {
    std::vector<Ptr<Entry>> entries;
    for (const auto& [url, entry] : _downloadRequests) {
        if (entry->State == state) {
            entries.push_back(entry);
        }
    }
    return entries;
}

Routine WebRequestHelper::SendRequestsInternal(Action<bool> onRequestsComplete) {
    StartWaitingRequests();
    while (!InState(RequestState::Active).empty()) {
        co_yield NextFrame();
        CollectFinishedRequests();
        StartWaitingRequests();
    }
    // The batch is emptied first, because the handler may register the next one.
    const bool allSuccess = InState(RequestState::Failed).empty();
    _downloadRequests.clear();
    // Cleared before the handler runs, so that a handler which calls SendRequests does not stop
    // the routine it is running in.
    _sendRoutine = nullptr;
    onRequestsComplete.InvokeIfSet(allSuccess);
}

void WebRequestHelper::StartWaitingRequests() {
    size_t inFlight = InState(RequestState::Active).size();
    for (const Ptr<Entry>& entry : InState(RequestState::Inactive)) {
        // With two in flight and four waiting, one is started and the next finds three and
        // returns.
        if (inFlight++ >= kSimultaneousRequests) {
            return;
        }
        entry->State = RequestState::Active;
        entry->Request->Send();
    }
}

void WebRequestHelper::CollectFinishedRequests() {
    for (const Ptr<Entry>& entry : InState(RequestState::Active)) {
        if (!entry->Request->IsDone()) {
            continue;
        }
        const Ptr<WebRequest> request = std::exchange(entry->Request, nullptr);
        const Handler& handler = request->Succeeded() ? entry->_onSuccess : entry->_onFailure;
        const bool handled = Guarded([&] { handler.InvokeIfSet(*request); }, "WebRequestHelper");
        // A failure inside the success handler also marks the entry as failed, and so makes the
        // batch report false.
        entry->State = handled && request->Succeeded() ? RequestState::Completed : RequestState::Failed;
    }
}

} // namespace velmora
