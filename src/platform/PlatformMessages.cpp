/*
 * Queues answers and runs them in the input step of the frame loop, each guarded on its own. Named
 * messages take the same path, as closures that look up their receiver on delivery.
 */
#include "platform/PlatformMessages.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

namespace velmora::PlatformMessages {
namespace {

Global<std::vector<Action<>>> postedAnswers;

void DeliverPlatformMessages() {
    // The queue is swapped for an empty one first, so an answer that posts another neither
    // disturbs this loop nor runs the new one before the next delivery.
    for (const Action<>& answer : std::exchange(*postedAnswers, {})) {
        Guarded(answer, "a platform message");
    }
}

FRAME_SYSTEM(Input, DeliverPlatformMessages);

} // namespace

void Post(Action<> answer) {
    postedAnswers->push_back(std::move(answer));
}

void Send(std::string objectName, std::string handler, std::string argument) {
    Post([objectName = std::move(objectName), handler = std::move(handler), argument = std::move(argument)] {
        const Ref<GameObject> listener = GameObject::Find(objectName);
        if (!listener || !listener->SendMessage(handler, ToValue(argument))) {
            Log::Error("The platform message {0} has no receiver on {1}", handler, objectName);
        }
    });
}

} // namespace velmora::PlatformMessages
