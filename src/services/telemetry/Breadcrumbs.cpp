#include "services/telemetry/Breadcrumbs.h"

#include "core/threading/GameThreadRunner.h"
#include "engine/core/Global.h"
#include "engine/text/Unicode.h"
#include "messages/base/Json.h"
#include "platform/Monitoring.h"
#include "services/telemetry/TelemetryMetadata.h"

#include <deque>
#include <mutex>

namespace velmora::Breadcrumbs {
namespace {

constexpr int kMaxStoredLength = 64;

struct History {
    std::mutex mutex;
    std::deque<std::string> RecentBreadcrumbs;
};

Global<History> history;

std::string Shortened(const std::string& message) {
    if (Unicode::Utf16Length(message) <= kMaxStoredLength) {
        return message;
    }
    return Concat(Unicode::Utf16Prefix(message, kMaxStoredLength - 1), "…");
}

void Remember(std::string text) {
    const std::lock_guard lock(history->mutex);
    history->RecentBreadcrumbs.push_back(std::move(text));
    if (history->RecentBreadcrumbs.size() > kMaxBreadcrumbs) {
        history->RecentBreadcrumbs.pop_front();
    }
}

std::string PropertyName(std::string_view category, std::string_view key) {
    return category == "user" ? std::string(key) : Concat(category, ".", key);
}

} // namespace

// Every log line comes here, also during start-up and shutdown, so it must not need the scene's main-thread queue.
void Add(std::string message, BreadcrumbType) {
    Remember(Shortened(message));
    Monitoring::AddBreadcrumb(message);
}

void LogDetail(const std::string& category, const OrderedMap<std::string, std::string>& details, bool debugLog) {
    if (debugLog) {
        Monitoring::AddBreadcrumb(Concat(category, ": ", Json::ToJson(details)));
    }
}

void AddMetadata(std::string_view category, std::string_view key, const FormatArg& value) {
    GameThreadRunner::RunOnGameThread(
        [name = PropertyName(category, key), text = value.ToString()] { TelemetryMetadata::SetMetadata(name, text); });
}

void AddMetadata(std::string_view category, std::string_view key, std::nullptr_t) {
    AddMetadata(category, key, "null");
}

void RemoveMetadata(std::string_view category, std::string_view key) {
    GameThreadRunner::RunOnGameThread([name = PropertyName(category, key)] { TelemetryMetadata::ClearMetadata(name); });
}

void Notify(const std::exception& exception) {
    Monitoring::LogHandledException(TypeName(typeid(exception)), exception.what());
}

void ReportError(std::string message) {
    Monitoring::LogMessage(MonitoringSeverity::Error, message);
}

void ReportWarning(std::string message) {
    Monitoring::LogMessage(MonitoringSeverity::Warning, message);
}

void ReportInfo(std::string message) {
    Monitoring::LogMessage(MonitoringSeverity::Info, message);
}

std::vector<std::string> BreadcrumbMessages() {
    const std::lock_guard lock(history->mutex);
    return {history->RecentBreadcrumbs.begin(), history->RecentBreadcrumbs.end()};
}

} // namespace velmora::Breadcrumbs
