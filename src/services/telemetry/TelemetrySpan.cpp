#include "services/telemetry/TelemetrySpan.h"

#include "core/extensions/DictionaryExtensions.h"
#include "engine/app/Application.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "services/telemetry/TelemetryMetadata.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

Global<OrderedMap<std::string, Ptr<TelemetrySpan>>> Spans;

void WarnMonitoring(const std::string& message) {
    Monitoring::LogMessage(MonitoringSeverity::Warning, message);
}

} // namespace

Ptr<TelemetrySpan> TelemetrySpan::GetSpan(const std::string& spanName) {
    return GetValueOrDefault(*Spans, spanName);
}

Ptr<TelemetrySpan> TelemetrySpan::StartSpan(const std::string& spanName, const Ptr<TelemetrySpan>& parentSpan) {
    if (Ptr<TelemetrySpan> existing = GetSpan(spanName)) {
        Log::Error("TelemetrySpan: Span already exists: " + spanName);
        return existing;
    }
    return (*Spans)[spanName] = New<TelemetrySpan>(spanName, parentSpan);
}

Ptr<TelemetrySpan> TelemetrySpan::StartSpan(const std::string& spanName, const std::string& parentSpanName) {
    return StartSpan(spanName, GetSpan(parentSpanName));
}

void TelemetrySpan::EndSpanSuccess(const std::string& spanName) {
    if (const Ptr<TelemetrySpan> span = GetSpan(spanName)) {
        span->EndSpanSuccess();
    }
}

void TelemetrySpan::EndSpanFailure(const std::string& spanName) {
    if (const Ptr<TelemetrySpan> span = GetSpan(spanName)) {
        span->EndSpanFailure();
    }
}

void TelemetrySpan::AddSpanEvent(const std::string& spanName, const std::string& eventName,
                                 const Attributes& attributes) {
    if (const Ptr<TelemetrySpan> span = GetSpan(spanName)) {
        span->AddEvent(eventName, attributes);
    }
}

TelemetrySpan::TelemetrySpan(std::string name, const Ptr<TelemetrySpan>& parentSpan)
    : _name(std::move(name)), _parentSpan(parentSpan) {
    if (parentSpan) {
        parentSpan->_childSpans.push_back(this);
    }
    _spanId = Monitoring::StartSpan(_name, TimeUtils::UnixTimeMilliseconds(),
                                    parentSpan ? parentSpan->_spanId : std::nullopt);
    if (!_spanId) {
        WarnMonitoring("TelemetrySpan: Failed to start span: " + _name);
    }
    Application::OnQuitting() += Bind(this, &TelemetrySpan::OnQuitting);
}

void TelemetrySpan::EndSpan(SpanErrorCode errorCode) {
    if (_isEnded) {
        return Log::Error("TelemetrySpan.EndSpan: Span already ended: " + _name);
    }
    const Ptr<TelemetrySpan> pinned = this;
    if (!_childSpans.empty()) {
        Log::Warning("TelemetrySpan: Span has child spans, ending them first.");
    }
    while (!_childSpans.empty()) {
        _childSpans.back()->EndSpan(errorCode);
    }

    Spans->erase(_name);
    if (_parentSpan) {
        std::erase(_parentSpan->_childSpans, pinned);
    }
    if (_spanId) {
        for (const auto& [key, value] : TelemetryMetadata::AllMetadata()) {
            Monitoring::AddSpanAttribute(*_spanId, key, value);
        }
        Monitoring::StopSpan(*_spanId, TimeUtils::UnixTimeMilliseconds(), errorCode);
    } else {
        WarnMonitoring("TelemetrySpan: Ending span with null SpanId: " + _name);
    }
    _isEnded = true;
    Application::OnQuitting() -= Bind(this, &TelemetrySpan::OnQuitting);
}

void TelemetrySpan::AddEvent(const std::string& eventName, const Attributes& attributes) {
    if (_isEnded) {
        Log::Error("TelemetrySpan.AddEvent: Span already ended: " + _name);
    } else if (_spanId) {
        Monitoring::AddSpanEvent(*_spanId, eventName, TimeUtils::UnixTimeMilliseconds(), attributes);
    } else {
        WarnMonitoring("TelemetrySpan: Adding event to span with null SpanId: " + _name);
    }
}

void TelemetrySpan::OnQuitting() {
    // A parent that was told first has ended its children already.
    if (!_isEnded) {
        EndSpan(SpanErrorCode::Unknown);
    }
}

} // namespace velmora
