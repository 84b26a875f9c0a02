#pragma once

#include "engine/core/OrderedMap.h"

#include <filesystem>
#include <string_view>

/// The file in which the stand-ins record what a phone would have shown, played or sent: "platform.log" in the data
/// folder. When it is full it becomes "platform.log.old", so the two never grow beyond twice the limit. Any thread.
namespace velmora::PlatformLog {

constexpr size_t kSizeLimit = 1 << 20;

/// Adds one line. Line breaks in the text are escaped, and a very long text is cut.
void Write(std::string_view source, std::string_view text);
/// The same, followed by named values.
void Write(std::string_view source, std::string text, const OrderedMap<std::string, std::string>& values);

std::filesystem::path FilePath();

} // namespace velmora::PlatformLog
