#include "services/telemetry/TelemetryMetadata.h"

#include "engine/core/Global.h"
#include "platform/Monitoring.h"

namespace velmora::TelemetryMetadata {
namespace {

struct LastSent {
    OrderedMap<std::string, std::string> Metadata;
    std::optional<std::string> _userId;
    std::optional<std::string> _userName;
    bool _isPayer = false;
};

Global<LastSent> sent;

} // namespace

void SetUserId(const std::string& userId) {
    if (std::exchange(sent->_userId, userId) != userId) {
        Monitoring::SetUserIdentifier(userId);
    }
}

void SetUserName(const std::string& userName) {
    if (std::exchange(sent->_userName, userName) != userName) {
        Monitoring::SetUserName(userName);
    }
}

void SetIsPayer(bool isPayer) {
    if (std::exchange(sent->_isPayer, isPayer) != isPayer) {
        Monitoring::SetUserIsPayer(isPayer);
    }
}

const OrderedMap<std::string, std::string>& AllMetadata() {
    return sent->Metadata;
}

void SetMetadata(const std::string& key, const std::string& value) {
    if (const auto old = sent->Metadata.find(key); old != sent->Metadata.end() && old->second == value) {
        return;
    }
    sent->Metadata[key] = value;
    Monitoring::AddSessionProperty(key, value);
}

void ClearMetadata(const std::string& key) {
    if (sent->Metadata.erase(key) > 0) {
        Monitoring::RemoveSessionProperty(key);
    }
}

} // namespace velmora::TelemetryMetadata
