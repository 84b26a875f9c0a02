#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

/// The player's identity and the session's properties, each sent to the monitoring service only when it changes.
/// Main thread only.
namespace velmora::TelemetryMetadata {

void SetUserId(const std::string& userId);
void SetUserName(const std::string& userName);
void SetIsPayer(bool isPayer);

const OrderedMap<std::string, std::string>& AllMetadata();
void SetMetadata(const std::string& key, const std::string& value);
void ClearMetadata(const std::string& key);

} // namespace velmora::TelemetryMetadata
