#include "services/telemetry/BreadcrumbOnlyLogHandler.h"

#include "engine/core/Global.h"
#include "services/telemetry/Breadcrumbs.h"

#include <cstdlib>

namespace velmora {
namespace {

Global<Log::Handler> installedHandler;

} // namespace

void BreadcrumbOnlyLogHandler::Install() {
    const Log::Handler current = Log::GetHandler();
    if (current == *installedHandler) {
        return;
    }
    *installedHandler = BreadcrumbOnlyLogHandler(current);
    Log::SetHandler(*installedHandler);
}

void BreadcrumbOnlyLogHandler::operator()(LogLevel level, const std::string& text) const {
    static const bool isVerboseRun = std::getenv("VELMORA_VERBOSE") != nullptr;
    if (level == LogLevel::Exception) {
        Breadcrumbs::ReportError(text);
    } else {
        Breadcrumbs::Add(text, Breadcrumbs::BreadcrumbType::Log);
    }
    if (level == LogLevel::Exception || isVerboseRun) {
        _oldLogHandler.InvokeIfSet(level, text);
    }
}

} // namespace velmora
