#include "engine/assets/Package.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ByteStream.h"

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

namespace velmora {

namespace {

constexpr std::string_view kSignature = "Velmora package 2";

std::string KeyOf(std::string_view kind, std::string_view path) {
    return std::string(kind) + ":" + Assets::Key(path);
}

ByteView Map(const Files::Path& file) {
    int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return {};
    }
    auto size = static_cast<size_t>(std::max<off_t>(0, lseek(descriptor, 0, SEEK_END)));
    void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    return memory == MAP_FAILED ? ByteView() : ByteView(static_cast<const uint8_t*>(memory), size);
}

uint32_t ChecksumOf(ByteView bytes) {
    uLong checksum = crc32(0, nullptr, 0);
    for (size_t done = 0; done < bytes.size();) {
        const auto block = static_cast<uInt>(std::min<size_t>(bytes.size() - done, std::numeric_limits<uInt>::max()));
        checksum = crc32(checksum, bytes.data() + done, block);
        done += block;
    }
    return static_cast<uint32_t>(checksum);
}

/// Hands back the pages of the file that a walk through it brought in: an entry read later brings back only its own.
void ReleasePages(ByteView mapped) {
    if (!mapped.empty()) {
        madvise(const_cast<uint8_t*>(mapped.data()), mapped.size(), MADV_DONTNEED);
    }
}

} // namespace

void Package::ReleaseResidentPages() const {
    ReleasePages(_mapped);
}

Ptr<Package> Package::Open(const Files::Path& file) {
    Ptr<Package> package = New<Package>();
    package->_file = file;
    package->_mapped = Map(file);
    try {
        ByteReader reader(package->_mapped);
        if (reader.ReadText() != kSignature) {
            return nullptr;
        }
        const auto count = reader.Read<uint32_t>();
        for (uint32_t number = 0; number < count; ++number) {
            Entry entry{.kind = reader.ReadText(), .path = reader.ReadText()};
            entry.checksum = reader.Read<uint32_t>();
            entry.bytes = reader.ReadBytes();
            entry.number = number;
            package->_entries.emplace(KeyOf(entry.kind, entry.path), entry);
        }
        package->_checked = std::make_unique<std::atomic<bool>[]>(count);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
    return package;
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
    std::vector<const Entry*> damaged;
    for (const auto& [key, entry] : _entries) {
        if (!IsWhole(entry)) {
            damaged.push_back(&entry);
        }
    }
    ReleasePages(_mapped);
    if (damaged.empty()) {
        return {};
    }
    const Entry& first = **std::ranges::min_element(damaged, {}, &Entry::number);
    return Concat(first.kind, ":", first.path);
}

bool Package::IsWhole(const Entry& entry) const {
    std::atomic<bool>& checked = _checked[entry.number];
    if (checked.load(std::memory_order_acquire)) {
        return true;
    }
    const bool whole = ChecksumOf(entry.bytes) == entry.checksum;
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
