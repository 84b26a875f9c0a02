#include "backend/ContentFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kVersionFolder = "v1";
constexpr std::string_view kMainFilePrefix = "data_velmora_r";
constexpr std::string_view kMainFileSuffix = "_gzip.bytes";

std::optional<int> VersionOfMainFile(std::string_view name) {
    if (!name.starts_with(kMainFilePrefix)) {
        return std::nullopt;
    }
    name.remove_prefix(kMainFilePrefix.size());
    if (!name.ends_with(kMainFileSuffix)) {
        return std::nullopt;
    }
    name.remove_suffix(kMainFileSuffix.size());
    return ParseInt(name);
}

bool IsPlainName(const std::string& name) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isAllowed);
}

/// Only plain names in a sub-folder are served, so a path can reach neither the configuration nor anything outside.
bool IsServedPath(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    return names.size() > 1 && std::ranges::all_of(names, IsPlainName);
}

} // namespace

std::filesystem::path ContentFiles::DefaultFolder() {
    return Files::ProgramFolder() / "content" / "remote";
}

int ContentFiles::LatestVersion() const {
    int latest = 0;
    for (const Files::Path& file : Files::List(_folder / kVersionFolder)) {
        latest = std::max(latest, VersionOfMainFile(file.filename().string()).value_or(0));
    }
    return latest;
}

std::string ContentFiles::MainFilePath(int version) {
    return Concat(kRootPath, kVersionFolder, "/", kMainFilePrefix, version, kMainFileSuffix);
}

std::string ContentFiles::UserConfigOverrides() const {
    return Files::ReadText(_folder / "userConfig.json").value_or("");
}

HttpReply ContentFiles::Serve(const HttpRequest& request) const {
    if (request.method != "GET" && request.method != "HEAD") {
        return {.status = HttpStatus::MethodNotAllowed};
    }
    const std::string path = request.path.substr(kRootPath.size());
    std::optional<std::string> file = IsServedPath(path) ? Files::ReadText(_folder / path) : std::nullopt;
    if (!file) {
        return {.status = HttpStatus::NotFound};
    }
    return {.contentType = "application/octet-stream", .body = std::move(*file)};
}

} // namespace velmora::backend
