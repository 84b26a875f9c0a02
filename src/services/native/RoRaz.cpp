#include "services/native/RoRaz.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "platform/ByteProtector.h"
#include "platform/Monitoring.h"
#include "platform/PlatformFaults.h"

#include <atomic>

namespace velmora::RoRaz {
namespace {

struct Library {
    const ByteProtector protector;
    std::atomic<bool> initialized = false;
};

Global<Library> library;

void LogWithBreadcrumb(const std::string& message) {
    Monitoring::AddBreadcrumb(message);
    Log::Info(message);
}

} // namespace

bool Initialized() {
    return library->initialized;
}

void Initialize() {
    library->initialized = true;
}

void Shutdown() {
    library->initialized = false;
}

Bytes Process(ByteView input, std::string_view params1, std::string_view params2, std::string_view params3,
              std::string_view params4, std::string_view params5) {
    if (input.empty() || params1.empty() || params2.empty() || params3.empty() || params4.empty() || params5.empty()) {
        LogWithBreadcrumb(Format("Could not encrapt data due to missing input - {0}, {1}, {2}, {3}, {4}, {5}",
                                 !input.empty(), !params1.empty(), !params2.empty(), !params3.empty(), !params4.empty(),
                                 !params5.empty()));
        return {};
    }
    // The protector is always ready, so there is nothing to set up and take down again for this one call.
    if (!Initialized()) {
        LogWithBreadcrumb("RoRaz is not initialized. Temporarily initializing for process call.");
    }
    if (PlatformFaults::IsSet(PlatformFault::Protect)) {
        return {};
    }
    return library->protector.Protect(input,
                                      Format("{0}|{1}|{2}|{3}|{4}", params1, params2, params3, params4, params5));
}

Bytes Unprocess(ByteView input) {
    if (input.empty()) {
        Log::Error("Data is null or empty.");
        return {};
    }
    if (PlatformFaults::IsSet(PlatformFault::Unprotect)) {
        return {};
    }
    return library->protector.Unprotect(input);
}

} // namespace velmora::RoRaz
