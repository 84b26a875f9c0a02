#include "services/cache/ProtobufCache.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "services/native/RoRaz.h"
#include "services/telemetry/Breadcrumbs.h"

#include <fmt/chrono.h>

namespace velmora {
namespace {

constexpr uint32_t kCacheSaltLimit = 1000;
/// Far more than any of these files holds, a player's save included: a larger one is none of ours, and reading it would
/// only fill the memory.
constexpr size_t kMaxFileSize = 64 << 20;

Bytes ReadWhole(const std::string& path) {
    std::optional<Bytes> bytes = Files::Read(path, kMaxFileSize);
    if (!bytes) {
        throw std::runtime_error("The file cannot be read");
    }
    return std::move(*bytes);
}

/// A folder in the file's place, or a file far too large to be one of ours, is damaged from the start: no retry can
/// read it.
bool IsPlausibleFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status) &&
           std::filesystem::file_size(path, error) <= kMaxFileSize;
}

/// Answers where the file went; empty when it stays.
std::string SetAside(const std::string& path) {
    std::error_code error;
    const std::optional<Files::Path> aside = Files::SetAside(path, ".unreadable", error);
    if (!aside) {
        Log::Warning("The unreadable file {0} could not be set aside: {1}", path, error.message());
        return {};
    }
    Log::Warning("An unreadable file was set aside as {0}", aside->string());
    return aside->string();
}

/// A process that was killed during a write leaves its temporary file behind.
void RemoveUnfinishedWrites(const Files::Path& path) {
    const std::string prefix = path.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix) && entry.path().extension() == ".tmp") {
            Files::Remove(entry.path());
        }
    }
}

template <class Write>
std::error_code ReportingFailure(const std::string& path, Write write) {
    std::error_code error;
    try {
        error = write();
    } catch (const std::exception& exception) {
        Log::Warning("Unable to save file.\n{0}, Path={1}", exception.what(), path);
        return std::make_error_code(std::errc::io_error);
    }
    if (error) {
        Log::Warning("Unable to save file.\n{0}, Path={1}", error.message(), path);
    }
    return error;
}

} // namespace

ProtobufCacheFile::ProtobufCacheFile(std::string path, bool protectData, WriteCounter& uniqueid)
    : cachePath(protectData ? path + "_v2" : path),
      _legacyCachePath(std::move(path)),
      _protectData(protectData),
      _uniqueid(&uniqueid) {}

bool ProtobufCacheFile::Write(const ProtobufMessage& message) const {
    return !ReportingFailure(cachePath, [&] { return WriteToFile(message.Serialize()); });
}

std::error_code ProtobufCacheFile::TryWriteToCacheWithBytes(ByteView serializedData) const {
    return ReportingFailure(cachePath, [&] { return WriteToFile(serializedData); });
}

bool ProtobufCacheFile::CacheExists() const {
    return Files::Exists(cachePath) || Files::Exists(_legacyCachePath);
}

void ProtobufCacheFile::DeleteCache() const {
    if (!CacheExists()) {
        return Log::Info("Error deleting cache");
    }
    Files::Remove(_legacyCachePath);
    Files::Remove(cachePath);
}

std::error_code ProtobufCacheFile::WriteToFile(ByteView data) const {
    const Bytes protectedData = _protectData ? Protect(data) : Bytes();
    if (_protectData && protectedData.empty()) {
        Log::Warning("No data to write to {0} - {1}", cachePath, data.size());
        Breadcrumbs::AddMetadata("Bad data", "encraption", data.size());
        return std::make_error_code(std::errc::io_error);
    }
    return Files::TryWrite(cachePath, _protectData ? ByteView(protectedData) : data);
}

Bytes ProtobufCacheFile::Protect(ByteView data) const {
    return RoRaz::Process(data, fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(Clock::UnixSeconds())), "ProtobufCache",
                          Concat((**_uniqueid)++), Concat(SecureRandom::NextBelow(kCacheSaltLimit)),
                          Settings::Text("cacheMarker", "velmora-cache-v2"));
}

Ptr<ProtobufMessage> ProtobufCacheFile::Read(Parser parse) const {
    _setAsidePath.clear();
    RemoveUnfinishedWrites(cachePath);
    if (!CacheExists()) {
        return nullptr;
    }
    const bool isProtected = _protectData && Files::Exists(cachePath);
    const std::string& path = isProtected ? cachePath : _legacyCachePath;
    if (!IsPlausibleFile(path)) {
        Log::Warning("{0} is a folder, or far larger than such a file, and cannot be read", path);
        _setAsidePath = SetAside(path);
        return nullptr;
    }
    return isProtected ? ReadProtected(parse) : ReadPlain(parse);
}

Ptr<ProtobufMessage> ProtobufCacheFile::ReadPlain(Parser parse) const {
    try {
        return parse(ReadWhole(_legacyCachePath));
    } catch (const std::exception& error) {
        Log::Warning("Error Deserializing Cache Contents with message: {0}. Clearing the cache.\n{1}", error.what(),
                     _legacyCachePath);
        _setAsidePath = SetAside(_legacyCachePath);
        return nullptr;
    }
}

Ptr<ProtobufMessage> ProtobufCacheFile::ReadProtected(Parser parse) const {
    std::optional<std::runtime_error> lastError;
    for (int attempt = 0; attempt < kNumRetries; ++attempt) {
        try {
            if (Ptr<ProtobufMessage> message = TryReadProtected(parse, attempt)) {
                return message;
            }
        } catch (const std::exception& error) {
            Log::Error("Error reading from ProtobufCache. {0}  - Retry {1}", error.what(), attempt);
            lastError.emplace(error.what());
        }
    }
    Log::Warning("Could not load data from ProtobufCache");
    if (lastError) {
        Log::Exception(*lastError, "ProtobufCache");
    }
    _setAsidePath = SetAside(cachePath);
    return nullptr;
}

Ptr<ProtobufMessage> ProtobufCacheFile::TryReadProtected(Parser parse, int attempt) const {
    const Bytes stored = ReadWhole(cachePath);
    if (stored.empty()) {
        Log::Info("Null data read from cache on try {0}", attempt);
        return nullptr;
    }
    const Bytes plain = RoRaz::Unprocess(stored);
    if (plain.empty()) {
        // The file holds the session token, so only its size is logged.
        Log::Info("Could not decrapt from cache on try {0}. Encoded: {1} bytes", attempt, stored.size());
        return nullptr;
    }
    return parse(plain);
}

} // namespace velmora
