#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Format.h"

#include <exception>

namespace velmora {

NAMED_ENUM(LogLevel, Info, Warning, Error, Exception);

/// The engine's log. Any thread may write to it. With arguments, the text is a pattern for Format.
namespace Log {

using Handler = Action<LogLevel, const std::string&>;

void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(LogLevel::Info, sizeof...(args) ? Format(text, args...) : std::string(text));
}

template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, sizeof...(args) ? Format(text, args...) : std::string(text));
}

template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, sizeof...(args) ? Format(text, args...) : std::string(text));
}

/// `where` names the callback that threw, when it is known.
void Exception(const std::exception& error, std::string_view where = {});

/// The handler that receives every line. The first one prints warnings and worse to standard error, and all lines
/// when the environment has VELMORA_VERBOSE.
Handler GetHandler();
void SetHandler(Handler handler);

/// Sees every line whatever the handler is, and outlives a shutdown. For test equipment.
void SetObserver(Handler observer);

} // namespace Log

/// Runs a callback; an exception is logged and goes no further. Answers whether the callback finished.
template <class F>
bool Guarded(F&& callback, std::string_view where = {}) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, where);
        return false;
    }
}

} // namespace velmora
