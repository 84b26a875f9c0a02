#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The super rainbow's charge, as the player level from which it is active.
class SuperRainbowMessage : public ExtensibleProtobufMessage {
    RECORD(SuperRainbowMessage);

    /// 0 until the feature first opens.
    int nextActivation = 0;
    int previousActivation = 0;
};

/// The player's charge, in the save: absent until the feature first opens.
extern const ContributedField<Ptr<SuperRainbowMessage>> kSavedSuperRainbow;

} // namespace velmora
