#include "services/cache/RemoteFiles.h"

#include "engine/app/Application.h"
#include "engine/core/Strings.h"

namespace velmora {

namespace {

constexpr size_t kLongestName = 100;

} // namespace

std::string RemoteFiles::GetCachedPath(std::string_view address) {
    if (address.empty()) {
        return "";
    }
    std::string name(address.substr(address.rfind('/') + 1, kLongestName));
    std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    return Format("{0}/remote_file_{1:x16}_{2}", Application::DataPath().string(), StableHash(address), name);
}

} // namespace velmora
