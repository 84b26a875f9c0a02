#pragma once

#include "backend/server/HttpServer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>

namespace velmora::backend {

/// The folder of downloadable content. Putting "v1/data_velmora_r7_gzip.bytes" there publishes content version 7;
/// the files of its rooms, "v1/data_velmora_r7_rb462_gzip.bytes" and so on, should be in place first.
class ContentFiles {
public:
    static constexpr std::string_view kRootPath = "/content/3001/";

    /// "content/remote" beside the program.
    static std::filesystem::path DefaultFolder();

    /// Writes the file of the event schedule as it stands on a day, in the form of the other content files.
    using ScheduleWriter = std::function<std::string(std::chrono::sys_days)>;

    explicit ContentFiles(std::filesystem::path folder, ScheduleWriter scheduleWriter = {})
        : _folder(std::move(folder)), _scheduleWriter(std::move(scheduleWriter)) {}

    /// The highest version present, or 0.
    int LatestVersion() const;
    /// The path, on this server, of a version's main file.
    static std::string MainFilePath(int version);

    /// The text of "userConfig.json", whose members replace those of the default user configuration.
    std::string UserConfigOverrides() const;

    /// The path, on this server, of the schedule of the day of `now`, which the players load after the main file so
    /// that its events replace those of the content's build day. None without a writer.
    std::optional<std::string> SchedulePath(int64_t now) const;

    HttpReply Serve(const HttpRequest& request) const;

private:
    std::optional<std::string> Schedule(std::string_view name) const;

    std::filesystem::path _folder;
    ScheduleWriter _scheduleWriter;
    /// The last day written, since every player of a day asks for the same file.
    mutable std::mutex _scheduleMutex;
    mutable std::optional<std::pair<std::chrono::sys_days, std::string>> _lastSchedule;
};

} // namespace velmora::backend
