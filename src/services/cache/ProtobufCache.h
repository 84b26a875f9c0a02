#pragma once

#include "engine/core/Global.h"
#include "engine/core/Task.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The part of `ProtobufCache` that does not depend on the message's class.
class ProtobufCacheFile {
public:
    static constexpr int kNumRetries = 5;

    /// False when the file could not be written; the old one is then untouched.
    bool WriteToCacheWithBytes(ByteView serializedData) const { return !TryWriteToCacheWithBytes(serializedData); }
    /// As WriteToCacheWithBytes, answering why it failed: empty on success.
    std::error_code TryWriteToCacheWithBytes(ByteView serializedData) const;
    bool CacheExists() const;
    void DeleteCache() const;

    /// The file that is written: the owner's path, followed by "_v2" when protected.
    const std::string& CachePath() const { return cachePath; }
    /// Where this cache's last read put a file that it could not read; empty when it put none aside.
    const std::string& SetAsidePath() const { return _setAsidePath; }

protected:
    using WriteCounter = Global<std::atomic<uint32_t>>;
    using Parser = Ptr<ProtobufMessage> (*)(ByteView bytes);

    ProtobufCacheFile(std::string path, bool protectData, WriteCounter& uniqueid);

    bool Write(const ProtobufMessage& message) const;
    Ptr<ProtobufMessage> Read(Parser parse) const;

private:
    std::error_code WriteToFile(ByteView data) const;
    Bytes Protect(ByteView data) const;
    Ptr<ProtobufMessage> ReadPlain(Parser parse) const;
    Ptr<ProtobufMessage> ReadProtected(Parser parse) const;
    Ptr<ProtobufMessage> TryReadProtected(Parser parse, int attempt) const;

    std::string cachePath;
    std::string _legacyCachePath;
    bool _protectData;
    WriteCounter* _uniqueid;
    mutable std::string _setAsidePath;
};

/// Keeps one message in one file, which is always whole. A protected cache still reads the plain file of older
/// versions until its first write. It takes no lock: an owner that uses it from several threads orders the calls.
template <class T>
class ProtobufCache : public ProtobufCacheFile {
public:
    ProtobufCache(std::string path, bool protectData) : ProtobufCacheFile(std::move(path), protectData, uniqueid) {}

    bool WriteToCache(const Ptr<T>& message) const { return Write(*message); }

    /// Null when there is no file or it cannot be read. An unreadable file is renamed, so that no write replaces it.
    Ptr<T> ReadFromCache() const { return Read(&Parse).template As<T>(); }

    Ptr<Task<Ptr<T>>> ReadFromCacheAsync() const {
        return RunTask([cache = *this] { return cache.ReadFromCache(); });
    }

private:
    static Ptr<ProtobufMessage> Parse(ByteView bytes) { return ProtobufMessage::Deserialize<T>(bytes); }

    static inline WriteCounter uniqueid;
};

} // namespace velmora
