/*
 * Appends time-stamped lines to one log file, which is opened on the first write and then kept
 * open. Both forms of Write end in LogFile::Append, which holds the lock while it opens, rotates,
 * writes and counts. The running byte count decides when the file is moved aside, so its size is
 * read from disk only on opening.
 */
#include "platform/PlatformLog.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/text/Unicode.h"

#include <fmt/chrono.h>

#include <fstream>
#include <mutex>

namespace velmora::PlatformLog {
namespace {

constexpr int kMaxTextLength = 4000;

class LogFile {
public:
    const std::filesystem::path path = Application::DataPath() / "platform.log";

    void Append(const std::string& line) {
        const std::lock_guard lock(_mutex);
        if (!_stream.is_open()) {
            Open();
        }
        // Checked before writing, so a line is never split between two files: with 1,048,500 bytes
        // used, a line of 100 would pass 1,048,576 and starts the new file.
        if (_size + line.size() > kSizeLimit) {
            Rotate();
        }
        // Flushed at once: the last lines before a crash are the ones that matter.
        _stream << line << std::flush;
        // A stream left in an error state would ignore the lines that follow.
        _stream.clear();
        _size += line.size();
    }

private:
    void Open() {
        std::error_code error;
        _size = std::filesystem::file_size(path, error);
        if (error) {
            _size = 0;
        }
        Files::CreateIfMissing(path);
        _stream.open(path, std::ios::app);
    }

    void Rotate() {
        std::error_code error;
        // Closed first, since some systems refuse to rename an open file.
        _stream.close();
        std::filesystem::rename(path, path.string() + ".old", error);
        Files::CreateIfMissing(path);
        _stream.open(path, std::ios::trunc);
        _size = 0;
    }

    std::mutex _mutex;
    std::ofstream _stream;
    size_t _size = 0;
};

Global<LogFile> logFile;

} // namespace

void Write(std::string_view source, std::string_view text) {
    // The cut comes before the escaping, so a line break counts once toward the limit though it is
    // written as two characters.
    logFile->Append(fmt::format("{:%Y-%m-%d %H:%M:%S} [{}] {}\n", fmt::gmtime(Clock::UnixSeconds()), source,
                                ReplaceAll(Unicode::Utf16Prefix(text, kMaxTextLength), "\n", "\\n")));
}

void Write(std::string_view source, std::string text, const OrderedMap<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        text += fmt::format(", {} = {}", name, value);
    }
    Write(source, text);
}

std::filesystem::path FilePath() {
    return logFile->path;
}

} // namespace velmora::PlatformLog
