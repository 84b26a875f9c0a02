#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "platform/Monitoring.h"

namespace velmora {

/// A named, timed stretch of work, reported to the monitoring service. Spans nest, and a live one can be found by its
/// name. Main thread only.
class TelemetrySpan : public Object {
public:
    using Attributes = Monitoring::Attributes;

    static constexpr char kAppStart[] = "AppStart";
    static constexpr char kFTUE[] = "FTUE";

    /// Null unless a span of that name is live.
    static Ptr<TelemetrySpan> GetSpan(const std::string& spanName);
    static Ptr<TelemetrySpan> StartSpan(const std::string& spanName, const Ptr<TelemetrySpan>& parentSpan = nullptr);
    /// The span is a root when no live span has the parent's name.
    static Ptr<TelemetrySpan> StartSpan(const std::string& spanName, const std::string& parentSpanName);

    /// These do nothing unless a span of that name is live.
    static void EndSpanSuccess(const std::string& spanName);
    static void EndSpanFailure(const std::string& spanName);
    static void AddSpanEvent(const std::string& spanName, const std::string& eventName,
                             const Attributes& attributes = {});

    /// For `StartSpan`.
    TelemetrySpan(std::string name, const Ptr<TelemetrySpan>& parentSpan);

    void EndSpanSuccess() { EndSpan(SpanErrorCode::None); }
    void EndSpanFailure() { EndSpan(SpanErrorCode::Failure); }
    /// Live children end first, with the same code.
    void EndSpan(SpanErrorCode errorCode);
    void AddEvent(const std::string& eventName, const Attributes& attributes = {});

    const std::string& Name() const { return _name; }
    Ptr<TelemetrySpan> ParentSpan() const { return _parentSpan; }
    const std::optional<std::string>& SpanId() const { return _spanId; }
    const std::vector<Ptr<TelemetrySpan>>& ChildSpans() const { return _childSpans; }

private:
    void OnQuitting();

    std::string _name;
    Ref<TelemetrySpan> _parentSpan;
    std::optional<std::string> _spanId;
    std::vector<Ptr<TelemetrySpan>> _childSpans;
    bool _isEnded = false;
};

} // namespace velmora
