/*
 * Reads, replaces, creates and moves whole files, reporting failure through return values. The
 * writing functions all end in Replace, which fills a temporary file beside the target and renames
 * it into place. New files and folders take their permissions from the folder they are made in,
 * except where CreatePrivate forces them to the owner alone. One process-wide flag, set by
 * RefuseWrites, makes Replace, CreateIfMissing, CreatePrivate, Remove and SetAside give up before
 * they change anything.
 */
#include "engine/core/Files.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Call it right after the call that failed, since later library calls may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Every permission of group and others; a folder with any of these bits set is not private.
constexpr mode_t kOthersBits = 0077;

std::atomic<bool> refusingWrites = false;

std::error_code Refused() {
    return std::make_error_code(std::errc::read_only_file_system);
}

bool IsPrivateFolder(const fs::path& folder) {
    struct stat status{};
    // The parent of a bare file name is an empty path, which means the current folder. A folder
    // that cannot be examined counts as not private.
    return stat(folder.empty() ? "." : folder.c_str(), &status) == 0 && !(status.st_mode & kOthersBits);
}

/// A file made in a folder that is for its owner alone is for its owner alone too.
mode_t NewFileMode(const fs::path& folder) {
    constexpr mode_t kPrivate = 0600;
    constexpr mode_t kShared = 0666;
    // The process's umask still narrows the shared mode when the file is opened.
    return IsPrivateFolder(folder) ? kPrivate : kShared;
}

// Opens by descriptor because fopen cannot be given a mode. Once fdopen succeeds, the stream owns
// the descriptor and fclose closes it.
FILE* Create(const std::string& path, mode_t mode) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    FILE* file = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
    if (descriptor >= 0 && !file) {
        close(descriptor);
    }
    return file;
}

std::error_code Replace(const fs::path& path, ByteView bytes, bool flush) {
    if (refusingWrites) {
        return Refused();
    }
    // Together with the process id, this keeps writers of the same path, in other threads or
    // processes, off each other's temporary file.
    static std::atomic<int> serial = 0;
    std::error_code error;
    // Has to come before NewFileMode, which looks at the folder's permissions.
    Files::MakeFolders(path.parent_path());
    std::string temporary = Concat(path.string(), ".", getpid(), "-", ++serial, ".tmp");
    FILE* file = Create(temporary, NewFileMode(path.parent_path()));
    if (!file) {
        return LastError();
    }
    // fwrite of zero bytes returns 0, which would look like a failure, so empty content skips it.
    // fflush hands the buffer to the system and fsync then puts it on disk, both before the
    // rename, so the path does not come to name content that is still unwritten.
    bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) && std::fflush(file) == 0 &&
                   (!flush || fsync(fileno(file)) == 0);
    error = written ? std::error_code() : LastError();
    // Closing can report a write error too. It runs whatever happened before, and the first error
    // is the one kept.
    if (std::fclose(file) != 0 && !error) {
        error = LastError();
    }
    if (!error && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return {};
    }
    if (!error) {
        error = LastError();
    }
    Files::Remove(temporary);
    return error;
}

} // namespace

bool Files::Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<Bytes> Files::Read(const Path& path, size_t limit) {
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) {
        return std::nullopt;
    }
    struct stat status{};
    // Asks the open file rather than the path, so the answer concerns the very file that is read.
    // Folders and devices are refused.
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode) || static_cast<size_t>(status.st_size) > limit) {
        std::fclose(file);
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    uint8_t block[1 << 16];
    bool failed = false;
    for (size_t count; (count = std::fread(block, 1, sizeof(block), file)) > 0;) {
        // A file that grows while it is read is held to the limit too.
        if (bytes.size() + count > limit) {
            failed = true;
            break;
        }
        bytes.insert(bytes.end(), block, block + count);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    failed = failed || std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(bytes));
}

std::optional<Bytes> Files::Read(const Path& path) {
    return Read(path, SIZE_MAX);
}

std::optional<std::string> Files::ReadText(const Path& path) {
    return ReadText(path, SIZE_MAX);
}

std::optional<std::string> Files::ReadText(const Path& path, size_t limit) {
    std::optional<Bytes> bytes = Read(path, limit);
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

bool Files::Write(const Path& path, ByteView bytes) {
    // An error code is true when it holds an error, hence the negation.
    return !TryWrite(path, bytes);
}

std::error_code Files::TryWrite(const Path& path, ByteView bytes) {
    return Replace(path, bytes, true);
}

bool Files::WriteText(const Path& path, std::string_view text) {
    return Write(path, AsBytes(text));
}

bool Files::WriteUnflushed(const Path& path, ByteView bytes) {
    return !Replace(path, bytes, false);
}

bool Files::MakeFolders(const Path& folder) {
    std::error_code error;
    fs::path existing = folder;
    // Finds the nearest ancestor that is already there. This must happen before anything is
    // created, as afterwards the new folders could not be told from the old.
    while (!existing.empty() && !fs::exists(existing, error)) {
        existing = existing.parent_path();
    }
    // create_directories also answers false when there was nothing to make, so the folder itself
    // is checked.
    if (!fs::create_directories(folder, error) || !IsPrivateFolder(existing)) {
        return fs::is_directory(folder, error);
    }
    // With a private "a" and a request for "a/b/c", this restricts "c" and then "b", and stops at
    // "a".
    for (fs::path made = folder; made != existing && !made.empty(); made = made.parent_path()) {
        fs::permissions(made, fs::perms::owner_all, error);
    }
    return true;
}

bool Files::CreateIfMissing(const Path& path) {
    if (refusingWrites) {
        return false;
    }
    // Without O_TRUNC, a file already there opens successfully and keeps its content.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, NewFileMode(path.parent_path()));
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    return true;
}

bool Files::CreatePrivate(const Path& path) {
    if (refusingWrites) {
        return false;
    }
    std::error_code error;
    fs::path existing = path.parent_path();
    while (!existing.empty() && !fs::exists(existing, error)) {
        existing = existing.parent_path();
    }
    if (!path.parent_path().empty()) {
        fs::create_directories(path.parent_path(), error);
    }
    for (fs::path made = path.parent_path(); made != existing && !made.empty(); made = made.parent_path()) {
        fs::permissions(made, fs::perms::owner_all, error);
    }
    constexpr mode_t kPrivate = 0600;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kPrivate);
    if (descriptor < 0) {
        return false;
    }
    // The mode given to open applies only to a file it creates; this also brings one already
    // there, say at 0644, to 0600.
    const bool isPrivate = fchmod(descriptor, kPrivate) == 0;
    close(descriptor);
    return isPrivate;
}

bool Files::MakePrivate(const Path& path) {
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
    return !error || !fs::exists(path, error);
}

bool Files::Remove(const Path& path) {
    if (refusingWrites) {
        return !Exists(path);
    }
    std::error_code error;
    // Removing what is not there is no error, so the error is tested and not the result. A folder
    // that still has content does give one.
    fs::remove(path, error);
    return !error;
}

std::optional<Files::Path> Files::SetAside(const Path& path, std::string_view suffix, std::error_code& error) {
    if (refusingWrites) {
        error = Refused();
        return std::nullopt;
    }
    const std::string name = Concat(path.string(), suffix);
    Path aside = name;
    // Links are not followed, so even a dangling link counts as taken and is not overwritten. With
    // the suffix ".bad" the names tried are x.bad, x.bad2, x.bad3.
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = Concat(name, number);
    }
    // Sets the error afresh, so nothing left from probing the names reaches the caller.
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::vector<Files::Path> Files::List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    // An error ends the walk and keeps what was found so far; a missing folder gives an empty
    // list.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Files::RefuseWrites(bool refuse) {
    refusingWrites = refuse;
}

Files::Path Files::ProgramFolder() {
    std::error_code error;
    // Linux's link to the running executable; the result is an empty path if it cannot be read.
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace velmora
