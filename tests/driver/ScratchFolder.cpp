/*
 * Clears a per-process path before use and again on destruction, but never creates the folder
 * itself.
 */
#include "driver/ScratchFolder.h"

#include "engine/core/Format.h"

#include <filesystem>
#include <unistd.h>

namespace velmora {

Files::Path ScratchFolder(std::string_view prefix) {
    Files::Path folder = std::filesystem::temp_directory_path() / Concat(prefix, getpid());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return folder;
}

OwnScratchFolder::OwnScratchFolder(std::string_view prefix) : _path(ScratchFolder(prefix)) {}

OwnScratchFolder::~OwnScratchFolder() {
    // Taking the error here keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace velmora
