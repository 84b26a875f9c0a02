#pragma once

/// How the platform knows this application.
namespace velmora::ApplicationInfo {

constexpr char kIdentifier[] = "in.dovo.velmoraplus";
constexpr char kProductName[] = "Velmora";

} // namespace velmora::ApplicationInfo
