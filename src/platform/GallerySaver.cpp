#include "platform/GallerySaver.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"

namespace velmora::GallerySaver {

std::filesystem::path AlbumFolder(const std::string& album) {
    return Application::DataPath() / "Pictures" / album;
}

GalleryPermission SaveImageToGallery(ByteView picture, const std::string& album, const std::string& fileName) {
    // Names come from the game's own tools; a separator would leave the album.
    if (fileName.find('/') != std::string::npos || album.find('/') != std::string::npos) {
        return GalleryPermission::Denied;
    }
    return Files::Write(AlbumFolder(album) / fileName, picture) ? GalleryPermission::Granted
                                                                : GalleryPermission::Denied;
}

} // namespace velmora::GallerySaver
