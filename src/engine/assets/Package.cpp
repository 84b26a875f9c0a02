#include "engine/assets/Package.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ByteStream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr std::string_view kSignature = "Velmora package 1";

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

} // namespace

Ptr<Package> Package::Open(const Files::Path& file) {
    Ptr<Package> package = New<Package>();
    package->_file = file;
    package->_mapped = Map(file);
    try {
        ByteReader reader(package->_mapped);
        if (reader.ReadText() != kSignature) {
            return nullptr;
        }
        for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
            Entry entry{reader.ReadText(), reader.ReadText(), reader.ReadBytes()};
            package->_entries.emplace(KeyOf(entry.kind, entry.path), entry);
        }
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
