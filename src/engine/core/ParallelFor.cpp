/*
 * Threads and the caller draw indices from one atomic counter, so a slow call holds up only its
 * own thread.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // The core count may be reported as 0, hence the minimum of one.
    const size_t workers = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                failure = failure ? failure : std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads;
    for (size_t i = 1; i < workers; ++i) {
        threads.emplace_back(drain);
    }
    drain();
    // Destroying the jthreads joins them, so `failure` can then be read without the lock.
    threads.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace velmora
