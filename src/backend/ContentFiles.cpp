/*
 * Serves published files from the content folder, and daily schedules that a writer makes on
 * request. File names carry the meaning: a version number for the main file, a date for a
 * schedule, and the helpers here build and parse both. `Serve` checks the path, tries a schedule
 * when the path is in the version folder, and otherwise reads from disk. The last schedule written
 * is kept under a mutex.
 */
#include "backend/ContentFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kVersionFolder = "v1";
constexpr std::string_view kMainFilePrefix = "data_velmora_r";
constexpr std::string_view kMainFileSuffix = "_gzip.bytes";
constexpr std::string_view kScheduleFilePrefix = "schedule_velmora_d";
/// A schedule is written for a day near the server's own, never for any date that a request names.
constexpr std::chrono::days kScheduleDaysServed{2};

std::chrono::sys_days DayOf(int64_t unixSeconds) {
    // Days are counted in UTC: second 86399 is still in day 0, and 86400 begins day 1.
    return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)));
}

std::string ScheduleFileName(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    // The zero padding keeps the date at eight digits, which `DayOfScheduleFile` insists on: 3
    // March 2025 becomes 20250303.
    return Format("{0}{1:D4}{2:D2}{3:D2}{4}", kScheduleFilePrefix, int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), kMainFileSuffix);
}

std::optional<std::chrono::sys_days> DayOfScheduleFile(std::string_view name) {
    if (!name.starts_with(kScheduleFilePrefix) || !name.ends_with(kMainFileSuffix)) {
        return std::nullopt;
    }
    name.remove_prefix(kScheduleFilePrefix.size());
    name.remove_suffix(kMainFileSuffix.size());
    const std::optional<int> digits = name.size() == 8 ? ParseInt(name) : std::nullopt;
    if (!digits) {
        return std::nullopt;
    }
    // 20250314 splits into 20250314 / 10000 = 2025, 202503 % 100 = 3 and 20250314 % 100 = 14.
    // Digits that name no real day, such as 20250230, fail `ok()` below.
    const std::chrono::year_month_day date{std::chrono::year(*digits / 10000),
                                           std::chrono::month(unsigned(*digits / 100 % 100)),
                                           std::chrono::day(unsigned(*digits % 100))};
    return date.ok() ? std::optional(std::chrono::sys_days(date)) : std::nullopt;
}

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
    // The parameter is an `unsigned char` because `std::isalnum` is undefined for negative values,
    // which a plain `char` may hold.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    // Refusing a leading dot rules out "." and ".." as well as hidden files.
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
        // Versions are compared as numbers, so 10 beats 9, which an order by name would not give.
        // Other files count as 0, also the answer when there is no main file.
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

std::optional<std::string> ContentFiles::SchedulePath(int64_t now) const {
    // Without a writer there is no daily path to name.
    if (!_scheduleWriter) {
        return std::nullopt;
    }
    return Concat(kRootPath, kVersionFolder, "/", ScheduleFileName(DayOf(now)));
}

std::optional<std::string> ContentFiles::Schedule(std::string_view name) const {
    const std::optional<std::chrono::sys_days> day = _scheduleWriter ? DayOfScheduleFile(name) : std::nullopt;
    const std::chrono::sys_days today = DayOf(Clock::UnixSeconds());
    // On 10 March the days from 8 to 12 March are served, so a path handed out just before
    // midnight still works after it.
    if (!day || *day < today - kScheduleDaysServed || *day > today + kScheduleDaysServed) {
        return std::nullopt;
    }
    // The writer runs under the lock, so requests that arrive together for one day cause one
    // write. Only one day is kept; asking for another replaces it.
    std::lock_guard lock(_scheduleMutex);
    if (!_lastSchedule || _lastSchedule->first != *day) {
        _lastSchedule.emplace(*day, _scheduleWriter(*day));
    }
    return _lastSchedule->second;
}

HttpReply ContentFiles::Serve(const HttpRequest& request) const {
    if (request.method != "GET" && request.method != "HEAD") {
        return {.status = HttpStatus::MethodNotAllowed};
    }
    // The caller must have checked that the path starts with `kRootPath`; `substr` throws when the
    // path is shorter.
    const std::string path = request.path.substr(kRootPath.size());
    std::optional<std::string> file;
    if (IsServedPath(path)) {
        const std::string_view folder = kVersionFolder;
        // The slash is tested so that a folder such as "v10" is not taken for "v1".
        const bool inVersions = path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/';
        file = inVersions ? Schedule(std::string_view(path).substr(folder.size() + 1)) : std::nullopt;
        // Names that are no schedule, days out of range and a server without a writer all fall
        // back to the file on disk.
        if (!file) {
            file = Files::ReadText(_folder / path);
        }
    }
    if (!file) {
        return {.status = HttpStatus::NotFound};
    }
    return {.contentType = "application/octet-stream", .body = std::move(*file)};
}

} // namespace velmora::backend
