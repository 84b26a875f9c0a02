#include "engine/core/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PackedPicture.h"
#include "engine/graphics/Texture.h"
#include "render/meshes/PaintedPieceBaker.h"
#include "tools/pack/ContentBuild.h"
#include "tools/pack/art/SvgRasteriser.h"

namespace velmora {
namespace {

constexpr int kArtOrder = 100;
// Change it with anything that changes the pixels made of the same SVG.
constexpr std::string_view kCacheVersion = "picture 1";
// A piece of furniture stands on the lowest part of its drawing, unless its picture says otherwise.
constexpr Vec2 kPiecePivot{0.5f, 0};
// Small pictures get two pixels a unit, to stay sharp on a dense screen; larger ones would cost too much.
constexpr float kFineScale = 2;
constexpr float kLargestFineSide = 512;
constexpr std::string_view kDesktopIcon = "app/icon";
// The players' avatars are also published on the backend's content network, each as a picture file of its own under
// the key that names it.
constexpr std::string_view kAvatarFolder = "avatars/";
constexpr std::string_view kStandByAvatar = "avatars/avatar_default";
constexpr std::string_view kPublishedAvatarPrefix = "remote/files/velmora/common/avatar/social_avatar_";

/// From `width` and `height`, or else from the view box.
Vec2 ReadSize(const Node& svg) {
    const Vec4 viewBox = svg.Get<Vec4>("viewBox");
    const Vec2 size(svg.Get("width", viewBox.z), svg.Get("height", viewBox.w));
    if (size.x <= 0 || size.y <= 0) {
        svg.Fail("a picture needs a width and a height, or a viewBox");
    }
    return size;
}

/// "all", "sides top-and-bottom" or "left top right bottom".
SpriteBorder ReadBorder(const Node& svg, Vec2 size) {
    const size_t count = SplitWords(svg.Text("border", "0")).size();
    if (count != 1 && count != 2 && count != 4) {
        svg.Fail("a border is one, two or four numbers");
    }
    const Vec4 v = svg.Get<Vec4>("border");
    const SpriteBorder border = count == 2 ? SpriteBorder{v.x, v.y, v.x, v.y} : SpriteBorder{v.x, v.y, v.z, v.w};
    if (std::min({v.x, v.y, v.z, v.w}) < 0 || border.left + border.right > size.x ||
        border.top + border.bottom > size.y) {
        svg.Fail("the border does not fit the picture");
    }
    return border;
}

Sprite::Layout ReadLayout(const Node& svg) {
    Sprite::Layout layout{ReadSize(svg)};
    layout.pivot = svg.Get("pivot", svg.Has("depth") ? kPiecePivot : layout.pivot);
    layout.border = ReadBorder(svg, layout.size);
    layout.pixelsPerUnit = svg.Get("pixelsPerUnit", layout.pixelsPerUnit);
    if (layout.pixelsPerUnit <= 0) {
        svg.Fail("pixelsPerUnit must be above 0");
    }
    return layout;
}

/// The renderer would silently draw nothing, or black, for a reference to an id that is not there.
void CheckReferences(const Node& node, std::string_view document) {
    constexpr std::string_view kUrl = "url(#";
    for (const auto& [name, value] : node.attributes) {
        std::string id;
        if (value.starts_with(kUrl)) {
            id = value.substr(kUrl.size(), value.find(')') - kUrl.size());
        } else if (name.ends_with("href") && value.starts_with('#')) {
            id = value.substr(1);
        }
        if (!id.empty() && !ContainsText(document, " id=\"" + id + '"')) {
            node.Fail(Format("nothing in the picture has the id \"{0}\"", id));
        }
    }
    for (const Ptr<Node>& child : node.children) {
        CheckReferences(*child, document);
    }
}

/// The picture as a standalone document, without the attributes that do not affect its pixels.
std::string DocumentOf(const Node& svg, Vec2 size) {
    const Ptr<Node> root = New<Node>(svg);
    for (std::string_view ours : {"border", "pivot", "pixelsPerUnit", "scale", "wrap", "material", "depth"}) {
        root->Remove(ours);
    }
    root->Set("xmlns", "http://www.w3.org/2000/svg");
    root->Set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    root->Set("viewBox", svg.Text("viewBox", Format("0 0 {0} {1}", size.x, size.y)));
    root->Set("preserveAspectRatio", svg.Text("preserveAspectRatio", "none"));
    root->Remove("width");
    root->Remove("height");
    return root->ToXml();
}

Bytes Rasterise(const Node& svg, const std::string& document, int width, int height) {
    CheckReferences(svg, document);
    try {
        return RasteriseSvg(document, width, height).Compress();
    } catch (const std::runtime_error& error) {
        svg.Fail(error.what());
    }
}

Bytes PackPicture(const ContentBuild& build, const ContentEntry& entry) {
    const Node& svg = *entry.node;
    PackedPicture picture{.path = entry.path, .layout = ReadLayout(svg), .wrap = svg.Get<TextureWrap>("wrap")};
    const Vec2 size = picture.layout.size;
    const float scale = svg.Get("scale", std::max(size.x, size.y) <= kLargestFineSide ? kFineScale : 1);
    picture.width = CeilToInt(size.x * scale);
    picture.height = CeilToInt(size.y * scale);
    if (!Bitmap::IsSaneSize(picture.width, picture.height)) {
        svg.Fail(Format("a picture cannot be {0} by {1} pixels", picture.width, picture.height));
    }
    const std::string document = DocumentOf(svg, size);
    const Bytes pixels = build.Cached(Concat(kCacheVersion, " ", picture.width, "x", picture.height, document),
                                      [&] { return Rasterise(svg, document, picture.width, picture.height); });
    picture.compressedPixels = pixels;
    return picture.Write();
}

/// `material="PATH"` on a picture is short for a material of that path which shows it.
void AddMaterials(ContentBuild& build, const ContentEntry& picture) {
    const Ptr<Node> node = New<Node>();
    node->name = "Material";
    node->file = picture.node->file;
    node->line = picture.node->line;
    node->Set("sprite", picture.path);
    for (const std::string& path : SplitWords(picture.node->Text("material"))) {
        build.Add(Material::kKind, ContentEntry{.path = path, .bundle = picture.bundle, .node = node}, node->Encode());
    }
}

/// The avatar's picture as the content network serves it, beside the packages.
void PublishAvatar(ContentBuild& build, const ContentEntry& entry, const Bytes& packed) {
    if (!entry.path.starts_with(kAvatarFolder) || entry.path == kStandByAvatar) {
        return;
    }
    const PackedPicture picture = PackedPicture::Read(packed);
    const std::optional<Bitmap> pixels = Bitmap::Expand(picture.width, picture.height, picture.compressedPixels);
    if (!pixels) {
        entry.node->Fail("the picture of an avatar cannot be read back");
    }
    build.WriteFile(Concat(kPublishedAvatarPrefix, entry.path.substr(kAvatarFolder.size()), ".png"),
                    pixels->EncodePng());
}

/// `depth="D"` on a picture also makes a mesh of its path: the drawing cut out and D world units thick.
void AddPiece(ContentBuild& build, const ContentEntry& entry, const Bytes& packed) {
    const float depth = entry.node->Get<float>("depth");
    if (depth <= 0) {
        entry.node->Fail("a piece's depth must be above 0");
    }
    const PackedPicture picture = PackedPicture::Read(packed);
    std::optional<Bitmap> pixels = Bitmap::Expand(picture.width, picture.height, picture.compressedPixels);
    if (!pixels) {
        entry.node->Fail("the picture of a piece cannot be read back");
    }
    const PaintedPieceBaker::Shape shape{.size = picture.layout.size / picture.layout.pixelsPerUnit,
                                         .pivot = picture.layout.pivot,
                                         .depth = depth,
                                         .standsOnItsCut = !entry.node->Has("pivot")};
    const Ptr<Mesh> mesh = PaintedPieceBaker::Bake(*pixels, shape);
    if (mesh->Triangles().empty()) {
        entry.node->Fail("a piece's picture has no opaque part to cut out");
    }
    build.Add(Mesh::kKind, ContentEntry{.path = entry.path, .bundle = entry.bundle, .node = entry.node},
              mesh->Encode());
}

void BuildArt(ContentBuild& build) {
    build.Add(Mesh::kKind, Mesh::Quad()->Name(), {});
    build.Add(Mesh::kKind, Mesh::Sphere()->Name(), {});

    const std::vector<ContentEntry> entries = build.Entries("svg");
    std::vector<Bytes> packed(entries.size());
    build.InParallel(entries.size(), [&](size_t i) {
        packed[i] = PackPicture(build, entries[i]);
        if (entries[i].node->Has("depth")) {
            // The cut is made again whenever the picture changes: the cache keys the pixels, not the mesh.
            AddPiece(build, entries[i], packed[i]);
        }
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        if (packed[i].empty()) {
            continue;
        }
        build.Attempt([&] {
            build.Add(Sprite::kKind, entries[i], packed[i]);
            build.Add(Texture::kKind, entries[i], {});
            AddMaterials(build, entries[i]);
            PublishAvatar(build, entries[i], packed[i]);
        });
    }
}

/// The desktop's menus show the program by this picture, written out as a standalone document beside the packages.
/// Content without it, such as a test's, has no icon.
void WriteDesktopIcon(ContentBuild& build) {
    for (const ContentEntry& entry : build.Entries("svg")) {
        if (entry.path != kDesktopIcon) {
            continue;
        }
        const Node& svg = *entry.node;
        const Vec2 size = ReadSize(svg);
        const Ptr<Node> root = Node::ParseXml(DocumentOf(svg, size), entry.node->file);
        root->Set("width", Format("{0}", size.x));
        root->Set("height", Format("{0}", size.y));
        build.WriteFile("velmora.svg", AsBytes(root->ToXml()));
    }
}

CONTENT_STEP(kArtOrder, BuildArt);
CONTENT_STEP(kArtOrder, WriteDesktopIcon);

} // namespace
} // namespace velmora
