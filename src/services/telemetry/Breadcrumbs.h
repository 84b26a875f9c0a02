#pragma once

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"

#include <exception>

/// Tells the monitoring service what the game is doing. Any thread may call.
namespace velmora::Breadcrumbs {

enum class BreadcrumbType { Log, Error, Manual };

constexpr int kMaxBreadcrumbs = 10;

void Add(std::string message, BreadcrumbType type = BreadcrumbType::Manual);
/// Sends the details, as JSON, only when `debugLog` is set. They do not enter the recent breadcrumbs.
void LogDetail(const std::string& category, const OrderedMap<std::string, std::string>& details, bool debugLog);

/// Sets the session property "category.key", or just "key" in the category "user".
void AddMetadata(std::string_view category, std::string_view key, const FormatArg& value);
void AddMetadata(std::string_view category, std::string_view key, std::nullptr_t);
void RemoveMetadata(std::string_view category, std::string_view key);

/// Reports an exception that was handled.
void Notify(const std::exception& exception);
void ReportError(std::string message);
void ReportWarning(std::string message);
void ReportInfo(std::string message);

/// The latest breadcrumbs, shortened, oldest first.
std::vector<std::string> BreadcrumbMessages();

} // namespace velmora::Breadcrumbs
