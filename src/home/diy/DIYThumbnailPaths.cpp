/*
 * Names a furniture piece's two thumbnail files in the application's data folder and writes
 * pictures there as PNG. The two names differ only in their prefix, so both sizes of one piece can
 * lie side by side.
 */
#include "home/diy/DIYThumbnailPaths.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "messages/content/DIYMessages.h"

namespace velmora::DIYThumbnailPaths {

std::string Large(const DIYItemMessage& item) {
    return Format("{0}/DIYThumbnail_{1:000}.png", Application::DataPath().string(), item.expansionId);
}

std::string Small(const DIYItemMessage& item) {
    return Format("{0}/DIYThumbnailSmall_{1:000}.png", Application::DataPath().string(), item.expansionId);
}

bool Save(const Bitmap& picture, const std::string& path) {
    const Bytes png = picture.EncodePng();
    Log::Info("Saved to: {0}", path);
    // An empty encoding counts as a failure before the write is tried, so it never replaces an
    // earlier picture with an empty file.
    const bool written = !png.empty() && Files::Write(path, png);
    if (!written) {
        Log::Error("Failed DIY thumbnail write");
    }
    Log::Info("Wrote DIY Thumbnail: {0}", path);
    return written;
}

} // namespace velmora::DIYThumbnailPaths
