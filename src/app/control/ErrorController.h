#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Log.h"

namespace velmora {

/// Keeps the latest lines that components have reported, for the debug log views, and shows a reported exception.
class ErrorController : public Singleton<ErrorController> {
    DESCRIBED(ErrorController, Component)

public:
    void LogCallback(const std::string& condition, const std::string& stackTrace, LogLevel type);

    /// The oldest first.
    std::vector<std::string> LogHistory;

private:
    void ShowException();
    Routine RemoveLoginScreen();

    bool _showingError = false;
};

} // namespace velmora
