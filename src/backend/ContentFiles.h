#pragma once

#include "backend/server/HttpServer.h"

#include <filesystem>

namespace velmora::backend {

/// The folder of downloadable content. Putting "v1/data_velmora_r7_gzip.bytes" there publishes content version 7;
/// the files of its rooms, "v1/data_velmora_r7_rb462_gzip.bytes" and so on, should be in place first.
class ContentFiles {
public:
    static constexpr std::string_view kRootPath = "/content/3001/";

    /// "content/remote" beside the program.
    static std::filesystem::path DefaultFolder();

    explicit ContentFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The highest version present, or 0.
    int LatestVersion() const;
    /// The path, on this server, of a version's main file.
    static std::string MainFilePath(int version);

    /// The text of "userConfig.json", whose members replace those of the default user configuration.
    std::string UserConfigOverrides() const;

    // TODO(events): publish, each day, a version whose schedule the content's schedule writer has made afresh, so
    // that a player who starts on any date finds a month of events ahead; today the schedule is the one of the day on
    // which the content was built.
    HttpReply Serve(const HttpRequest& request) const;

private:
    std::filesystem::path _folder;
};

} // namespace velmora::backend
