#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

/// Stands in for the analytics and attribution services that are told of ad revenue. It writes to the `PlatformLog`.
namespace velmora::Analytics {

using Parameters = OrderedMap<std::string, std::string>;

void LogEvent(const std::string& name, const Parameters& parameters);
void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                  const std::string& currency, double revenue, const Parameters& parameters);

} // namespace velmora::Analytics
