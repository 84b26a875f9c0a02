#pragma once

#include "engine/graphics/Texture.h"

namespace velmora {

/// Depth holds only depth, in a texture that shaders sample in its red channel (0 near, 1 far).
NAMED_ENUM(RenderTextureFormat, Default, ARGB32, Depth);

/// A texture that cameras draw into. It takes GPU memory when first used, and starts clear.
class RenderTexture : public Texture {
public:
    static constexpr int kUsualDepthBits = 24;

    static constexpr std::string_view kKind = "render texture";
    /// A <RenderTexture> of the content, shared by all who load it.
    static Ptr<RenderTexture> Load(const AssetSource& source);
    /// Written in place in a template, with `width`, `height`, `depthBits` and `antiAliasing`.
    static Ptr<RenderTexture> FromNode(const Node& node);

    /// With any `depthBits` above 0 it has a depth and stencil buffer, which 3D meshes and masks need.
    RenderTexture(int width, int height, int depthBits = kUsualDepthBits,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    /// One from a pool, made when none of that size and kind is free. Release it within a few frames: one that is
    /// not taken again for a while is freed.
    static Ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default,
                                           int antiAliasing = 1);
    static void ReleaseTemporary(const Ptr<RenderTexture>& texture);
    /// Frees the pooled textures that have not been taken for a while; the drawing of a picture calls it.
    static void AgeTemporaries();
    /// Frees every pooled texture that is not taken, for a while in which no picture is drawn to age them.
    static void FreeIdleTemporaries();
    /// Frees the pooled textures that no picture has taken for that many pictures or more, as those of a camera that
    /// is no longer drawn.
    static void FreeTemporariesIdleFor(int pictures);
    /// Keeps a texture from being handed out again, released or not, until the screen's picture is drawn.
    static void PinUntilDrawn(const Ptr<Texture>& texture);
    static void UnpinAll();

    int DepthBits() const { return _depthBits; }
    RenderTextureFormat Format() const { return _format; }
    int AntiAliasing() const { return _antiAliasing; }
    /// Samples a pixel; the GPU may give fewer. Discards the picture.
    void SetAntiAliasing(int samples);
    bool GeneratesMipmaps() const { return _generatesMipmaps; }
    void SetGeneratesMipmaps(bool generate);
    /// Has a depth texture read through a `sampler2DShadow`: each read compares the depth it is given with the four
    /// nearest texels' and blends the answers, so that a shadow's edge falls off smoothly instead of in the map's
    /// steps, for the price of one read.
    void SetComparesDepth(bool compares);

    /// Reads the picture back from the GPU; clear when nothing was drawn.
    const Bitmap& Pixels() override;
    /// The same, into a bitmap of the caller's, which is reused when it has the size already; the texture keeps no
    /// copy.
    void ReadPixels(Bitmap& into);
    /// Only `area`, in whole pixels, into the same place of a bitmap of the picture's size, which keeps the rest as an
    /// earlier read left it; a bitmap of another size is read whole.
    void ReadPixels(Bitmap& into, const Rect& area);
    /// Frees the GPU memory until the next use.
    void ReleaseGpuMemory();

    void Bind() override;
    /// Whether the GPU holds what was last drawn into it, which a release or a new context loses.
    bool HoldsPicture() const { return _framebuffer.Exists(); }
    /// Copies the picture, at its size, onto the framebuffer bound for drawing, with its lower left corner there.
    void CopyOnto(glm::ivec2 corner) const;
    /// For drawing: makes this the target, and afterwards makes what was drawn ready to be sampled.
    void BeginDrawing();
    void EndDrawing();
    /// What the picture was drawn from, as a camera that keeps unchanged pictures tells; 0 once anything else draws.
    uint64_t PictureSource() const { return _pictureSource; }
    void SetPictureSource(uint64_t source) { _pictureSource = source; }
    /// A picture kept by its camera is drawn again when the camera is next asked for it, once it has gone.
    bool CanProduceAgain() const override { return _pictureSource != 0; }
    size_t GpuBytes() const override;

protected:
    void DefineStorage() override;
    void ApplySampling() override;
    void ReleaseGpuCopy() override { ReleaseGpuMemory(); }

private:
    void CreateBuffers();

    int _depthBits;
    RenderTextureFormat _format;
    int _antiAliasing = 1;
    bool _generatesMipmaps = false;
    bool _comparesDepth = false;
    uint64_t _pictureSource = 0;
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _sampledFramebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _sampledColor{GpuHandle::Kind::Renderbuffer};
    GpuHandle _depthStencil{GpuHandle::Kind::Renderbuffer};
};

} // namespace velmora
