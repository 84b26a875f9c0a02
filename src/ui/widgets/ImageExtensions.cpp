#include "ui/widgets/ImageExtensions.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

// TODO(image-loading): refuse web addresses, prefer the new gem economy's sprites, and warn of a missing one.
void LoadSprite(const Ref<Image>& image, std::string_view path) {
    if (!image)
        return;
    image->SetSprite(path.empty() ? nullptr : Assets::Load<Sprite>(path));
    image->SetEnabled(true);
}

} // namespace velmora
