#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

/// Lets a routine wait for an operation that reports through callbacks. The time limit counts whole seconds of the
/// device clock, so it also runs while game time stands still.
///
///     auto adapter = New<CallbackAdapter>(10);
///     Fetch([adapter] { adapter->OnSuccess(); }, [adapter](std::string error) { adapter->OnFailure(error); });
///     co_yield adapter;
class CallbackAdapter : public WaitCondition {
public:
    explicit CallbackAdapter(int64_t timeoutSeconds);

    /// A later report replaces an earlier one, and a time-out too.
    void OnSuccess();
    void OnFailure();
    void OnFailure(std::string error);
    /// Begins a new wait. The last error text stays.
    void Reset();

    bool Success() const { return _success; }
    bool Failure() const { return _failure; }
    const std::string& ErrorString() const { return _errorString; }

    /// Fails the wait, and answers true, when its time is up.
    bool CheckTimeout();
    bool KeepWaiting() override;

private:
    int64_t _timeoutSeconds;
    int64_t _startTime;
    std::string _errorString;
    bool _success = false;
    bool _failure = false;
};

} // namespace velmora
