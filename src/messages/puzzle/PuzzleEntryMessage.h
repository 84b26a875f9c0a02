#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

class PuzzleMessage;

/// One level's definition, as the level tools hand it on.
class PuzzleEntryMessage : public ProtobufMessage {
    RECORD(PuzzleEntryMessage);

    Ptr<PuzzleMessage> puzzle;
};

} // namespace velmora
