#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/graphics/Bitmap.h"

namespace velmora {

/// A film as the content build makes it: pictures encoded one by one, and the path of the sound that plays with them.
/// The file is a header (magic, version, width, height, frames a second, frame count, the sound's path), a table of
/// where each picture lies, then the pictures. Reading checks all of it, since files downloaded from anywhere reach it.
class VideoClip : public Object {
public:
    static constexpr std::string_view kKind = "video";
    static constexpr int kVersion = 1;
    /// An hour at 30 frames a second: more is a damaged count, not a film.
    static constexpr uint32_t kMostFrames = 108000;
    static constexpr float kMostFramesPerSecond = 240;
    /// A film of the content that is also drawn for screens wider than tall is packed a second time at its path with
    /// this added.
    static constexpr std::string_view kWideSuffix = "_wide";

    /// Absent, with a warning, when the packed clip is damaged.
    static Ptr<VideoClip> Load(const AssetSource& source);
    /// Absent when the file is missing or is no clip; `error` then says why.
    static Ptr<VideoClip> Open(const Files::Path& file, std::string& error);
    /// Reads a clip from bytes that `keeper` keeps alive, or that the clip copies when there is no keeper.
    static Ptr<VideoClip> Read(ByteView bytes, Ptr<Object> keeper, std::string& error);
    /// The file of a clip of these pictures, each already encoded as a PNG or JPEG file of `width` by `height`.
    static Bytes Encode(int width, int height, float framesPerSecond, std::string_view sound,
                        const std::vector<Bytes>& pictures);

    int Width() const { return _width; }
    int Height() const { return _height; }
    float FramesPerSecond() const { return _framesPerSecond; }
    long FrameCount() const { return static_cast<long>(_frames.size()); }
    /// In seconds.
    double Length() const { return static_cast<double>(_frames.size()) / _framesPerSecond; }
    /// A sound asset's path, or empty.
    const std::string& Sound() const { return _sound; }

    /// The picture's encoded bytes; empty outside the clip.
    ByteView FrameBytes(long index) const;
    /// False when the index is outside the clip or its picture is damaged or of another size. Any thread may call it.
    bool DecodeFrame(long index, Bitmap& into) const;

private:
    struct Span {
        uint32_t offset;
        uint32_t size;
    };

    Ptr<Object> _keeper;
    Bytes _owned;
    ByteView _bytes;
    int _width = 0;
    int _height = 0;
    float _framesPerSecond = 0;
    std::string _sound;
    std::vector<Span> _frames;
};

} // namespace velmora
