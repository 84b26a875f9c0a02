#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/NamedEnum.h"

namespace velmora {

NAMED_ENUM(GalleryPermission, Denied, Granted, ShouldAsk);

/// The desktop's stand-in for the phone's photo gallery: an album is a folder under "Pictures" in the data folder.
namespace GallerySaver {

/// Saves an encoded picture into the album under that name; Denied when it cannot be written.
GalleryPermission SaveImageToGallery(ByteView picture, const std::string& album, const std::string& fileName);
/// Where an album's pictures go.
std::filesystem::path AlbumFolder(const std::string& album);

} // namespace GallerySaver

} // namespace velmora
