#pragma once

#include "engine/core/Files.h"
#include "engine/core/Ptr.h"

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>

namespace velmora {

/// A file of packed assets, mapped into memory: the game's resources, or a bundle. Take assets from a bundle with
/// `Assets::Load<T>(path, bundle)`; they live on when the bundle is dropped.
class Package : public Object {
public:
    static constexpr std::string_view kResourcesFile = "resources.pack";
    /// Where bundles lie, under the content folder.
    static constexpr std::string_view kBundleFolder = "AssetBundles/android";

    struct Entry {
        std::string_view kind;
        std::string_view path;
        ByteView bytes;
        /// Of the bytes as they were packed; `Encode` works it out.
        uint32_t checksum = 0;
        /// Its place in the package.
        uint32_t number = 0;
    };

    /// Absent when the file is missing, cut or no package. Any thread may open one.
    static Ptr<Package> Open(const Files::Path& file);
    /// As `Open`, but the package last opened this way is kept, and is the answer again while its file is the same
    /// one, unchanged: reading a package's table touches the whole file, which a game started again in the same
    /// process (a new account, a test's restart) need not do again for resources that stayed as they were.
    static Ptr<Package> OpenKept(const Files::Path& file);
    static Bytes Encode(const std::vector<Entry>& entries);

    Package() = default;
    Package(const Package&) = delete;
    ~Package() override;

    const Files::Path& File() const { return _file; }
    const Entry* Find(std::string_view kind, std::string_view path) const;
    /// The entry's bytes, once they are known to be as they were packed; throws, naming the package and the entry, when
    /// they are not. Each entry is checked once.
    ByteView Read(const Entry& entry) const;
    /// Checks every entry: empty when all are whole, or else the first damaged one, as "kind:path".
    std::string FindDamage() const;
    /// Sorted; of every kind when `kind` is empty.
    std::vector<std::string> Paths(std::string_view kind) const;
    /// Hands back to the system the pages of the file that reading entries brought into memory: what was made of them
    /// needs them no more, and an entry read again brings back only its own.
    void ReleaseResidentPages() const;
    /// Hands back the pages around bytes of the package (an entry, or a part of one), in the blocks that the system
    /// maps a file in: once an asset or its pixels are made of them, they are needed no more, and what the neighbours
    /// read brings back only their own.
    void ReleasePagesAround(ByteView bytes) const;

private:
    class WalkedPages;

    /// Hands back the pages behind the check as it reads them, every few megabytes; with `walked`, those of a walk
    /// through the whole file.
    bool IsWhole(const Entry& entry, WalkedPages* walked = nullptr) const;

    /// Whether the file at `_file` is still the one that was opened, as it was then.
    bool FileUnchanged() const;

    Files::Path _file;
    /// The file's device, number, size and time of change when it was opened.
    std::array<int64_t, 5> _stamp{};
    ByteView _mapped;
    std::unordered_map<std::string, Entry> _entries;
    /// By entry number: whether its checksum has held.
    std::unique_ptr<std::atomic<bool>[]> _checked;
};

using AssetBundle = Package;

} // namespace velmora
