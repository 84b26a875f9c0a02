#include "engine/assets/Package.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ByteStream.h"
#include "engine/core/MappedFile.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace velmora {

namespace {

constexpr std::string_view kSignature = "Velmora package 2";

std::string KeyOf(std::string_view kind, std::string_view path) {
    return std::string(kind) + ":" + Assets::Key(path);
}

std::array<int64_t, 5> StampOf(const struct stat& status) {
    return {static_cast<int64_t>(status.st_dev), static_cast<int64_t>(status.st_ino),
            static_cast<int64_t>(status.st_size), static_cast<int64_t>(status.st_mtim.tv_sec),
            static_cast<int64_t>(status.st_mtim.tv_nsec)};
}

/// The file mapped, and what it was when it was mapped.
ByteView Map(const Files::Path& file, std::array<int64_t, 5>& stamp) {
    int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return {};
    }
    struct stat status{};
    if (fstat(descriptor, &status) == 0) {
        stamp = StampOf(status);
    }
    auto size = static_cast<size_t>(std::max<off_t>(0, lseek(descriptor, 0, SEEK_END)));
    const ByteView mapped = MappedFile::MapByThePage(descriptor, size);
    close(descriptor);
    return mapped;
}

/// Hands back the pages of the file that a walk through it brought in: an entry read later brings back only its own.
void ReleasePages(ByteView mapped) {
    if (!mapped.empty()) {
        madvise(const_cast<uint8_t*>(mapped.data()), mapped.size(), MADV_DONTNEED);
    }
}

/// How much of the file a check of every entry keeps mapped before it hands those pages back: a check that held the
/// whole file, 170 MB, until its end made it most of the process's highest figure.
constexpr size_t kPagesHeldByAWalk = 4 << 20;
/// The pages around bytes that were read are handed back in blocks of this size, the largest that the system's cache
/// holds a file in.
constexpr uintptr_t kMappedBlock = 2 << 20;
/// A checksum is taken this much at a time, so that one long entry (a piece of music) is handed back as it is read.
constexpr size_t kChecksumPiece = 1 << 20;

uint32_t ChecksumOf(ByteView bytes) {
    uLong checksum = crc32(0, nullptr, 0);
    for (size_t done = 0; done < bytes.size();) {
        const auto block = static_cast<uInt>(std::min<size_t>(bytes.size() - done, std::numeric_limits<uInt>::max()));
        checksum = crc32(checksum, bytes.data() + done, block);
        done += block;
    }
    return static_cast<uint32_t>(checksum);
}

} // namespace

/// The pages of the mapped file that a check from front to back has read and not yet handed back.
class Package::WalkedPages {
public:
    /// From the start of the page that `bytes` start in.
    explicit WalkedPages(ByteView bytes) : _from(PageOf(bytes.data())) {}

    /// As `ChecksumOf`, a piece at a time, handing back the pages behind it.
    uint32_t ChecksumOf(ByteView bytes) {
        uLong checksum = crc32(0, nullptr, 0);
        for (size_t done = 0; done < bytes.size();) {
            const auto piece = static_cast<uInt>(std::min(bytes.size() - done, kChecksumPiece));
            checksum = crc32(checksum, bytes.data() + done, piece);
            done += piece;
            ReadUpTo(bytes.data() + done);
        }
        return static_cast<uint32_t>(checksum);
    }

    /// Hands back the whole pages that lie before `end`, once they come to a few megabytes.
    void ReadUpTo(const uint8_t* end) {
        // By address: an empty entry's bytes may lie nowhere.
        if (reinterpret_cast<uintptr_t>(end) < reinterpret_cast<uintptr_t>(_from) + kPagesHeldByAWalk) {
            return;
        }
        // Only whole pages behind the walk: the page that it is in holds bytes still to be read.
        const uint8_t* to = PageOf(end);
        ReleasePages(ByteView(_from, static_cast<size_t>(to - _from)));
        _from = to;
    }

private:
    static const uint8_t* PageOf(const uint8_t* at) {
        const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        return reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(at) / pageSize * pageSize);
    }

    /// Always at the start of a page: the mapping's, or where the last hand-back ended.
    const uint8_t* _from;
};

void Package::ReleaseResidentPages() const {
    ReleasePages(_mapped);
}

void Package::ReleasePagesAround(ByteView bytes) const {
    const auto start = reinterpret_cast<uintptr_t>(_mapped.data());
    const uintptr_t end = start + _mapped.size();
    const auto first = reinterpret_cast<uintptr_t>(bytes.data());
    // Bytes of another package, or none, are no business of this one.
    if (_mapped.empty() || bytes.empty() || first < start || first + bytes.size() > end) {
        return;
    }
    const uintptr_t from = std::max(start, first / kMappedBlock * kMappedBlock);
    const uintptr_t to = std::min(end, (first + bytes.size() + kMappedBlock - 1) / kMappedBlock * kMappedBlock);
    if (from < to) {
        ReleasePages(ByteView(reinterpret_cast<const uint8_t*>(from), to - from));
    }
}

Ptr<Package> Package::Open(const Files::Path& file) {
    Ptr<Package> package = New<Package>();
    package->_file = file;
    package->_mapped = Map(file, package->_stamp);
    try {
        ByteReader reader(package->_mapped);
        if (reader.ReadText() != kSignature) {
            return nullptr;
        }
        // Each entry's name lies before its bytes, so reading the names touches a page of the file an entry, and the
        // system maps up to 2 MB around each: the whole file, for the game's package, unless handed back as it goes.
        WalkedPages walked(package->_mapped);
        const auto count = reader.Read<uint32_t>();
        for (uint32_t number = 0; number < count; ++number) {
            Entry entry{.kind = reader.ReadText(), .path = reader.ReadText()};
            entry.checksum = reader.Read<uint32_t>();
            entry.bytes = reader.ReadBytes();
            entry.number = number;
            package->_entries.emplace(KeyOf(entry.kind, entry.path), entry);
            walked.ReadUpTo(entry.bytes.data());
        }
        package->_checked = std::make_unique<std::atomic<bool>[]>(count);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
    ReleasePages(package->_mapped);
    return package;
}

Ptr<Package> Package::OpenKept(const Files::Path& file) {
    static std::mutex guard;
    static Ptr<Package> kept;
    const std::lock_guard lock(guard);
    if (!kept || kept->_file != file || !kept->FileUnchanged()) {
        kept = Open(file);
    }
    return kept;
}

bool Package::FileUnchanged() const {
    struct stat status{};
    return stat(_file.c_str(), &status) == 0 && StampOf(status) == _stamp;
}

Bytes Package::Encode(const std::vector<Entry>& entries) {
    ByteWriter writer;
    writer.WriteText(kSignature);
    writer.Write(static_cast<uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        writer.WriteText(entry.kind);
        writer.WriteText(entry.path);
        writer.Write(ChecksumOf(entry.bytes));
        writer.WriteBytes(entry.bytes);
    }
    return std::move(writer.bytes);
}

Package::~Package() {
    if (!_mapped.empty()) {
        munmap(const_cast<uint8_t*>(_mapped.data()), _mapped.size());
    }
}

const Package::Entry* Package::Find(std::string_view kind, std::string_view path) const {
    auto found = _entries.find(KeyOf(kind, path));
    return found == _entries.end() ? nullptr : &found->second;
}

ByteView Package::Read(const Entry& entry) const {
    if (!IsWhole(entry)) {
        throw std::runtime_error(Concat(_file.string(), ": the entry ", entry.kind, ":", entry.path, " is damaged"));
    }
    return entry.bytes;
}

std::string Package::FindDamage() const {
    // In the file's order, so that the pages behind the walk can be handed back as it goes.
    std::vector<const Entry*> inFileOrder;
    inFileOrder.reserve(_entries.size());
    for (const auto& [key, entry] : _entries) {
        inFileOrder.push_back(&entry);
    }
    std::ranges::sort(inFileOrder, {}, &Entry::number);
    WalkedPages walked(_mapped);
    const auto damaged =
        std::ranges::find_if(inFileOrder, [&](const Entry* entry) { return !IsWhole(*entry, &walked); });
    ReleasePages(_mapped);
    return damaged == inFileOrder.end() ? std::string() : Concat((*damaged)->kind, ":", (*damaged)->path);
}

bool Package::IsWhole(const Entry& entry, WalkedPages* walked) const {
    std::atomic<bool>& checked = _checked[entry.number];
    if (checked.load(std::memory_order_acquire)) {
        return true;
    }
    // A piece of music is checked when it is first played: what is behind the check goes back as it goes too.
    WalkedPages own(entry.bytes);
    const bool whole = (walked ? walked : &own)->ChecksumOf(entry.bytes) == entry.checksum;
    checked.store(whole, std::memory_order_release);
    return whole;
}

std::vector<std::string> Package::Paths(std::string_view kind) const {
    std::vector<std::string> paths;
    for (const auto& [key, entry] : _entries) {
        if (kind.empty() || entry.kind == kind) {
            paths.emplace_back(entry.path);
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace velmora
