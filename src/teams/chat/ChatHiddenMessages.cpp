/*
 * Holds the one shared event behind Changed(), so that those who raise it and those who listen
 * meet.
 */
#include "teams/chat/ChatHiddenMessages.h"

#include "engine/core/Global.h"
#include "engine/core/Object.h"

namespace velmora {

namespace {

struct HiddenMessagesEvent : Object {
    VxEvent<> changed;
};

Global<HiddenMessagesEvent> hidden;

} // namespace

VxEvent<>& ChatHiddenMessages::Changed() {
    return hidden->changed;
}

} // namespace velmora
