/*
 * Turns events and ad revenue into `PlatformLog` records, keeping no state. The two go under
 * different sources, "analytics" and "attribution", so a reader of the log can tell them apart.
 */
#include "platform/Analytics.h"

#include "engine/core/Format.h"
#include "platform/PlatformLog.h"

namespace velmora::Analytics {

void LogEvent(const std::string& name, const Parameters& parameters) {
    PlatformLog::Write("analytics", name, parameters);
}

void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                  const std::string& currency, double revenue, const Parameters& parameters) {
    // Amount, currency and both networks become one sentence; the caller's parameters stay
    // separate pairs.
    PlatformLog::Write("attribution",
                       Format("{0} {1} from {2} through {3}", revenue, currency, monetizationNetwork, mediationNetwork),
                       parameters);
}

} // namespace velmora::Analytics
