/*
 * Passes each line to the observer first, then to the handler. Both are copied out under a mutex
 * and called after its release, so a callback may log or swap handlers itself. A reset of the
 * Globals brings the printing handler back, while the observer stays.
 */
#include "engine/core/Log.h"

#include "engine/core/Global.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace velmora {

namespace {

void Print(LogLevel level, const std::string& text) {
    static const bool verbose = std::getenv("VELMORA_VERBOSE") != nullptr;
    if (verbose || level != LogLevel::Info) {
        std::fprintf(stderr, "[%s] %s\n", EnumName(level).c_str(), text.c_str());
    }
}

struct Output {
    Log::Handler handler = &Print;
};

Global<Output> output;
std::mutex mutex;
Log::Handler observer;

Log::Handler GetObserver() {
    std::lock_guard lock(mutex);
    return observer;
}

} // namespace

void Log::Write(LogLevel level, const std::string& text) {
    GetObserver().InvokeIfSet(level, text);
    GetHandler().InvokeIfSet(level, text);
}

void Log::Exception(const std::exception& error, std::string_view where) {
    Write(LogLevel::Exception, where.empty() ? error.what() : Concat(error.what(), " (in ", where, ")"));
}

Log::Handler Log::GetHandler() {
    // Reached before locking, so that creating the Global never happens with this mutex held.
    Output& current = *output;
    std::lock_guard lock(mutex);
    return current.handler;
}

void Log::SetHandler(Handler handler) {
    Output& current = *output;
    std::lock_guard lock(mutex);
    // The old handler leaves in the parameter and is destroyed after the unlock.
    std::swap(current.handler, handler);
}

void Log::SetObserver(Handler newObserver) {
    std::lock_guard lock(mutex);
    std::swap(observer, newObserver);
}

} // namespace velmora
