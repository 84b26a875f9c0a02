/*
 * Stores each key's JSON as a text file in one folder and mirrors the files in a cache keyed by
 * path. Read serves a cached entry for as long as the file's write time matches; Write goes to
 * disk first and replaces the entry only on success. Replacing an entry also drops the values
 * parsed from the old text. The manager at the end shares stores between callers, and so their
 * caches.
 */
#include "core/authoring/TeamDataStore.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace velmora {

namespace {

// A write that keeps failing holds the calling thread for about 250 ms: five tries with a pause of
// 50 ms after each.
constexpr int kWriteAttempts = 5;
constexpr std::chrono::milliseconds kRetryPause{50};
constexpr int kIndent = 4;
constexpr std::string_view kDefaultRoot = "Assets/Data";

Global<std::map<std::string, Ptr<TeamDataStore>>> rootToDataStore;

std::string NormalizePath(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

// Keeps a key to a single file name directly in the root: "rooms/kitchen" becomes "rooms_kitchen",
// and GetKeys returns that second form.
std::string Sanitize(std::string name) {
    std::ranges::replace_if(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return name;
}

bool HasDataExtension(std::string_view fileName) {
    return ToLower(fileName).ends_with(TeamDataStore::FileExtension);
}

std::string WithExt(const std::string& fileName) {
    return HasDataExtension(fileName) ? fileName : Concat(fileName, TeamDataStore::FileExtension);
}

// The error code keeps a file that vanishes meanwhile from throwing; the result is then the
// smallest file time.
std::filesystem::file_time_type SafeGetLastWriteUtc(const Files::Path& path) {
    std::error_code ignored;
    return std::filesystem::last_write_time(path, ignored);
}

/// An editor or a version control tool may hold the file for a moment.
bool SafeWriteAllText(const Files::Path& path, std::string_view contents) {
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (Files::WriteText(path, contents)) {
            return true;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    Log::Error("SafeWriteAllText failed after retries: " + path.string());
    return false;
}

} // namespace

TeamDataStore::TeamDataStore(std::string_view root) {
    if (Unicode::IsBlank(root)) {
        throw std::invalid_argument("root");
    }
    // Made absolute once, so a later change of the working folder does not move the store.
    _root = std::filesystem::absolute(NormalizePath(root)).lexically_normal();
    std::filesystem::create_directories(_root);
}

bool TeamDataStore::HasKey(const std::string& key) const {
    return !Unicode::IsBlank(key) && Files::Exists(PathOf(key));
}

std::vector<std::string> TeamDataStore::GetKeys() const {
    std::vector<std::string> keys;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(_root, ignored)) {
        if (file.is_regular_file(ignored) && HasDataExtension(file.path().filename().string())) {
            keys.push_back(file.path().stem().string());
        }
    }
    // A directory is listed in no particular order, so sorting gives tools a stable one.
    std::ranges::sort(keys);
    return keys;
}

bool TeamDataStore::Delete(const std::string& key) {
    // The cached entry goes first, even when there turns out to be no file to remove.
    Invalidate(key);
    return HasKey(key) && Files::Remove(PathOf(key));
}

void TeamDataStore::Invalidate(const std::string& key) {
    _cache.erase(PathOf(key));
}

void TeamDataStore::ClearCache() {
    _cache.clear();
}

void TeamDataStore::WarmCache() {
    for (const std::string& key : GetKeys()) {
        // Forces a fresh read even where the write time has not changed.
        Invalidate(key);
        Read(key);
    }
}

Files::Path TeamDataStore::PathOf(const std::string& key) const {
    return _root / WithExt(Sanitize(key));
}

// Null when the file is missing or unreadable. The pointer leads into the cache and holds only
// until the entry is erased.
TeamDataStore::CacheEntry* TeamDataStore::Read(const std::string& key) {
    if (!HasKey(key)) {
        Invalidate(key);
        return nullptr;
    }
    const Files::Path path = PathOf(key);
    // Taken before the text is read: if the file changes in between, the entry carries the older
    // time and the next Read loads it again.
    const auto lastWrite = SafeGetLastWriteUtc(path);
    if (const auto found = _cache.find(path); found != _cache.end() && found->second.LastWriteUtc == lastWrite) {
        return &found->second;
    }
    const std::optional<std::string> text = Files::ReadText(path);
    return text ? &(_cache[path] = {*text, lastWrite, {}}) : nullptr;
}

TeamDataStore::CacheEntry* TeamDataStore::Write(const std::string& key, const std::string& json) {
    if (Unicode::IsBlank(key)) {
        throw std::invalid_argument("key");
    }
    const Files::Path path = PathOf(key);
    // Parsed before the file is touched, so malformed JSON throws and leaves the file as it was.
    // The ordered type keeps the members in their given order.
    const std::string text = nlohmann::ordered_json::parse(json).dump(kIndent);
    return SafeWriteAllText(path, text) ? &(_cache[path] = {text, SafeGetLastWriteUtc(path), {}}) : nullptr;
}

Ptr<TeamDataStore> TeamDataStoreManager::Get(std::string_view root) {
    const std::string folder = NormalizePath(root.empty() ? kDefaultRoot : root);
    Ptr<TeamDataStore>& store = (*rootToDataStore)[folder];
    // If the constructor throws, the entry stays null and the next call tries again.
    if (!store) {
        store = New<TeamDataStore>(folder);
    }
    return store;
}

} // namespace velmora
