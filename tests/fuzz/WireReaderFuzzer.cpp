#include "messages/MessageFiller.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/SocketMessages.h"
#include "messages/content/ContextMessages.h"
#include "messages/puzzle/PuzzleMessage.h"

#include <cstdlib>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace velmora {
namespace {

// Any bytes either give the decoder's error or a message that a save and a load leave as it is.
template <class T>
void Check(ByteView input) {
    Bytes saved;
    try {
        saved = ProtobufMessage::Deserialize<T>(input)->Serialize();
    } catch (const ProtobufError&) {
        return;
    }
    if (ProtobufMessage::Deserialize<T>(saved)->Serialize() != saved) {
        std::abort();
    }
}

template <class... Roots>
struct Formats {
    static void CheckAll(ByteView input) { (Check<Roots>(input), ...); }

    static const std::vector<Bytes>& Samples() {
        static const std::vector<Bytes> samples = {MessageFiller::Make<Roots>()->Serialize()...};
        return samples;
    }
};

using OutsideInput = Formats<AppStateMessage, SocketMessage, RemoteContextSerializationMessage, PuzzleMessage>;

constexpr unsigned kMutationsPerSample = 200;

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::OutsideInput::CheckAll({data, size});
    return 0;
}

// Now and then starts again from a filled message, which spares a stored corpus.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    const auto& samples = velmora::OutsideInput::Samples();
    const velmora::Bytes& sample = samples[seed / velmora::kMutationsPerSample % samples.size()];
    if (seed % velmora::kMutationsPerSample != 0 || sample.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(sample, data);
    return sample.size();
}
