#pragma once

#include "engine/core/Log.h"

namespace velmora {

/// A log handler that turns every line into a breadcrumb. Only exceptions reach the handler that it replaced,
/// unless the environment has VELMORA_VERBOSE.
class BreadcrumbOnlyLogHandler {
public:
    /// Puts one in front of the engine's current handler, unless one is there already.
    static void Install();

    explicit BreadcrumbOnlyLogHandler(Log::Handler oldLogHandler) : _oldLogHandler(std::move(oldLogHandler)) {}

    void operator()(LogLevel level, const std::string& text) const;

private:
    Log::Handler _oldLogHandler;
};

} // namespace velmora
