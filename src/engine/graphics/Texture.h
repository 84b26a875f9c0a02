#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SpriteShape.h"
#include "engine/graphics/gl/GpuHandle.h"

#include <functional>
#include <optional>
#include <span>

namespace velmora {

NAMED_ENUM(TextureFilter, Smooth, Nearest, Mipmapped);
NAMED_ENUM(TextureWrap, Clamp, Repeat);

/// A picture that can be drawn with and painted on. Changes reach the GPU when it is next drawn, and only then.
/// Pixel (0, 0) is at the bottom left. Any picture of content/art can be loaded as a texture of its own.
///
/// A texture made only of pixels pasted later keeps no copy of them once the GPU has them: reading it back produces
/// them again, and what is pasted afterwards goes to the GPU on its own. One that is painted on keeps its copy.
class Texture : public Asset {
public:
    static constexpr std::string_view kKind = "texture";
    static Ptr<Texture> Load(const AssetSource& source);
    /// Mipmaps of a texture shared by many pictures stop here: deeper levels would blend an atlas's neighbours
    /// together.
    static constexpr int kDeepestMipmap = 2;

    /// Starts clear.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    static Ptr<Texture> White();
    /// From a PNG or JPEG file; absent when it is damaged.
    static Ptr<Texture> Decode(ByteView file);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }

    TextureFilter Filter() const { return _filter; }
    TextureWrap Wrap() const { return _wrap; }
    /// Whether soft light drawn from it is sampled from the full-size level alone (see Paint): a mipmapped picture
    /// that is clamped at its edges. A repeated one keeps its own sampler.
    bool SamplesSoftly() const { return _filter == TextureFilter::Mipmapped && _wrap == TextureWrap::Clamp; }
    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);
    /// Says that a mipmapped texture holds one picture, so that its mipmaps go down to a single pixel: a wall or a
    /// floor seen at a slant needs levels far below an atlas's deepest, or its fine pattern breaks into grain.
    void SetWholePicture(bool whole);
    /// How many samples along a slanted view a mipmapped texture may take, when the quality settings allow it: 1 for
    /// none.
    int AnisoLevel() const { return _anisoLevel; }
    void SetAnisoLevel(int level);
    /// The anisotropy that sampling it takes now, from its level and the quality settings.
    int Anisotropy() const;
    /// The last mipmap level that sampling reaches.
    int DeepestMipmap() const;

    virtual const Bitmap& Pixels();
    /// The pixels of an area, produced again if need be, without a copy of the whole picture.
    Bitmap PixelsIn(glm::ivec2 corner, glm::ivec2 size);
    /// Whether a copy of the pixels is kept in memory beside the GPU's.
    bool HoldsPixels() const { return !_pixels.IsEmpty(); }
    Bytes EncodePng() { return Pixels().EncodePng(); }
    Bytes EncodeJpeg() { return Pixels().EncodeJpeg(); }
    /// Clamps to the edge. A single channel is answered as the opacity of white.
    Color GetPixel(int x, int y);

    /// Does nothing outside the texture.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    void Paste(int x, int y, const Bitmap& pixels);
    /// Pastes pixels that are produced only if the texture is ever drawn or read. Given their size, which they must
    /// then have, reading another area never produces them, and what was measured elsewhere stays.
    void PasteLater(int x, int y, std::function<Bitmap()> produce, std::optional<glm::ivec2> size = std::nullopt);

    /// The shape of the pixels of an area (`SpriteShape::Of`), measured once and kept with the picture until a change
    /// reaches that area, so that every sprite over it finds it measured, however often the sprites are made anew.
    const SpriteShape& ShapeIn(glm::ivec2 corner, glm::ivec2 size, bool fullSizeOnly);
    /// Whether every pixel of an area is wholly opaque, kept as its shape is.
    bool IsOpaqueIn(glm::ivec2 corner, glm::ivec2 size);

    /// Changes whenever its picture does (a paste, a paint, a drawing into it), to a value that no texture has had
    /// before: two equal values are one picture.
    uint64_t Revision() const { return _revision; }
    /// Where a sample, at a place in the picture's pixels, may read other pixels now than it read when the texture had
    /// that revision: none while it has it still. Absent where that is not known, as after a change to the whole
    /// picture, many changes since, or for a picture that repeats or is sampled along a slant.
    std::optional<std::vector<Rect>> ReachOfChangesSince(uint64_t revision) const;

    /// For drawing: brings the GPU's copy up to date and binds it to the active texture unit.
    virtual void Bind();
    /// Brings the GPU's copies of the textures that a picture is about to draw with up to date, as drawing with each
    /// would, with the same pixels, their pictures unpacked together on the cores. Each one's mipmaps are made from
    /// its pixels as it is uploaded; those whose pixels are not at hand (a picture pasted among others on a texture
    /// that keeps no copy) are drawn from the level above, a level at a time across all of them. The rasteriser
    /// finishes what it has drawn before it draws from it, so each level drawn waits for its threads: made together,
    /// a picture waits once for each level.
    static void Prepare(std::span<Texture* const> textures);
    /// Starts unpacking, on one other thread and in turn, the pictures that the first drawing of each would unpack,
    /// for textures that are to be drawn soon but not yet: that drawing, or a reading of their pixels, then takes them
    /// as they are, waiting for any not done. Nothing is unpacked where nothing can be drawn.
    static void UnpackAhead(std::span<const Ptr<Texture>> textures);

    /// Whether the GPU's copy can go and be made again, the same, when the texture is next drawn: from its own copy
    /// when it was painted on, else from the pictures pasted later.
    virtual bool CanProduceAgain() const {
        if (_painted) {
            return !_pixels.IsEmpty();
        }
        return _pixels.IsEmpty() && !(_sources.empty() && _patches.empty());
    }
    bool IsOnGpu() const { return _gpu.Exists(); }
    /// What the GPU's copy takes, its levels and buffers with it: on a rasteriser without a card of its own, memory of
    /// the process. None while there is no copy.
    virtual size_t GpuBytes() const;
    /// The textures that have a copy on the GPU, and what those copies take.
    struct GpuTally {
        int textures = 0;
        size_t bytes = 0;
    };
    static GpuTally TallyOnGpu();
    /// The frame in which it was last bound; -1 before the first.
    int LastDrawnFrame() const { return _lastDrawnFrame; }
    /// The picture of the screen (`Graphics::PicturesDrawn`) in which it was last bound, or before which; -1 before the
    /// first.
    int LastDrawnPicture() const { return _lastDrawnPicture; }
    /// Lets go of the GPU's copy of every texture that can produce its pixels again and has not been drawn since that
    /// frame, so that pictures kept for a screen that is away hold no memory meanwhile. How many went.
    static int ReleaseGpuCopiesUndrawnSince(int frame);
    /// The same, for the textures not drawn in that picture of the screen or any after it: what the screen of the
    /// moment does not show, however many frames a held window left undrawn.
    static int ReleaseGpuCopiesUndrawnSincePicture(int picture);
    /// The same, for every texture but those that a drawing about to start reads: all that a screen which has just
    /// come to hide everything beneath it needs.
    static int ReleaseGpuCopiesNotIn(std::span<Texture* const> read);

protected:
    /// Binds the GPU's copy and applies the sampling settings. True when it is new, its content undefined.
    bool BindStorage();
    /// Allocates the bound texture's level 0.
    virtual void DefineStorage();
    /// Lets go of what the GPU holds for it, for `CanProduceAgain` to make again.
    virtual void ReleaseGpuCopy() { _gpu.Release(); }
    /// Sets the bound texture's filtering, wrap and anisotropy; a kind of texture with more to say adds it here.
    virtual void ApplySampling();
    void UpdateMipmaps();
    /// Gives the picture a new revision, and forgets every shape measured of it.
    void MarkRevised();

    GpuHandle _gpu{GpuHandle::Kind::Texture};
    Bitmap _pixels;

private:
    /// Lets go of the GPU's copies of the textures that `undrawn` picks among those that can be made again, and
    /// forgets those that have none any more.
    template <class Undrawn>
    static int ReleaseGpuCopiesWhere(Undrawn undrawn);

    struct Patch {
        int x;
        int y;
        std::function<Bitmap()> produce;
        /// Produced ahead, on another thread, for the upload that comes next.
        std::optional<Bitmap> made;
        /// Being produced on another thread, for a drawing that is still to come: the task's picture at that place.
        Ptr<Task<std::vector<Bitmap>>> ahead;
        size_t aheadPlace = 0;
        /// Where it was given.
        std::optional<glm::ivec2> size;

        bool MayOverlap(glm::ivec2 corner, glm::ivec2 areaSize) const;
    };

    /// A change to part of the picture, and the revision that it gave.
    struct RevisedArea {
        uint64_t revision;
        glm::ivec2 corner;
        glm::ivec2 size;
    };

    struct KeptShape {
        glm::ivec2 corner;
        glm::ivec2 size;
        bool fullSizeOnly;
        SpriteShape shape;
    };
    struct KeptOpacity {
        glm::ivec2 corner;
        glm::ivec2 size;
        bool opaque;
    };

    /// Its pixels, produced ahead or now.
    static Bitmap Produce(Patch& patch);
    /// Adds the patches that binding it produces next; the bytes of their pixels at most.
    size_t PatchesToProduce(std::vector<Patch*>& into);

    /// On the bound texture.
    void ApplyAnisotropy() const;
    void ResolvePixels();
    void MarkPainted();
    void MarkChanged(int x, int y, int width, int height);
    /// A new revision for a change within that area alone: the shapes measured elsewhere stay.
    void MarkRevisedIn(glm::ivec2 corner, glm::ivec2 size);
    void Upload();
    /// After the copy of the pixels was dropped: uploads each pasted picture by itself.
    void UploadPatches();
    /// An area of the full-size level, on the grid of the deepest level.
    struct LevelArea {
        glm::ivec2 corner;
        glm::ivec2 size;
    };
    /// The area whose levels below a change of that area changes; none where every level is made again whole.
    std::optional<LevelArea> LevelAreaOf(glm::ivec2 corner, glm::ivec2 size) const;
    /// Makes the bound texture's levels below the first of a patch just uploaded, from its pixels where nothing else
    /// was pasted into its area, else by drawing.
    void UploadMipmapsOfPatch(const Patch& patch, const Bitmap& pixels, glm::ivec2 corner, glm::ivec2 size,
                              std::span<const Patch> pasted);
    /// Makes the bound texture's levels below the first from the full-size pixels of an area, on the calling thread,
    /// and uploads them: each level is made from the one above as the driver's filtering blit would draw it, but
    /// without drawing. `full` is the whole picture when `whole`, else the area from `corner`.
    void UploadLevelsFrom(const Bitmap& full, glm::ivec2 corner, bool whole);
    /// Makes them by drawing each level from the one above, for pixels that are not at hand.
    void DrawMipmaps(glm::ivec2 corner, glm::ivec2 size);
    /// Defines the bound texture's levels below the first, which making them by drawing needs.
    void DefineLevels();

    int _width;
    int _height;
    PixelFormat _format;
    TextureFilter _filter = TextureFilter::Smooth;
    TextureWrap _wrap = TextureWrap::Clamp;
    bool _samplingChanged = true;
    bool _wholePicture = false;
    /// Whether the GPU's copy was made with all its levels.
    bool _levelsDefined = false;
    int _anisoLevel = 1;
    /// The quality settings' filtering as it was when the sampling was last set.
    int _filteringRevision = -1;
    std::vector<Patch> _patches;
    /// The patches already pasted, in order, while nothing else was painted: they make the pixels again.
    std::vector<Patch> _sources;
    std::vector<KeptShape> _shapes;
    std::vector<KeptOpacity> _opacities;
    bool _painted = false;
    std::optional<Rect> _changed;
    /// Every change to part of the picture since it had that revision.
    std::vector<RevisedArea> _revisedAreas;
    uint64_t _revisedAreasSince;
    int _lastDrawnFrame = -1;
    int _lastDrawnPicture = -1;
    uint64_t _revision;
};

} // namespace velmora
