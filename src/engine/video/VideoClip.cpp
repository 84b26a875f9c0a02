/*
 * Reads, checks and writes clip files, and decodes their pictures on demand. Load and Open both
 * end in Read, which returns a clip only when the header makes sense and each picture lies within
 * the bytes; FrameBytes relies on that and slices without checking again. Encode writes the same
 * layout that Read expects, so the order of the fields must change in both together, and
 * kHeaderSize with them.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Package.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cstring>

namespace velmora {

namespace {

// Eight bytes, which kHeaderSize counts. A transfer that rewrites line ends changes them, and Read
// then refuses the file at once.
constexpr std::string_view kMagic = "VMCLIP\r\n";
/// Longer is no asset's path.
constexpr size_t kLongestSoundPath = 1024;
/// What a file on the disk may take in memory: far more than a long film of the game's.
constexpr size_t kLargestFile = size_t{1} << 30;
// The magic and six numbers of 32 bits, 32 bytes in all. The characters of the sound's path follow
// the header and are not counted here.
constexpr size_t kHeaderSize = 8 + 4 * 6;

/// Numbers are little-endian.
class Writer {
public:
    void Put32(uint32_t value) {
        // Shifting gives the same bytes on any machine: 0x01020304 is written as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    void Put(ByteView data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

    Bytes bytes;
};

/// Reads forwards, and says so once it has run past the end instead of reading there.
class Reader {
public:
    explicit Reader(ByteView bytes) : _bytes(bytes) {}

    // A failed read gives 0 and leaves the position where it was, and the flag stays set. A caller
    // can therefore read a run of fields and ask IsShort once, before using any of them.
    uint32_t Get32() {
        if (_bytes.size() - _at < 4) {
            _short = true;
            return 0;
        }
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= uint32_t{_bytes[_at++]} << (8 * i);
        }
        return value;
    }
    ByteView Get(size_t count) {
        // `_at` never passes the end, so the subtraction cannot wrap, whereas `_at + count` could
        // with a huge count.
        if (count > _bytes.size() - _at) {
            _short = true;
            return {};
        }
        ByteView part = _bytes.subspan(_at, count);
        _at += count;
        return part;
    }
    bool IsShort() const { return _short; }
    size_t Offset() const { return _at; }

private:
    ByteView _bytes;
    size_t _at = 0;
    bool _short = false;
};

} // namespace

Ptr<VideoClip> VideoClip::Load(const AssetSource& source) {
    std::string error;
    // The package goes along as the keeper, so that a packed clip refers to the package's bytes
    // without copying them.
    Ptr<VideoClip> clip = Read(source.bytes, source.package, error);
    if (!clip) {
        Log::Warning("The clip {0} is damaged: {1}", source.path, error);
    }
    return clip;
}

Ptr<VideoClip> VideoClip::Open(const Files::Path& file, std::string& error) {
    std::optional<Bytes> bytes = Files::Read(file, kLargestFile);
    if (!bytes) {
        error = Concat(file.string(), " cannot be read");
        return nullptr;
    }
    // The bytes are local to this function, so no keeper is passed and Read makes the clip's own
    // copy.
    Ptr<VideoClip> clip = Read(*bytes, nullptr, error);
    if (!clip) {
        error = Concat(file.string(), ": ", error);
    }
    return clip;
}

Ptr<VideoClip> VideoClip::Read(ByteView bytes, Ptr<Object> keeper, std::string& error) {
    Reader reader(bytes);
    // Input shorter than the magic gives an empty view here, which differs from the magic, so it
    // needs no check of its own.
    if (AsText(reader.Get(kMagic.size())) != kMagic) {
        error = "not a clip";
        return nullptr;
    }
    const uint32_t version = reader.Get32();
    // A number too large for an int turns negative in the cast and is refused below together with
    // zero.
    const auto width = static_cast<int>(reader.Get32());
    const auto height = static_cast<int>(reader.Get32());
    float framesPerSecond = 0;
    const uint32_t rateBits = reader.Get32();
    std::memcpy(&framesPerSecond, &rateBits, sizeof framesPerSecond);
    const uint32_t frameCount = reader.Get32();
    const uint32_t soundLength = reader.Get32();
    if (reader.IsShort()) {
        error = "the header is cut short";
        return nullptr;
    }
    if (version != kVersion) {
        error = Format("version {0} is not known", version);
        return nullptr;
    }
    if (width <= 0 || height <= 0 || !Bitmap::IsSaneSize(width, height)) {
        error = Format("a picture of {0} by {1} is not a sane size", width, height);
        return nullptr;
    }
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    if (!(framesPerSecond > 0 && framesPerSecond <= kMostFramesPerSecond)) {
        error = Format("{0} frames a second is not a sane rate", framesPerSecond);
        return nullptr;
    }
    // Has to come before the table is sized: a damaged count could otherwise ask for gigabytes,
    // while kMostFrames entries of 8 bytes take 864,000.
    if (frameCount == 0 || frameCount > kMostFrames) {
        error = Format("{0} frames is not a sane count", frameCount);
        return nullptr;
    }
    if (soundLength > kLongestSoundPath) {
        error = "the sound's path is too long";
        return nullptr;
    }

    Ptr<VideoClip> clip = New<VideoClip>();
    clip->_sound = std::string(AsText(reader.Get(soundLength)));
    clip->_frames.resize(frameCount);
    for (Span& frame : clip->_frames) {
        frame.offset = reader.Get32();
        frame.size = reader.Get32();
    }
    if (reader.IsShort()) {
        error = "the table of pictures is cut short";
        return nullptr;
    }
    const size_t picturesStart = reader.Offset();
    for (size_t i = 0; i < clip->_frames.size(); ++i) {
        const Span& frame = clip->_frames[i];
        // The offset is compared with the file's size first, so that the subtraction after it
        // cannot wrap. In a file of 1000 bytes, a picture at 900 with a size of 200 fails, as only
        // 100 bytes are left.
        if (frame.size == 0 || frame.offset < picturesStart || frame.offset > bytes.size() ||
            frame.size > bytes.size() - frame.offset) {
            error = Format("picture {0} lies outside the file", i);
            return nullptr;
        }
    }

    clip->_width = width;
    clip->_height = height;
    clip->_framesPerSecond = framesPerSecond;
    if (keeper) {
        clip->_keeper = std::move(keeper);
        clip->_bytes = bytes;
    } else {
        // The copy is made before the view is taken, because the view must point into the clip's
        // own storage.
        clip->_owned.assign(bytes.begin(), bytes.end());
        clip->_bytes = clip->_owned;
    }
    return clip;
}

Bytes VideoClip::Encode(int width, int height, float framesPerSecond, std::string_view sound,
                        const std::vector<Bytes>& pictures) {
    Writer writer;
    writer.Put(AsBytes(kMagic));
    writer.Put32(kVersion);
    writer.Put32(static_cast<uint32_t>(width));
    writer.Put32(static_cast<uint32_t>(height));
    uint32_t rateBits = 0;
    std::memcpy(&rateBits, &framesPerSecond, sizeof rateBits);
    writer.Put32(rateBits);
    writer.Put32(static_cast<uint32_t>(pictures.size()));
    writer.Put32(static_cast<uint32_t>(sound.size()));
    writer.Put(AsBytes(sound));
    // Offsets count from the start of the file, and each table entry takes 8 bytes. With a sound
    // path of 10 characters and two pictures, the first picture lies at 32 + 10 + 16 = 58.
    size_t offset = kHeaderSize + sound.size() + pictures.size() * 8;
    for (const Bytes& picture : pictures) {
        writer.Put32(static_cast<uint32_t>(offset));
        writer.Put32(static_cast<uint32_t>(picture.size()));
        offset += picture.size();
    }
    // After the loop, `offset` is the length of the whole file. Entries that were cut to 32 bits
    // on the way are never handed out, because the exception discards the writer.
    if (offset > UINT32_MAX) {
        throw std::length_error("A clip of more than 4 GB");
    }
    for (const Bytes& picture : pictures) {
        writer.Put(picture);
    }
    return std::move(writer.bytes);
}

ByteView VideoClip::FrameBytes(long index) const {
    if (index < 0 || index >= FrameCount()) {
        return {};
    }
    const Span& frame = _frames[static_cast<size_t>(index)];
    return _bytes.subspan(frame.offset, frame.size);
}

bool VideoClip::DecodeFrame(long index, Bitmap& into) const {
    const ByteView bytes = FrameBytes(index);
    // Read refuses pictures of size zero, so empty bytes mean an index outside the clip.
    if (bytes.empty()) {
        return false;
    }
    // Decoding needs the pages, so they are released only afterwards, yet before the result is
    // judged, so that a damaged picture gives its pages back too. `into` is written only on
    // success, and a caller keeps its former picture otherwise.
    std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    // A film played from a package brings in its frames' pages as it goes: each frame's go back once it is decoded.
    if (const Ptr<Package> package = _keeper.As<Package>()) {
        package->ReleasePagesAround(bytes);
    }
    if (!picture || picture->Width() != _width || picture->Height() != _height) {
        return false;
    }
    into = std::move(*picture);
    return true;
}

} // namespace velmora
