#include "engine/graphics/Atlas.h"

#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"

#include <list>
#include <stb/stb_rect_pack.h>

namespace velmora::Atlas {
namespace {

constexpr int kLargestSharedArea = 640 * 640;
// One pixel of the deepest mipmap level: pictures start on this grid, and have a margin as wide.
constexpr int kCell = 4;

int CellsFor(int pixels) {
    return (pixels + kCell - 1) / kCell + 2;
}

/// A page's texture, which notes the last frame that drew with it: a material that names a sprite draws from the
/// sprite's page every frame without keeping it.
class PageTexture : public Texture {
public:
    using Texture::Texture;

    void Bind() override {
        _lastDrawn = Time::FrameCount();
        Texture::Bind();
    }
    /// Whether it was drawn with since the frame before this one began: what a window shows now.
    bool DrawnLately() const { return _lastDrawn && *_lastDrawn >= Time::FrameCount() - 1; }

private:
    std::optional<int> _lastDrawn;
};

class Page {
public:
    explicit Page(int size) : _texture(New<PageTexture>(size, size)), _nodes(static_cast<size_t>(size / kCell)) {
        stbrp_init_target(&_packer, size / kCell, size / kCell, _nodes.data(), static_cast<int>(_nodes.size()));
        _texture->SetFilter(TextureFilter::Mipmapped);
    }
    Page(const Page&) = delete;

    std::optional<Rect> Place(int width, int height, const std::function<Bitmap()>& produce) {
        stbrp_rect cells{.w = CellsFor(width), .h = CellsFor(height)};
        if (!stbrp_pack_rects(&_packer, &cells, 1)) {
            return std::nullopt;
        }
        const glm::ivec2 corner(cells.x * kCell, cells.y * kCell);
        _texture->PasteLater(
            corner.x, corner.y, [produce] { return produce().Extruded(kCell); }, glm::ivec2(width, height) + 2 * kCell);
        const Vec2 min = corner + kCell;
        return Rect::FromMinMax(min / _texture->Size(), (min + Vec2(width, height)) / _texture->Size());
    }

    Ptr<Texture> GetTexture() const { return _texture; }
    /// Whether anything outside the atlas still draws with it: a mesh or a material that keeps its texture, or a
    /// renderer that drew with it lately. The sprites placed on it do not keep it.
    bool IsHeld() const { return _texture->Owners() > 1 || _texture->DrawnLately(); }
    std::vector<std::string>& Keys() { return _keys; }

private:
    Ptr<PageTexture> _texture;
    std::vector<stbrp_node> _nodes;
    stbrp_context _packer{};
    /// The pictures placed on it, so that they are placed again once it is handed back.
    std::vector<std::string> _keys;
};

/// Where a picture lies. The atlas holds its pages' textures only through the pages, so that a page that no sprite,
/// mesh or material holds any more can be told apart.
struct Spot {
    Page* page = nullptr;
    Rect uv;
};

/// A list, so that a page handed back leaves the others where they are.
using Pages = std::list<Page>;

struct Atlases {
    std::map<std::string, Pages> groups;
    std::map<std::string, Spot> placed;
};

Global<Atlases> atlases;

Sprite::Placement PlaceAlone(int width, int height, std::function<Bitmap()> produce) {
    Ptr<Texture> texture = New<Texture>(width, height);
    texture->SetFilter(TextureFilter::Mipmapped);
    texture->PasteLater(0, 0, std::move(produce));
    return {texture};
}

Spot PlaceOnPage(Pages& pages, int pageSize, int width, int height, const std::function<Bitmap()>& produce) {
    // The newest page first: what is needed at the same time is likely to be drawn together.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        if (const std::optional<Rect> uv = page->Place(width, height, produce)) {
            return {&*page, *uv};
        }
    }
    Page& page = pages.emplace_back(pageSize);
    return {&page, page.Place(width, height, produce).value()};
}

/// A picture wider than about half a page would leave the rest of its band empty: it gets a texture of its own, which
/// goes with its sprite.
bool FitsPage(int pageSize, int width, int height) {
    return std::max(width, height) <= pageSize / 2 + 2 * kCell && width * height <= kLargestSharedArea;
}

} // namespace

Sprite::Placement Place(const std::string& group, const std::string& key, int width, int height,
                        std::function<Bitmap()> produce, int pageSize) {
    if (!FitsPage(pageSize, width, height)) {
        return PlaceAlone(width, height, std::move(produce));
    }
    Spot& spot = atlases->placed[key];
    if (!spot.page) {
        spot = PlaceOnPage(atlases->groups[group], pageSize, width, height, produce);
        spot.page->Keys().push_back(key);
    }
    return {spot.page->GetTexture(), spot.uv, true};
}

int HandBackUnheldPages() {
    int handedBack = 0;
    for (auto& [name, pages] : atlases->groups) {
        for (auto page = pages.begin(); page != pages.end();) {
            if (page->IsHeld()) {
                ++page;
                continue;
            }
            for (const std::string& key : page->Keys()) {
                atlases->placed.erase(key);
            }
            page = pages.erase(page);
            ++handedBack;
        }
    }
    return handedBack;
}

int PageCount() {
    int count = 0;
    for (const auto& [name, pages] : atlases->groups) {
        count += static_cast<int>(pages.size());
    }
    return count;
}

} // namespace velmora::Atlas
