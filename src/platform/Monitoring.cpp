/*
 * Formats sessions, spans, views and web requests as log records, each under a source such as
 * "span" or "network". Spans are tied together by the text id that `StartSpan` returns and the
 * later span calls repeat. `CapturedRequest` instead follows its own lifetime: it sends on
 * construction and records on destruction. The span counter is the only state the functions share.
 */
#include "platform/Monitoring.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"

#include <atomic>

namespace velmora::Monitoring {
namespace {

// Atomic, so spans started on several threads still get different numbers.
Global<std::atomic<int>> spanCount;

} // namespace

void Start() {
    PlatformLog::Write("session", "start");
}

void AddBreadcrumb(std::string_view text) {
    PlatformLog::Write("breadcrumb", text);
}

// The severity's name becomes the record's source, so renaming an enum value changes the log.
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
    // With this fault set, callers meet the case of a span that did not start; no number is used
    // up and nothing is logged.
    if (PlatformFaults::IsSet(PlatformFault::StartSpan)) {
        return std::nullopt;
    }
    // One counter serves all names: "load" and then "save" give "load#1" and "save#2", so equal
    // names still get distinct ids.
    std::string id = Concat(name, "#", ++*spanCount);
    PlatformLog::Write("span", Format("{0} starts at {1} under {2}", id, startTime, parentId.value_or("nothing")));
    return id;
}

void AddSpanAttribute(std::string_view spanId, std::string_view key, std::string_view value) {
    // The id is only written out; no list of open spans is kept to check it against.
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

namespace {

/// A query may carry a token; the capture keeps the address up to it.
std::string_view WithoutQuery(std::string_view url) {
    // Cuts at "?" or "#", whichever comes first; with neither, the search gives `npos` and the
    // whole address stays.
    return url.substr(0, url.find_first_of("?#"));
}

std::string Outcome(const WebRequest& request) {
    switch (request.GetResult()) {
    case WebRequest::Result::InProgress: return "unfinished";
    case WebRequest::Result::Success: return Concat("status ", request.ResponseCode());
    case WebRequest::Result::ConnectionError:
    case WebRequest::Result::ProtocolError: return request.FailureText();
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "unknown";
}

} // namespace

// The time is taken before sending, so the measured span includes the sending itself. A null
// request is accepted, and is neither sent nor recorded.
CapturedRequest::CapturedRequest(Ptr<WebRequest> request) : _request(std::move(request)) {
    _sentAt = Clock::UnixMilliseconds();
    if (_request) {
        _request->Send();
    }
}

// Requires a request: a capture built from null must not be dereferenced.
WebRequest& CapturedRequest::operator*() const {
    return *_request;
}

WebRequest* CapturedRequest::operator->() const {
    // The pointer is borrowed and ends with the capture.
    return &*_request;
}

CapturedRequest::~CapturedRequest() {
    if (!_request) {
        return;
    }
    // "ms" runs until the capture is let go, which can be later than the answer's arrival.
    PlatformLog::Write("network", Concat(WithoutQuery(_request->GetUrl())),
                       {{"outcome", Outcome(*_request)},
                        {"ms", Concat(Clock::UnixMilliseconds() - _sentAt)},
                        {"bytes", Concat(_request->DownloadedBytes())}});
    // Aborting comes after the record, so a request dropped midway is logged as "unfinished" and
    // not by whatever result the abort leaves.
    if (!_request->IsDone()) {
        _request->Abort();
    }
}

} // namespace velmora::Monitoring
