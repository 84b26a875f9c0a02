#include "core/collections/ServiceLocator.h"

#include "engine/core/Global.h"

#include <map>
#include <typeindex>

namespace velmora::ServiceLocator::detail {

namespace {

struct StandIns {
    std::map<std::type_index, void*> services;
};

Global<StandIns> gStandIns;

} // namespace

void* FindStandIn(const std::type_info& type) {
    if (!gStandIns.Exists()) {
        return nullptr;
    }
    const auto found = gStandIns->services.find(type);
    return found == gStandIns->services.end() ? nullptr : found->second;
}

void SetStandIn(const std::type_info& type, void* service) {
    gStandIns->services[type] = service;
}

void ReportUnprovided(const std::type_info& type) {
    throw std::logic_error(std::string("no service of type ") + type.name() + " is provided");
}

} // namespace velmora::ServiceLocator::detail
