#pragma once

#include <string>

namespace velmora {

class Bitmap;
class DIYItemMessage;

/// Where a piece of furniture's two thumbnails are kept: the data folder, by the piece's room id.
namespace DIYThumbnailPaths {

std::string Large(const DIYItemMessage& item);
std::string Small(const DIYItemMessage& item);
/// Writes the picture as a PNG file in place of any; false when it could not be written.
bool Save(const Bitmap& picture, const std::string& path);

} // namespace DIYThumbnailPaths

} // namespace velmora
