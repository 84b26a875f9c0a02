#include "platform/Monitoring.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"

#include <atomic>

namespace velmora::Monitoring {
namespace {

Global<std::atomic<int>> spanCount;

} // namespace

void Start() {
    PlatformLog::Write("session", "start");
}

void AddBreadcrumb(std::string_view text) {
    PlatformLog::Write("breadcrumb", text);
}

void LogMessage(MonitoringSeverity severity, std::string_view text) {
    PlatformLog::Write(EnumName(severity), text);
}

void LogHandledException(std::string_view type, std::string_view message) {
    PlatformLog::Write("exception", Concat(type, ": ", message));
}

void AddSessionProperty(std::string_view key, std::string_view value) {
    PlatformLog::Write("session", Concat(key, " = ", value));
}

void RemoveSessionProperty(std::string_view key) {
    PlatformLog::Write("session", Concat(key, " removed"));
}

void SetUserIdentifier(std::string_view id) {
    PlatformLog::Write("user", Concat("id = ", id));
}

void SetUserName(std::string_view name) {
    PlatformLog::Write("user", Concat("name = ", name));
}

void SetUserIsPayer(bool isPayer) {
    PlatformLog::Write("user", Concat("payer = ", isPayer));
}

std::optional<std::string> StartSpan(std::string_view name, int64_t startTime,
                                     const std::optional<std::string>& parentId) {
    if (PlatformFaults::IsSet(PlatformFault::StartSpan)) {
        return std::nullopt;
    }
    std::string id = Concat(name, "#", ++*spanCount);
    PlatformLog::Write("span", Format("{0} starts at {1} under {2}", id, startTime, parentId.value_or("nothing")));
    return id;
}

void AddSpanAttribute(std::string_view spanId, std::string_view key, std::string_view value) {
    PlatformLog::Write("span", Format("{0} has {1} = {2}", spanId, key, value));
}

void AddSpanEvent(std::string_view spanId, std::string_view name, int64_t time, const Attributes& attributes) {
    PlatformLog::Write("span", Format("{0} sees {1} at {2}", spanId, name, time), attributes);
}

void StopSpan(std::string_view spanId, int64_t endTime, SpanErrorCode errorCode) {
    PlatformLog::Write("span", Format("{0} ends ({1}) at {2}", spanId, errorCode, endTime));
}

void StartView(std::string_view name) {
    PlatformLog::Write("view", Concat(name, " starts"));
}

void EndView(std::string_view name) {
    PlatformLog::Write("view", Concat(name, " ends"));
}

} // namespace velmora::Monitoring
