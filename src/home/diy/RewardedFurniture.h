#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class DIYItemMessage;
class ExpansionMessage;
class Image;
class Sprite;

/// What a piece of furniture among the rewards answers in the running game: its name, its bundle and template, whether
/// its art is on the device, and its thumbnails, rendered into the data folder or else packed in its bundle.
namespace RewardedFurniture {

constexpr int _smallThumbnailWidth = 400;
constexpr int _smallThumbnailHeight = 200;
constexpr int _largeThumbnailWidth = 800;
constexpr int _largeThumbnailHeight = 400;

/// Whether the player's saved pieces hold this one, however it came.
bool Owned(const DIYItemMessage& piece);
Ptr<ExpansionMessage> Expansion(const DIYItemMessage& piece);
/// Empty without an expansion.
std::string Name(const DIYItemMessage& piece);
std::string BundleName(const DIYItemMessage& piece);
std::string Prefab(const DIYItemMessage& piece);
/// Whether the piece's bundle is on the device; asks for it when it is not and the home is ready for downloads.
bool RewardedFurnitureAssetsReady(const DIYItemMessage& piece, bool downloadIfNecessary);

std::string LargeThumbnailPath(const DIYItemMessage& piece);
std::string SmallThumbnailPath(const DIYItemMessage& piece);
/// Whether the file exists, checked once and then remembered until a writer says otherwise.
bool HasLargeThumbnail(DIYItemMessage& piece);
bool HasSmallThumbnail(DIYItemMessage& piece);
void SetHasLargeThumbnail(DIYItemMessage& piece, bool has);
void SetHasSmallThumbnail(DIYItemMessage& piece, bool has);
/// The rendered file as a sprite; none without one, or when the file does not decode.
Ptr<Sprite> LargeThumbnail(DIYItemMessage& piece);
Ptr<Sprite> SmallThumbnail(DIYItemMessage& piece);
/// The rendered thumbnail at once, else the bundle's picture once the bundle arrives; never a damaged file.
/// `packedPictureMissing` runs when the bundle has come without a picture of the piece.
void LoadFirstThumbnail(const Ptr<DIYItemMessage>& piece, bool small, Action<Ptr<Sprite>> loadCompleteCallback,
                        Action<> packedPictureMissing = {});
void LoadFirstThumbailIntoImage(const Ptr<DIYItemMessage>& piece, const Ref<Image>& image, bool small);
void LoadSpriteIntoImage(const Ptr<Sprite>& sprite, const Ref<Image>& image, bool preserveAspect);

} // namespace RewardedFurniture

} // namespace velmora
