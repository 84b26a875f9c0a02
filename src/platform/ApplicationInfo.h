#pragma once

/// How the platform knows this application.
namespace velmora::ApplicationInfo {

constexpr char kIdentifier[] = "in.dovo.velmoraplus";
constexpr char kProductName[] = "Velmora";
/// Versions are compared as texts, so each number must stay a single digit. A scheduled event names the oldest version
/// that can run it, and the newest kind of event asks for 6.5.3, so this must be past it for the schedule to run.
constexpr char kVersion[] = "6.6.0";

} // namespace velmora::ApplicationInfo
