#include "engine/graphics/Atlas.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"

#include <stb/stb_rect_pack.h>

namespace velmora::Atlas {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSharedSide = 1032;
constexpr int kLargestSharedArea = 640 * 640;
// One pixel of the deepest mipmap level: pictures start on this grid, and have a margin as wide.
constexpr int kCell = 4;
constexpr int kPageCells = kPageSize / kCell;

class Page {
public:
    Page() {
        stbrp_init_target(&_packer, kPageCells, kPageCells, _nodes.data(), kPageCells);
        _texture->SetFilter(TextureFilter::Mipmapped);
    }
    Page(const Page&) = delete;

    std::optional<Sprite::Placement> Place(int width, int height, const std::function<Bitmap()>& produce) {
        stbrp_rect cells{.w = CellsFor(width), .h = CellsFor(height)};
        if (!stbrp_pack_rects(&_packer, &cells, 1)) {
            return std::nullopt;
        }
        const glm::ivec2 corner(cells.x * kCell, cells.y * kCell);
        _texture->PasteLater(corner.x, corner.y, [produce] { return produce().Extruded(kCell); });
        const Vec2 min = corner + kCell;
        return Sprite::Placement{
            _texture, Rect::FromMinMax(min / _texture->Size(), (min + Vec2(width, height)) / _texture->Size())};
    }

private:
    static int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

    Ptr<Texture> _texture = New<Texture>(kPageSize, kPageSize);
    stbrp_context _packer{};
    std::array<stbrp_node, kPageCells> _nodes{};
};

struct Atlases {
    std::map<std::string, std::deque<Page>> pages;
    std::map<std::string, Sprite::Placement> placed;
};

Global<Atlases> atlases;

Sprite::Placement PlaceAlone(int width, int height, std::function<Bitmap()> produce) {
    Ptr<Texture> texture = New<Texture>(width, height);
    texture->SetFilter(TextureFilter::Mipmapped);
    texture->PasteLater(0, 0, std::move(produce));
    return {texture};
}

Sprite::Placement PlaceOnPage(std::deque<Page>& pages, int width, int height, const std::function<Bitmap()>& produce) {
    // The newest page first: what is needed at the same time is likely to be drawn together.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        if (std::optional<Sprite::Placement> placement = page->Place(width, height, produce)) {
            return *placement;
        }
    }
    return pages.emplace_back().Place(width, height, produce).value();
}

} // namespace

Sprite::Placement Place(const std::string& group, const std::string& key, int width, int height,
                        std::function<Bitmap()> produce) {
    if (std::max(width, height) > kLargestSharedSide || width * height > kLargestSharedArea) {
        return PlaceAlone(width, height, std::move(produce));
    }
    Sprite::Placement& placement = atlases->placed[key];
    if (!placement.texture) {
        placement = PlaceOnPage(atlases->pages[group], width, height, produce);
    }
    return placement;
}

} // namespace velmora::Atlas
