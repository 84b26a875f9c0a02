/*
 * Keeps each download in one file named by the SHA-256 of its address, with no index beside it:
 * size and last use are read back from the file system. `Store` and `Adopt` go the same way: drop
 * the old entry, make room, put the new file in place, stamp it as used. Eviction happens only on
 * that way in; an expired entry is merely reported as absent until then.
 */
#include "engine/assets/DownloadCache.h"

#include "engine/core/Time.h"
#include "engine/crypto/Digest.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// A file's modification time records its last use, by the engine's clock.
fs::file_time_type CurrentFileTime() {
    using namespace std::chrono;
    return file_clock::from_sys(sys_time<milliseconds>(milliseconds(Clock::UnixMilliseconds())));
}

struct Entry {
    Files::Path path;
    fs::file_time_type lastUse;
    uint64_t size = 0;
};

std::optional<Entry> ReadEntry(const Files::Path& path) {
    std::error_code timeError;
    std::error_code sizeError;
    // The overloads that take an error code do not throw, so a missing file gives an absent entry.
    Entry entry{path, fs::last_write_time(path, timeError), fs::file_size(path, sizeError)};
    return timeError || sizeError ? std::nullopt : std::optional(entry);
}

} // namespace

DownloadCache::DownloadCache(Files::Path folder, uint64_t maxBytes, std::chrono::seconds expiry)
    : _folder(std::move(folder)), _maxBytes(maxBytes), _expiry(expiry) {}

bool DownloadCache::Contains(const std::string& url) const {
    const std::optional<Entry> entry = ReadEntry(PathOf(url));
    return entry && !HasExpired(entry->lastUse);
}

Files::Path DownloadCache::PathOf(const std::string& url) const {
    return _folder / Digest::ToHex(Digest::Sha256(AsBytes(url)));
}

void DownloadCache::MarkAsUsed(const std::string& url) const {
    std::error_code ignored;
    fs::last_write_time(PathOf(url), CurrentFileTime(), ignored);
}

bool DownloadCache::Store(const std::string& url, ByteView bytes) const {
    if (bytes.size() > _maxBytes) {
        return false;
    }
    // Goes first so that the old version's size is not counted when room is made. The size check
    // comes earlier still, so a refused file leaves the old entry in place.
    Remove(url);
    MakeRoomFor(bytes.size());
    if (!Files::WriteUnflushed(PathOf(url), bytes)) {
        return false;
    }
    MarkAsUsed(url);
    return true;
}

Files::Path DownloadCache::PrepareIncoming(const std::string& url) const {
    const Files::Path path = IncomingPathOf(url);
    Files::MakeFolders(path.parent_path());
    return path;
}

bool DownloadCache::Adopt(const std::string& url) const {
    const Files::Path incoming = IncomingPathOf(url);
    std::error_code error;
    const uint64_t size = fs::file_size(incoming, error);
    if (!error && size <= _maxBytes) {
        Remove(url);
        MakeRoomFor(size);
        // A rename does not create the folder it moves into.
        Files::MakeFolders(_folder);
        fs::rename(incoming, PathOf(url), error);
    }
    // Reached also when there was no incoming file or the rename failed; whatever is left of the
    // download is deleted.
    if (error || size > _maxBytes) {
        Files::Remove(incoming);
        return false;
    }
    MarkAsUsed(url);
    return true;
}

Files::Path DownloadCache::IncomingPathOf(const std::string& url) const {
    return Files::Path(_folder.string() + ".incoming") / PathOf(url).filename();
}

void DownloadCache::Remove(const std::string& url) const {
    Files::Remove(PathOf(url));
}

void DownloadCache::Clear() const {
    for (const Files::Path& path : Files::List(_folder)) {
        Files::Remove(path);
    }
}

bool DownloadCache::HasExpired(fs::file_time_type lastUse) const {
    return CurrentFileTime() - lastUse > _expiry;
}

void DownloadCache::MakeRoomFor(uint64_t bytes) const {
    std::vector<Entry> entries;
    uint64_t needed = bytes;
    for (const Files::Path& path : Files::List(_folder)) {
        if (const std::optional<Entry> entry = ReadEntry(path)) {
            entries.push_back(*entry);
            needed += entry->size;
        }
    }
    // Oldest first. With a limit of 100, a new file of 30 and entries of 50 (oldest) and 40,
    // `needed` starts at 120; dropping the 50 leaves 70, and the 40 stays unless it has expired.
    std::ranges::stable_sort(entries, {}, &Entry::lastUse);
    for (const Entry& entry : entries) {
        // A file that could not be removed stays counted, so the next one is tried in its place.
        if ((needed > _maxBytes || HasExpired(entry.lastUse)) && Files::Remove(entry.path)) {
            needed -= entry.size;
        }
    }
}

} // namespace velmora
