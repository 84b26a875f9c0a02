#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One analytics event. Each new one gets a guid of its own.
class ClientEvent : public ExtensibleProtobufMessage {
    RECORD(ClientEvent);

    static constexpr int kMaxDataLength = 80;

    ClientEvent();

    /// Whether an older version stored it, without a guid.
    bool LegacyEvent() const { return guid.empty(); }
    /// Cuts every value to kMaxDataLength characters; true when one was longer.
    bool ClampDataLength();
    std::string ToString() const;

    std::string category;
    OrderedMap<std::string, std::string> data;
    std::string notes;
    std::string guid;
};

} // namespace velmora
