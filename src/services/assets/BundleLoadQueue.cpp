/*
 * Keeps one request per bundle name and gathers in it the callbacks of the callers that asked for
 * that bundle. One number, requestTime, decides the order: Add stamps it with the clock,
 * Prioritize swaps it for a small rank, and TakeNext removes the smallest. A bundle that is queued
 * again keeps its place.
 */
#include "services/assets/BundleLoadQueue.h"

#include "core/extensions/ListExtensions.h"
#include "services/time/TimeUtils.h"

namespace velmora {

void BundleLoadQueue::Add(const std::string& bundleName, BundleCallbacks callbacks) {
    auto request = std::ranges::find(_requests, bundleName, &QueuedLoadRequest::bundleName);
    if (request == _requests.end()) {
        request = _requests.insert(request, {bundleName, TimeUtils::UnixTimeMilliseconds(), {}});
    }
    for (const BundleCallbacks& earlier : request->callers) {
        if (earlier.callingObject != callbacks.callingObject) {
            continue;
        }
        if (earlier.success == callbacks.success) {
            callbacks.success = nullptr;
        }
        if (earlier.failure == callbacks.failure) {
            callbacks.failure = nullptr;
        }
    }
    // Nothing is stored when both callbacks were already waiting.
    if (callbacks.success || callbacks.failure) {
        request->callers.push_back(std::move(callbacks));
    }
}

// With two names, count is 2: wanted requests that carry clock stamps get 0 and 1, while an
// unwanted one with rank 0 from an earlier call moves to 2.
void BundleLoadQueue::Prioritize(const std::vector<std::string>& bundleNames) {
    const int64_t count = std::ssize(bundleNames);
    int64_t nextRank = 0;
    for (QueuedLoadRequest& request : _requests) {
        const bool isWanted = ContainsItem(bundleNames, request.bundleName);
        if (isWanted && request.requestTime >= count) {
            request.requestTime = nextRank++;
        } else if (!isWanted && request.requestTime < count) {
            request.requestTime += count;
        }
    }
}

BundleLoadQueue::QueuedLoadRequest BundleLoadQueue::TakeNext() {
    const auto next = std::ranges::min_element(_requests, {}, &QueuedLoadRequest::requestTime);
    return PopAt(_requests, static_cast<int>(next - _requests.begin()));
}

} // namespace velmora
