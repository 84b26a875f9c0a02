#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace velmora {

/// The one place where a feature finds a service of the core (the tracker, the socket, the localisation, ...) by its
/// type, instead of calling the service's `Instance()` by name. The app provides each service from its own folder with
/// PROVIDE_SERVICE; a test may put a stand-in of its own in the place of one for its run, which the engine drops with
/// the run's other globals.
///
///     PROVIDE_SERVICE(Tracker, &Tracker::Instance);           // in the app's source file
///     Locate<Tracker>().AddClientEvent("opened", ...);         // in a feature
///     ServiceLocator::StandIn<Tracker>(fakeTracker);           // in a test
namespace ServiceLocator {

namespace detail {

void* FindStandIn(const std::type_info& type);
void SetStandIn(const std::type_info& type, void* service);
[[noreturn]] void ReportUnprovided(const std::type_info& type);

} // namespace detail

template <class Service>
struct Provider {
    static inline Service& (*get)() = nullptr;

    /// Always true, so that it can initialise a static.
    static bool Provide(Service& (*function)()) {
        get = function;
        return true;
    }
};

/// Puts `service` in the place of the provided one until the run ends; the caller keeps it alive until then.
template <class Service>
void StandIn(Service& service) {
    detail::SetStandIn(typeid(Service), &service);
}

} // namespace ServiceLocator

/// The service of that type: a test's stand-in, else the one that the app provides. Throws when none is provided.
template <class Service>
Service& Locate() {
    if (void* standIn = ServiceLocator::detail::FindStandIn(typeid(Service))) {
        return *static_cast<Service*>(standIn);
    }
    if (!ServiceLocator::Provider<Service>::get) {
        ServiceLocator::detail::ReportUnprovided(typeid(Service));
    }
    return ServiceLocator::Provider<Service>::get();
}

#define VELMORA_SERVICE_JOIN2(a, b) a##b
#define VELMORA_SERVICE_JOIN(a, b) VELMORA_SERVICE_JOIN2(a, b)

/// Goes in the app's source file, at namespace scope: PROVIDE_SERVICE(Service, &Function), where the function answers
/// the one service of the run.
#define PROVIDE_SERVICE(Service, Function)                                                                             \
    [[maybe_unused]] static const bool VELMORA_SERVICE_JOIN(kProvided, __LINE__) =                                     \
        ::velmora::ServiceLocator::Provider<Service>::Provide(Function)

} // namespace velmora
