#include "engine/graphics/Texture.h"

#include "engine/assets/Package.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PackedPicture.h"
#include "engine/graphics/QualitySettings.h"

#include <atomic>
#include <bit>

#include <epoxy/gl.h>

namespace velmora {
namespace {

constexpr float kByteScale = 255;
// A rectangle on this grid has whole pixels at every mipmap level.
constexpr int kMipmapGrid = 1 << Texture::kDeepestMipmap;
/// A bound on the pixels that a picture's first drawing unpacks ahead at once: eight pages of an atlas.
constexpr size_t kBytesUnpackedTogether = size_t{32} << 20;
/// The changes to parts of a picture that are told apart; more at once, as a picture filled row by row, and those who
/// compare with a revision from before them take the picture as changed whole.
constexpr size_t kMostRevisedAreas = 256;
/// How far from a pixel a filtered sample may lie and still read it: half a pixel of the level that it reads, the
/// full-size one's or the deepest's, whose pixels that a change reaches cover the change's area on the grid; each with
/// a pixel to spare.
constexpr float kSampleReach = 0.5f + 1;
constexpr float kMipmapSampleReach = 0.5f * kMipmapGrid + 1;
/// Beyond any texture's edge, and small enough that a float beside it still tells a pixel from the next.
constexpr float kBeyondTheEdges = 1e5f;

/// Textures are made and changed on other threads too, as pictures are unpacked.
uint64_t NextRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

GLenum GlFormat(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

/// Two framebuffers through which one level of a texture is drawn into the next.
struct LevelFramebuffers {
    GpuHandle reading{GpuHandle::Kind::Framebuffer};
    GpuHandle writing{GpuHandle::Kind::Framebuffer};
};

Global<LevelFramebuffers> levelFramebuffers;

/// The part of a texture's mipmaps that an upload changed, on the grid of the deepest level, or all of them.
struct LevelWork {
    GLuint texture = 0;
    glm::ivec2 size;
    int deepest = 0;
    bool whole = true;
    glm::ivec2 start;
    glm::ivec2 end;
};

/// While textures are prepared together, the levels that their uploads changed, made once all are uploaded.
Global<std::optional<std::vector<LevelWork>>> deferredLevels;

glm::ivec2 LevelSize(glm::ivec2 size, int depth) {
    return glm::max(size >> depth, glm::ivec2(1));
}

/// Puts back the framebuffers and the tests of the picture being drawn, which a texture may be brought up to date in
/// the middle of.
class BoundFramebuffers {
public:
    BoundFramebuffers() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_drawing);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_reading);
        glGetBooleanv(GL_COLOR_WRITEMASK, _colorMask.data());
        _scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    BoundFramebuffers(const BoundFramebuffers&) = delete;
    BoundFramebuffers& operator=(const BoundFramebuffers&) = delete;

    ~BoundFramebuffers() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_drawing));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_reading));
        glColorMask(_colorMask[0], _colorMask[1], _colorMask[2], _colorMask[3]);
        if (_scissored) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

private:
    GLint _drawing = 0;
    GLint _reading = 0;
    std::array<GLboolean, 4> _colorMask{};
    bool _scissored = false;
};

/// A framebuffer left holding a texture would keep it from being let go.
void DetachLevelFramebuffers() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, levelFramebuffers->reading.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, levelFramebuffers->writing.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

/// Each level a depth at a time across the textures, drawn from the one above it by the filtering blit with which the
/// driver makes whole levels itself.
void MakeLevels(const std::vector<LevelWork>& work) {
    if (work.empty()) {
        return;
    }
    const BoundFramebuffers kept;
    levelFramebuffers->reading.Create();
    levelFramebuffers->writing.Create();
    const int deepest = std::ranges::max(work, {}, &LevelWork::deepest).deepest;
    for (int depth = 1; depth <= deepest; ++depth) {
        for (const LevelWork& levels : work) {
            if (depth > levels.deepest) {
                continue;
            }
            glBindFramebuffer(GL_READ_FRAMEBUFFER, levelFramebuffers->reading.Name());
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, levels.texture, depth - 1);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, levelFramebuffers->writing.Name());
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, levels.texture, depth);
            if (levels.whole) {
                const glm::ivec2 from = LevelSize(levels.size, depth - 1);
                const glm::ivec2 to = LevelSize(levels.size, depth);
                glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
                continue;
            }
            const glm::ivec2 from = levels.start >> (depth - 1);
            const glm::ivec2 to = levels.end >> (depth - 1);
            glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x / 2, from.y / 2, to.x / 2, to.y / 2,
                              GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
    }
    DetachLevelFramebuffers();
}

/// Where each pixel of a level reads the level above along one axis, as the filtering blit that makes levels samples
/// it: the two pixels nearest its centre, and the second's weight, from where its centre falls in 256ths of a pixel.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        // (i + 1/2) * from / to - 1/2 pixels, rounded to the nearest 256th; never below 0, as a level is never larger.
        const int64_t centre = ((2 * i + 1) * int64_t{from} * 256 + to) / (2 * int64_t{to}) - 128;
        const int first = static_cast<int>(centre >> 8);
        taps[static_cast<size_t>(i)] = {.first = std::min(first, from - 1),
                                        .second = std::min(first + 1, from - 1),
                                        .weight = static_cast<int>(centre & 255)};
    }
    return taps;
}

/// The level below, of `size`: each pixel the blend of the four of the level above nearest its centre, along each row
/// and then between the rows, each rounded to a whole step, as the driver's filtering blit blends them: the level that
/// drawing would make.
Bitmap NextLevel(const Bitmap& above, glm::ivec2 size) {
    Bitmap level(size.x, size.y, above.GetFormat());
    const int channels = above.BytesPerPixel();
    if (glm::ivec2(above.Width(), above.Height()) == size * 2) {
        // Halved evenly, each pixel weighs its four equally: the mean of each row's pair, then of the two, each
        // rounded half up.
        for (int y = 0; y < size.y; ++y) {
            const uint8_t* low = above.At(0, 2 * y);
            const uint8_t* high = above.At(0, 2 * y + 1);
            uint8_t* out = level.At(0, y);
            for (int x = 0; x < size.x; ++x) {
                for (int channel = 0; channel < channels; ++channel) {
                    const int left = 2 * x * channels + channel;
                    const int right = left + channels;
                    const int lowMean = (low[left] + low[right] + 1) >> 1;
                    const int highMean = (high[left] + high[right] + 1) >> 1;
                    out[x * channels + channel] = static_cast<uint8_t>((lowMean + highMean + 1) >> 1);
                }
            }
        }
        return level;
    }
    const std::vector<Tap> across = TapsAlong(above.Width(), size.x);
    const std::vector<Tap> down = TapsAlong(above.Height(), size.y);
    for (int y = 0; y < size.y; ++y) {
        const Tap& row = down[static_cast<size_t>(y)];
        uint8_t* out = level.At(0, y);
        for (int x = 0; x < size.x; ++x) {
            const Tap& column = across[static_cast<size_t>(x)];
            const uint8_t* lowLeft = above.At(column.first, row.first);
            const uint8_t* lowRight = above.At(column.second, row.first);
            const uint8_t* highLeft = above.At(column.first, row.second);
            const uint8_t* highRight = above.At(column.second, row.second);
            for (int channel = 0; channel < channels; ++channel) {
                const int low =
                    (lowLeft[channel] * (256 - column.weight) + lowRight[channel] * column.weight + 128) >> 8;
                const int high =
                    (highLeft[channel] * (256 - column.weight) + highRight[channel] * column.weight + 128) >> 8;
                *out++ = static_cast<uint8_t>((low * (256 - row.weight) + high * row.weight + 128) >> 8);
            }
        }
    }
    return level;
}

struct BuiltInTextures {
    BuiltInTextures() { white->Fill(Color::White()); }

    Ptr<Texture> white = New<Texture>(1, 1);
};

Global<BuiltInTextures> builtIn;

/// The textures that have a copy on the GPU, in the order they were first uploaded.
struct TexturesOnGpu {
    std::vector<Texture*> textures;
};

Global<TexturesOnGpu> onGpu;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp01(value) * kByteScale + 0.5f);
}

std::array<uint8_t, 4> ToPixel(Color color, PixelFormat format) {
    if (format == PixelFormat::SingleChannel) {
        return {ToByte(color.a)};
    }
    return {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a), ToByte(color.a)};
}

/// Copies where the two meet; each corner is in the texture's pixels.
void CopyOverlap(const Bitmap& from, glm::ivec2 fromCorner, Bitmap& to, glm::ivec2 toCorner) {
    const glm::ivec2 min = glm::max(fromCorner, toCorner);
    const glm::ivec2 max =
        glm::min(fromCorner + glm::ivec2(from.Width(), from.Height()), toCorner + glm::ivec2(to.Width(), to.Height()));
    if (min.x >= max.x || min.y >= max.y) {
        return;
    }
    const size_t rowBytes = static_cast<size_t>(max.x - min.x) * from.BytesPerPixel();
    for (int y = min.y; y < max.y; ++y) {
        std::memcpy(to.At(min.x - toCorner.x, y - toCorner.y), from.At(min.x - fromCorner.x, y - fromCorner.y),
                    rowBytes);
    }
}

} // namespace

Ptr<Texture> Texture::Load(const AssetSource& source) {
    // The pixels are packed once, with the sprite of the same path.
    const Package::Entry* entry = source.package->Find(Sprite::kKind, source.path);
    if (!entry) {
        return nullptr;
    }
    const PackedPicture picture = PackedPicture::Read(source.package->Read(*entry));
    Ptr<Texture> texture = New<Texture>(picture.width, picture.height);
    texture->SetName(source.Name());
    texture->SetFilter(TextureFilter::Mipmapped);
    texture->SetWholePicture(true);
    texture->SetWrap(picture.wrap);
    texture->PasteLater(0, 0, picture.Producer(source.package));
    return texture;
}

Texture::Texture(int width, int height, PixelFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _revision(NextRevision()) {
    _revisedAreasSince = _revision;
}

Texture::Texture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height(), pixels.GetFormat()) {
    _pixels = std::move(pixels);
    _painted = true;
}

Texture::~Texture() {
    if (onGpu.Exists()) {
        std::erase(onGpu->textures, this);
    }
}

template <class Undrawn>
int Texture::ReleaseGpuCopiesWhere(Undrawn undrawn) {
    int released = 0;
    std::erase_if(onGpu->textures, [&](Texture* texture) {
        if (!texture->_gpu.Exists()) {
            return true;
        }
        if (!undrawn(*texture) || !texture->CanProduceAgain()) {
            return false;
        }
        // The next Bind finds the storage new and uploads the pictures again from their sources, or its camera draws
        // it again.
        texture->ReleaseGpuCopy();
        ++released;
        return true;
    });
    return released;
}

int Texture::ReleaseGpuCopiesUndrawnSince(int frame) {
    return ReleaseGpuCopiesWhere([frame](const Texture& texture) { return texture.LastDrawnFrame() < frame; });
}

int Texture::ReleaseGpuCopiesUndrawnSincePicture(int picture) {
    return ReleaseGpuCopiesWhere([picture](const Texture& texture) { return texture.LastDrawnPicture() < picture; });
}

int Texture::ReleaseGpuCopiesNotIn(std::span<Texture* const> read) {
    std::vector<const Texture*> kept(read.begin(), read.end());
    std::ranges::sort(kept);
    return ReleaseGpuCopiesWhere(
        [&kept](const Texture& texture) { return !std::ranges::binary_search(kept, &texture); });
}

size_t Texture::GpuBytes() const {
    if (!_gpu.Exists()) {
        return 0;
    }
    const size_t pixelBytes = _format == PixelFormat::Rgba ? 4 : 1;
    // A mipmapped texture's storage holds every level, however deep its sampling goes.
    const int levels =
        _filter == TextureFilter::Mipmapped ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) : 1;
    size_t bytes = 0;
    for (int depth = 0; depth < levels; ++depth) {
        const glm::ivec2 size = LevelSize({_width, _height}, depth);
        bytes += static_cast<size_t>(size.x) * size.y * pixelBytes;
    }
    return bytes;
}

Texture::GpuTally Texture::TallyOnGpu() {
    GpuTally tally;
    for (const Texture* texture : onGpu->textures) {
        if (const size_t bytes = texture->GpuBytes(); bytes > 0) {
            ++tally.textures;
            tally.bytes += bytes;
        }
    }
    return tally;
}

Ptr<Texture> Texture::White() {
    return builtIn->white;
}

Ptr<Texture> Texture::Decode(ByteView file) {
    std::optional<Bitmap> pixels = Bitmap::Decode(file);
    return pixels ? New<Texture>(std::move(*pixels)) : nullptr;
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    _samplingChanged = true;
    MarkChanged(0, 0, _width, _height);
    MarkRevised();
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    _samplingChanged = true;
    MarkRevised();
}

void Texture::SetWholePicture(bool whole) {
    _wholePicture = whole;
    _samplingChanged = true;
    MarkChanged(0, 0, _width, _height);
    MarkRevised();
}

void Texture::SetAnisoLevel(int level) {
    _anisoLevel = std::max(level, 1);
    _samplingChanged = true;
}

const Bitmap& Texture::Pixels() {
    ResolvePixels();
    return _pixels;
}

Bitmap Texture::PixelsIn(glm::ivec2 corner, glm::ivec2 size) {
    Bitmap area(std::max(size.x, 0), std::max(size.y, 0), _format);
    // Read back when it was painted, drawn into, or is all one clear picture.
    if (!_pixels.IsEmpty() || _painted || (_sources.empty() && _patches.empty())) {
        CopyOverlap(Pixels(), {}, area, corner);
        return area;
    }
    for (std::vector<Patch>* patches : {&_sources, &_patches}) {
        for (Patch& patch : *patches) {
            if (!patch.MayOverlap(corner, size)) {
                continue;
            }
            // What is unpacked ahead is kept for the upload, rather than unpacked once for this and again for that.
            if (patch.ahead) {
                patch.made = Produce(patch);
            }
            CopyOverlap(patch.made ? *patch.made : patch.produce(), {patch.x, patch.y}, area, corner);
        }
    }
    return area;
}

bool Texture::Patch::MayOverlap(glm::ivec2 corner, glm::ivec2 areaSize) const {
    if (!size) {
        return true;
    }
    const glm::ivec2 start(x, y);
    return glm::all(glm::lessThan(start, corner + areaSize)) && glm::all(glm::lessThan(corner, start + *size));
}

const SpriteShape& Texture::ShapeIn(glm::ivec2 corner, glm::ivec2 size, bool fullSizeOnly) {
    for (const KeptShape& kept : _shapes) {
        if (kept.corner == corner && kept.size == size && kept.fullSizeOnly == fullSizeOnly) {
            return kept.shape;
        }
    }
    const SpriteShape shape = SpriteShape::Of(PixelsIn(corner, size), Rect::FromMinMax({}, Vec2(size)), fullSizeOnly);
    return _shapes.emplace_back(KeptShape{corner, size, fullSizeOnly, shape}).shape;
}

bool Texture::IsOpaqueIn(glm::ivec2 corner, glm::ivec2 size) {
    for (const KeptOpacity& kept : _opacities) {
        if (kept.corner == corner && kept.size == size) {
            return kept.opaque;
        }
    }
    bool opaque = _format == PixelFormat::Rgba && size.x > 0 && size.y > 0;
    if (opaque) {
        const Bitmap pixels = PixelsIn(corner, size);
        for (int y = 0; y < size.y && opaque; ++y) {
            for (int x = 0; x < size.x && opaque; ++x) {
                opaque = pixels.At(x, y)[3] == 255;
            }
        }
    }
    return _opacities.emplace_back(KeptOpacity{corner, size, opaque}).opaque;
}

void Texture::ResolvePixels() {
    if (_pixels.IsEmpty() && _sources.empty() && !_patches.empty() && _patches.front().x == 0 &&
        _patches.front().y == 0) {
        // A picture that fills the texture by itself, as a loaded one does, becomes its copy rather than being copied
        // into one.
        Bitmap first = Produce(_patches.front());
        const glm::ivec2 size(first.Width(), first.Height());
        if (size == glm::ivec2(_width, _height) && first.GetFormat() == _format) {
            _pixels = std::move(first);
        } else {
            _pixels = Bitmap(_width, _height, _format);
            _pixels.Paste(0, 0, first);
        }
        MarkChanged(0, 0, size.x, size.y);
        if (!_painted) {
            _sources.push_back(std::move(_patches.front()));
        }
        _patches.erase(_patches.begin());
    }
    if (_pixels.IsEmpty()) {
        _pixels = Bitmap(_width, _height, _format);
        for (Patch& source : _sources) {
            _pixels.Paste(source.x, source.y, Produce(source));
        }
    }
    for (Patch& patch : std::exchange(_patches, {})) {
        const Bitmap pixels = Produce(patch);
        _pixels.Paste(patch.x, patch.y, pixels);
        MarkChanged(patch.x, patch.y, pixels.Width(), pixels.Height());
        if (!_painted) {
            _sources.push_back(std::move(patch));
        }
    }
}

void Texture::MarkPainted() {
    ResolvePixels();
    _painted = true;
    _sources.clear();
}

Color Texture::GetPixel(int x, int y) {
    const Bitmap one = PixelsIn({std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1)}, {1, 1});
    const uint8_t* pixel = one.At(0, 0);
    if (_format == PixelFormat::SingleChannel) {
        return Color::White().WithAlpha(pixel[0] / kByteScale);
    }
    const float alpha = pixel[3];
    return alpha == 0 ? Color::Clear()
                      : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / kByteScale};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    MarkPainted();
    std::copy_n(ToPixel(color, _format).begin(), _pixels.BytesPerPixel(), _pixels.At(x, y));
    MarkChanged(x, y, 1, 1);
    MarkRevisedIn({x, y}, {1, 1});
}

void Texture::Fill(Color color) {
    Bitmap row(_width, 1, _format);
    const std::array<uint8_t, 4> pixel = ToPixel(color, _format);
    for (int x = 0; x < _width; ++x) {
        std::copy_n(pixel.begin(), row.BytesPerPixel(), row.At(x, 0));
    }
    for (int y = 0; y < _height; ++y) {
        Paste(0, y, row);
    }
}

void Texture::Paste(int x, int y, const Bitmap& pixels) {
    MarkPainted();
    _pixels.Paste(x, y, pixels);
    MarkChanged(x, y, pixels.Width(), pixels.Height());
    MarkRevisedIn({x, y}, {pixels.Width(), pixels.Height()});
}

void Texture::PasteLater(int x, int y, std::function<Bitmap()> produce, std::optional<glm::ivec2> size) {
    if (size) {
        MarkRevisedIn({x, y}, *size);
    } else {
        MarkRevised();
    }
    _patches.push_back({.x = x, .y = y, .produce = std::move(produce), .size = size});
}

void Texture::MarkRevised() {
    _revision = NextRevision();
    _revisedAreas.clear();
    _revisedAreasSince = _revision;
    _shapes.clear();
    _opacities.clear();
}

void Texture::MarkRevisedIn(glm::ivec2 corner, glm::ivec2 size) {
    _revision = NextRevision();
    if (_revisedAreas.size() == kMostRevisedAreas) {
        const auto kept = _revisedAreas.begin() + kMostRevisedAreas / 2;
        _revisedAreasSince = std::prev(kept)->revision;
        _revisedAreas.erase(_revisedAreas.begin(), kept);
    }
    _revisedAreas.push_back({.revision = _revision, .corner = corner, .size = size});
    const Patch changed{.x = corner.x, .y = corner.y, .size = size};
    std::erase_if(_shapes, [&](const KeptShape& kept) { return changed.MayOverlap(kept.corner, kept.size); });
    std::erase_if(_opacities, [&](const KeptOpacity& kept) { return changed.MayOverlap(kept.corner, kept.size); });
}

std::optional<std::vector<Rect>> Texture::ReachOfChangesSince(uint64_t revision) const {
    if (revision == _revision) {
        return std::vector<Rect>{};
    }
    // A revision from before the list, or of another texture that once stood at the same address, is not this one's
    // to compare with: every revision it had came before this texture was made.
    if (revision < _revisedAreasSince || revision > _revision || _wrap == TextureWrap::Repeat || Anisotropy() > 1) {
        return std::nullopt;
    }
    const bool mipmapped = _filter == TextureFilter::Mipmapped;
    const float reach = mipmapped ? kMipmapSampleReach : kSampleReach;
    std::vector<Rect> reached;
    for (const RevisedArea& area : _revisedAreas) {
        if (area.revision <= revision) {
            continue;
        }
        glm::ivec2 corner = area.corner;
        glm::ivec2 size = area.size;
        if (mipmapped) {
            const std::optional<LevelArea> levels = LevelAreaOf(corner, size);
            if (!levels) {
                return std::nullopt;
            }
            corner = levels->corner;
            size = levels->size;
        }
        Vec2 min = Vec2(corner) - reach;
        Vec2 max = Vec2(corner + size) + reach;
        // A sample beyond an edge reads the pixels along it.
        const Vec2 edge = Size();
        for (int axis = 0; axis < 2; ++axis) {
            min[axis] = min[axis] <= 0 ? -kBeyondTheEdges : min[axis];
            max[axis] = max[axis] >= edge[axis] ? kBeyondTheEdges : max[axis];
        }
        reached.push_back(Rect::FromMinMax(min, max));
    }
    return reached;
}

void Texture::MarkChanged(int x, int y, int width, int height) {
    const Rect area = Rect::FromMinMax(Vec2(x, y), Vec2(x + width, y + height));
    const Rect before = _changed.value_or(area);
    _changed = Rect::FromMinMax(glm::min(before.Min(), area.Min()), glm::max(before.Max(), area.Max()));
}

bool Texture::BindStorage() {
    const bool isNew = _gpu.Create();
    _lastDrawnFrame = Time::FrameCount();
    _lastDrawnPicture = Graphics::PicturesDrawn();
    if (isNew) {
        onGpu->textures.push_back(this);
    }
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    if (isNew) {
        DefineStorage();
    }
    const bool filteringChanged =
        std::exchange(_filteringRevision, QualitySettings::FilteringRevision()) != QualitySettings::FilteringRevision();
    if (std::exchange(_samplingChanged, false) || isNew || filteringChanged) {
        ApplySampling();
    }
    return isNew;
}

int Texture::DeepestMipmap() const {
    return _wholePicture ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) - 1 : kDeepestMipmap;
}

void Texture::ApplySampling() {
    const GLint magnify = _filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = _filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DeepestMipmap());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    ApplyAnisotropy();
}

int Texture::Anisotropy() const {
    if (_filter != TextureFilter::Mipmapped) {
        return 1;
    }
    switch (QualitySettings::GetAnisotropicFiltering()) {
    case AnisotropicFiltering::Disable: return 1;
    case AnisotropicFiltering::Enable: return _anisoLevel;
    case AnisotropicFiltering::ForceEnable: return std::max(_anisoLevel, QualitySettings::kForcedAnisoLevel);
    }
    return 1;
}

void Texture::ApplyAnisotropy() const {
    if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        return;
    }
    GLfloat largest = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &largest);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::clamp(static_cast<GLfloat>(Anisotropy()), 1.f, largest));
}

void Texture::DefineStorage() {
    const bool colored = _format == PixelFormat::Rgba;
    _levelsDefined = _filter == TextureFilter::Mipmapped;
    if (_levelsDefined) {
        // Every level at once, as deep as a whole picture's go, rather than one allocation a level.
        glTexStorage2D(GL_TEXTURE_2D, std::bit_width(static_cast<unsigned>(std::max(_width, _height))),
                       colored ? GL_RGBA8 : GL_R8, _width, _height);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, colored ? GL_RGBA8 : GL_R8, _width, _height, 0, colored ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
}

void Texture::UpdateMipmaps() {
    if (_filter == TextureFilter::Mipmapped && *deferredLevels) {
        DefineLevels();
        (*deferredLevels)->push_back({.texture = _gpu.Name(), .size = {_width, _height}, .deepest = DeepestMipmap()});
        return;
    }
    if (_filter == TextureFilter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Bind() {
    const bool isNew = BindStorage();
    if (!isNew && !_changed && !_painted && _pixels.IsEmpty()) {
        UploadPatches();
        return;
    }
    ResolvePixels();
    if (isNew) {
        MarkChanged(0, 0, _width, _height);
    }
    if (_changed) {
        Upload();
    }
    if (!_painted) {
        _pixels = {};
    }
}

void Texture::UploadPatches() {
    std::vector<Patch> pasted = std::exchange(_patches, {});
    for (Patch& patch : pasted) {
        const Bitmap pixels = Produce(patch);
        const glm::ivec2 corner(patch.x, patch.y);
        const glm::ivec2 size =
            glm::min(glm::ivec2(pixels.Width(), pixels.Height()), glm::ivec2(_width, _height) - corner);
        if (size.x > 0 && size.y > 0) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GlFormat(_format), GL_UNSIGNED_BYTE,
                            pixels.At(0, 0));
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            UploadMipmapsOfPatch(patch, pixels, corner, size, pasted);
        }
        _sources.push_back(std::move(patch));
    }
}

void Texture::UploadMipmapsOfPatch(const Patch& patch, const Bitmap& pixels, glm::ivec2 corner, glm::ivec2 size,
                                   std::span<const Patch> pasted) {
    if (_filter != TextureFilter::Mipmapped) {
        return;
    }
    // The rest of the texture's pixels are not at hand: the levels are made from the patch's alone where nothing else
    // was pasted into the area that they change, whose other pixels are then clear.
    const std::optional<LevelArea> area = LevelAreaOf(corner, size);
    if (!area) {
        if (corner == glm::ivec2(0) && pixels.Width() == _width && pixels.Height() == _height &&
            pixels.GetFormat() == _format) {
            UploadLevelsFrom(pixels, {}, true);
        } else {
            DrawMipmaps(corner, size);
        }
        return;
    }
    const auto overlaps = [&](const Patch& other) {
        return &other != &patch && other.MayOverlap(area->corner, area->size);
    };
    if (std::ranges::any_of(_sources, overlaps) || std::ranges::any_of(pasted, overlaps) ||
        pixels.GetFormat() != _format) {
        DrawMipmaps(corner, size);
        return;
    }
    Bitmap full(area->size.x, area->size.y, _format);
    CopyOverlap(pixels, corner, full, area->corner);
    UploadLevelsFrom(full, area->corner, false);
}

void Texture::Upload() {
    const glm::ivec2 corner = _changed->Min();
    const glm::ivec2 size = _changed->Size();
    _changed.reset();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GlFormat(_format), GL_UNSIGNED_BYTE,
                    _pixels.At(corner.x, corner.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (_filter != TextureFilter::Mipmapped) {
        return;
    }
    const std::optional<LevelArea> area = LevelAreaOf(corner, size);
    if (!area) {
        UploadLevelsFrom(_pixels, {}, true);
        return;
    }
    Bitmap full(area->size.x, area->size.y, _format);
    CopyOverlap(_pixels, {}, full, area->corner);
    UploadLevelsFrom(full, area->corner, false);
}

std::optional<Texture::LevelArea> Texture::LevelAreaOf(glm::ivec2 corner, glm::ivec2 size) const {
    // A picture pasted into an atlas changes a small part of it: only that part of each level is made again.
    const bool whole = corner == glm::ivec2(0) && size == glm::ivec2(_width, _height);
    if (whole || _wholePicture || _width % kMipmapGrid != 0 || _height % kMipmapGrid != 0) {
        return std::nullopt;
    }
    const glm::ivec2 start = corner / kMipmapGrid * kMipmapGrid;
    const glm::ivec2 end = (corner + size + kMipmapGrid - 1) / kMipmapGrid * kMipmapGrid;
    return LevelArea{.corner = start, .size = end - start};
}

void Texture::UploadLevelsFrom(const Bitmap& full, glm::ivec2 corner, bool whole) {
    if (whole) {
        DefineLevels();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Bitmap level;
    for (int depth = 1; depth <= DeepestMipmap(); ++depth) {
        const glm::ivec2 size =
            whole ? LevelSize({_width, _height}, depth) : glm::ivec2(full.Width(), full.Height()) >> depth;
        level = NextLevel(depth == 1 ? full : level, size);
        const glm::ivec2 at = corner >> depth;
        glTexSubImage2D(GL_TEXTURE_2D, depth, at.x, at.y, size.x, size.y, GlFormat(_format), GL_UNSIGNED_BYTE,
                        level.At(0, 0));
    }
}

void Texture::DrawMipmaps(glm::ivec2 corner, glm::ivec2 size) {
    const std::optional<LevelArea> area = LevelAreaOf(corner, size);
    if (!area) {
        UpdateMipmaps();
        return;
    }
    const glm::ivec2 start = area->corner;
    const glm::ivec2 end = area->corner + area->size;
    if (*deferredLevels) {
        (*deferredLevels)
            ->push_back(
                {.texture = _gpu.Name(), .deepest = kDeepestMipmap, .whole = false, .start = start, .end = end});
        return;
    }
    const BoundFramebuffers kept;
    levelFramebuffers->reading.Create();
    levelFramebuffers->writing.Create();
    for (int depth = 1; depth <= kDeepestMipmap; ++depth) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, levelFramebuffers->reading.Name());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.Name(), depth - 1);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, levelFramebuffers->writing.Name());
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.Name(), depth);
        const glm::ivec2 from = start >> (depth - 1);
        const glm::ivec2 to = end >> (depth - 1);
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x / 2, from.y / 2, to.x / 2, to.y / 2, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    DetachLevelFramebuffers();
}

void Texture::DefineLevels() {
    if (_levelsDefined) {
        return;
    }
    const bool colored = _format == PixelFormat::Rgba;
    for (int depth = 1; depth <= DeepestMipmap(); ++depth) {
        const glm::ivec2 size = LevelSize({_width, _height}, depth);
        glTexImage2D(GL_TEXTURE_2D, depth, colored ? GL_RGBA8 : GL_R8, size.x, size.y, 0, colored ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
    }
}

Bitmap Texture::Produce(Patch& patch) {
    if (const Ptr<Task<std::vector<Bitmap>>> ahead = std::exchange(patch.ahead, nullptr);
        ahead && !ahead->IsCanceled()) {
        return std::move(ahead->Result()[patch.aheadPlace]);
    }
    if (!patch.made) {
        return patch.produce();
    }
    Bitmap pixels = std::move(*patch.made);
    patch.made.reset();
    return pixels;
}

size_t Texture::PatchesToProduce(std::vector<Patch*>& into) {
    // As Bind goes: the copy made again from what was pasted when there is none, then what was pasted since.
    const bool resolves = !_gpu.Exists() || _changed || _painted || !_pixels.IsEmpty();
    const size_t before = into.size();
    const auto add = [&into](Patch& patch) {
        if (!patch.made && !patch.ahead) {
            into.push_back(&patch);
        }
    };
    if (resolves && _pixels.IsEmpty()) {
        std::ranges::for_each(_sources, add);
    }
    std::ranges::for_each(_patches, add);
    return into.size() > before ? static_cast<size_t>(_width) * _height * 4 : 0;
}

void Texture::UnpackAhead(std::span<const Ptr<Texture>> textures) {
    if (!Graphics::IsAvailable()) {
        return;
    }
    std::vector<Patch*> patches;
    for (size_t i = 0; i < textures.size(); ++i) {
        // Pictures placed on one atlas page share its texture.
        if (textures[i] && std::find(textures.begin(), textures.begin() + i, textures[i]) == textures.begin() + i) {
            textures[i]->PatchesToProduce(patches);
        }
    }
    if (patches.empty()) {
        return;
    }
    std::vector<std::function<Bitmap()>> producers;
    for (const Patch* patch : patches) {
        producers.push_back(patch->produce);
    }
    const Ptr<Task<std::vector<Bitmap>>> task = RunTask([producers = std::move(producers)] {
        std::vector<Bitmap> pictures;
        for (const std::function<Bitmap()>& produce : producers) {
            pictures.push_back(produce());
        }
        return pictures;
    });
    for (size_t place = 0; place < patches.size(); ++place) {
        patches[place]->ahead = task;
        patches[place]->aheadPlace = place;
    }
}

void Texture::Prepare(std::span<Texture* const> textures) {
    if (*deferredLevels) {
        return;
    }
    std::vector<Texture*> distinct;
    for (Texture* texture : textures) {
        // A shot's batches mostly follow each other with one texture.
        if (texture && (distinct.empty() || distinct.back() != texture) &&
            std::ranges::find(distinct, texture) == distinct.end()) {
            distinct.push_back(texture);
        }
    }
    deferredLevels->emplace();
    const auto takeWork = [] {
        std::vector<LevelWork> work = std::move(**deferredLevels);
        deferredLevels->reset();
        return work;
    };
    try {
        for (size_t first = 0; first < distinct.size();) {
            // Unpacked together on the cores, as many pictures as keep the memory that they take at once in bounds.
            std::vector<Patch*> patches;
            size_t bytes = 0;
            size_t end = first;
            while (end < distinct.size() && (end == first || bytes < kBytesUnpackedTogether)) {
                bytes += distinct[end++]->PatchesToProduce(patches);
            }
            if (patches.size() > 1) {
                ParallelFor(patches.size(), [&patches](size_t i) { patches[i]->made = patches[i]->produce(); });
            }
            for (; first < end; ++first) {
                distinct[first]->Bind();
            }
        }
    } catch (...) {
        // The textures uploaded before the one that failed still get their levels.
        MakeLevels(takeWork());
        throw;
    }
    MakeLevels(takeWork());
}

} // namespace velmora
