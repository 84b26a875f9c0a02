#include "core/routines/CallbackAdapter.h"

#include "engine/core/Time.h"

namespace velmora {

namespace {

/// The text that the backend client gives a request that timed out, so that callers treat both alike.
constexpr std::string_view kTimeoutError = "-8003 timeout";

} // namespace

CallbackAdapter::CallbackAdapter(int64_t timeoutSeconds)
    : _timeoutSeconds(timeoutSeconds), _startTime(Clock::UnixSeconds()) {}

void CallbackAdapter::OnSuccess() {
    _success = true;
    _failure = false;
}

void CallbackAdapter::OnFailure() {
    _success = false;
    _failure = true;
}

void CallbackAdapter::OnFailure(std::string error) {
    _errorString = std::move(error);
    OnFailure();
}

void CallbackAdapter::Reset() {
    _success = false;
    _failure = false;
    _startTime = Clock::UnixSeconds();
}

bool CallbackAdapter::CheckTimeout() {
    if (Clock::UnixSeconds() < _startTime + _timeoutSeconds) {
        return false;
    }
    _errorString = kTimeoutError;
    _failure = true;
    return true;
}

bool CallbackAdapter::KeepWaiting() {
    return !_success && !_failure && !CheckTimeout();
}

} // namespace velmora
