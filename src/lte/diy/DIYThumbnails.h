#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class Bitmap;
class DIYItemMessage;
class Sprite;

/// A piece of furniture's two thumbnails, 800 x 400 and 400 x 200, kept as pictures in the data folder: the picture
/// packed in the piece's room bundle when it has one, else one drawn from the piece's model in the home. A file that
/// no longer decodes counts as missing, so that the piece is drawn again.
namespace DIYThumbnails {

bool HasLarge(DIYItemMessage& item);
bool HasSmall(DIYItemMessage& item);
/// The stored picture; none without one, or when it does not decode.
Ptr<Sprite> Large(DIYItemMessage& item);
Ptr<Sprite> Small(DIYItemMessage& item);

/// The stored thumbnail, else the first one packed in the piece's room bundle, else one drawn from its model.
void LoadFirstThumbnail(const Ptr<DIYItemMessage>& item, bool small, Action<Ptr<Sprite>> show);
/// The first thumbnail packed in the piece's room bundle; none, once the bundle has come, when it holds no such
/// picture or does not come at all.
void LoadFromBundle(const Ptr<DIYItemMessage>& item, bool small, Action<Ptr<Sprite>> loaded);

/// Writes a packed picture to the piece's thumbnail file, and remembers whether it was written.
void SaveThumbnailFromSprite(const Ptr<DIYItemMessage>& item, const Ptr<Sprite>& sprite, bool isLarge);
/// Replaces the file; false when it could not be written.
bool SaveThumbnail(const Bitmap& picture, const std::string& path);

/// The stored thumbnail at once, else once the piece has been drawn; nothing when it cannot be drawn, or when it is
/// missing and not to be drawn.
void ShowStoredOrDraw(const Ptr<DIYItemMessage>& item, bool small, bool drawWhenMissing, Action<Ptr<Sprite>> show);
inline void ShowStoredOrDraw(const Ptr<DIYItemMessage>& item, bool small, Action<Ptr<Sprite>> show) {
    ShowStoredOrDraw(item, small, true, std::move(show));
}
/// Draws both thumbnails from the piece's model and writes them; `onSuccess` runs once both files are there, else
/// `onFailed`. One piece is drawn at a time; the others wait their turn.
void Create(const Ptr<DIYItemMessage>& item, Action<> onSuccess, Action<> onFailed);

} // namespace DIYThumbnails

} // namespace velmora
