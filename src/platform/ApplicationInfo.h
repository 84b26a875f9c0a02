#pragma once

/// How the platform knows this application.
namespace velmora::ApplicationInfo {

constexpr char kIdentifier[] = "in.dovo.velmoraplus";
constexpr char kProductName[] = "Velmora";
/// Versions are compared as texts, so each number must stay a single digit.
constexpr char kVersion[] = "1.0.0";

} // namespace velmora::ApplicationInfo
