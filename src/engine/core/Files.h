#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

/// Whole files. Failures are answered, never thrown.
namespace velmora::Files {

using Path = std::filesystem::path;

bool Exists(const Path& path);
/// Nothing for what is not a file.
std::optional<Bytes> Read(const Path& path);
std::optional<std::string> ReadText(const Path& path);
/// Nothing too for a file of more than `limit` bytes, which is never read: for a file that is never that large.
std::optional<Bytes> Read(const Path& path, size_t limit);
std::optional<std::string> ReadText(const Path& path, size_t limit);

/// Writes beside the file, flushes, and renames over it, making its folder when needed: whatever happens, the path
/// holds the old content or the new, whole.
[[nodiscard]] bool Write(const Path& path, ByteView bytes);
/// As Write, answering why it failed: empty on success.
[[nodiscard]] std::error_code TryWrite(const Path& path, ByteView bytes);
[[nodiscard]] bool WriteText(const Path& path, std::string_view text);
/// As Write without the flush, for files that can be made again.
[[nodiscard]] bool WriteUnflushed(const Path& path, ByteView bytes);

/// Makes the folder and those missing above it; inside a folder for its owner alone, those made are for the owner alone
/// too. True when the folder is there afterwards.
bool MakeFolders(const Path& folder);
/// Makes an empty file unless one is there, as Write would make it, for what writes it in place (a log, a database).
bool CreateIfMissing(const Path& path);
/// Makes the file unless one is there, and keeps it for its owner alone (0600) whatever folder it is in, as one there
/// already is made; the folders made for it are its owner's alone too (0700). For what holds players' secrets.
bool CreatePrivate(const Path& path);
/// Keeps a file that is there for its owner alone; true also when there is none.
bool MakePrivate(const Path& path);

/// True when nothing is there afterwards.
bool Remove(const Path& path);
/// Moves what stands at the path (a damaged file, a folder) beside it as PATH.SUFFIX, or PATH.SUFFIX2 and on where
/// that is taken, so that what it was stays for whoever looks; answers where it went, or nothing and why.
std::optional<Path> SetAside(const Path& path, std::string_view suffix, std::error_code& error);
/// Every file under a folder, at any depth, sorted.
std::vector<Path> List(const Path& folder);
/// The folder of the running program.
Path ProgramFolder();

/// While set, every write, removal and new file fails as on a disk that can no longer be written, and touches
/// nothing: for a run that ends as the death of its process would, whose objects are still taken down after it.
void RefuseWrites(bool refuse);

} // namespace velmora::Files
