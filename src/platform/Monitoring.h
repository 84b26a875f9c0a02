#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

namespace velmora {

class WebRequest;

NAMED_ENUM(SpanErrorCode, None, Failure, Unknown);
NAMED_ENUM(MonitoringSeverity, Info, Warning, Error);

/// Stands in for a performance and crash-monitoring service: everything goes to the `PlatformLog`, and nothing leaves
/// the machine. Times are Unix milliseconds.
namespace Monitoring {

using Attributes = OrderedMap<std::string, std::string>;

void Start();

void AddBreadcrumb(std::string_view text);
void LogMessage(MonitoringSeverity severity, std::string_view text);
void LogHandledException(std::string_view type, std::string_view message);

void AddSessionProperty(std::string_view key, std::string_view value);
void RemoveSessionProperty(std::string_view key);
void SetUserIdentifier(std::string_view id);
void SetUserName(std::string_view name);
void SetUserIsPayer(bool isPayer);

/// Gives the span's id, or nothing when it could not be started.
std::optional<std::string> StartSpan(std::string_view name, int64_t startTime,
                                     const std::optional<std::string>& parentId);
void AddSpanAttribute(std::string_view spanId, std::string_view key, std::string_view value);
void AddSpanEvent(std::string_view spanId, std::string_view name, int64_t time, const Attributes& attributes);
void StopSpan(std::string_view spanId, int64_t endTime, SpanErrorCode errorCode);

void StartView(std::string_view name);
void EndView(std::string_view name);

/// The service's network capture: sends the request as it is and, once the capture is let go, also when the routine
/// that holds it is stopped, records it: its address without the query, its outcome and status, how long it took and
/// the bytes it brought. Letting the capture go releases the request.
class CapturedRequest {
public:
    explicit CapturedRequest(Ptr<WebRequest> request);
    ~CapturedRequest();
    CapturedRequest(const CapturedRequest&) = delete;
    CapturedRequest& operator=(const CapturedRequest&) = delete;

    WebRequest& operator*() const;
    WebRequest* operator->() const;

private:
    Ptr<WebRequest> _request;
    int64_t _sentAt = 0;
};

} // namespace Monitoring

} // namespace velmora
