/*
 * Carries out the lifetime rules of Object: the owner count decides when it is deleted, and a
 * separately allocated Life record tells weak handles that it has gone. The object counts as one
 * holder of its own record, so whichever lets go last frees it.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <string_view>

namespace velmora {

namespace {

std::string WithoutNamespaces(std::string name) {
    for (std::string_view prefix : {"velmora::", "(anonymous namespace)::"}) {
        // Erases every occurrence, also inside template arguments: "velmora::Ptr<velmora::View>"
        // becomes "Ptr<View>".
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

} // namespace

Object::~Object() {
    MarkDestroyed();
    ReleaseLife(_life);
}

void Object::Release() const {
    if (__atomic_sub_fetch(&_owners, 1, __ATOMIC_ACQ_REL) != 0) {
        return;
    }
    // A destructor may hand `this` to a Ptr once more; that must not delete the object twice.
    _owners = 1;
    // Refs must test false before derived destructors run; the call in ~Object comes only after
    // them.
    const_cast<Object*>(this)->MarkDestroyed();
    delete this;
}

Object::Life* Object::RetainLife() const {
    Life* life = __atomic_load_n(&_life, __ATOMIC_ACQUIRE);
    if (!life) {
        // The first holder is the object itself; the caller's is added below.
        auto* fresh = new Life{_destroyed ? nullptr : const_cast<Object*>(this), 1};
        // When another thread installs its record first, the failed exchange loads that one into
        // `life`.
        if (__atomic_compare_exchange_n(&_life, &life, fresh, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
            life = fresh;
        } else {
            delete fresh;
        }
    }
    __atomic_add_fetch(&life->holders, 1, __ATOMIC_RELAXED);
    return life;
}

void Object::ReleaseLife(Life* life) {
    if (life && __atomic_sub_fetch(&life->holders, 1, __ATOMIC_ACQ_REL) == 0) {
        delete life;
    }
}

void Object::MarkDestroyed() {
    _destroyed = true;
    if (_life) {
        _life->object = nullptr;
    }
}

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return WithoutNamespaces(name);
}

void detail::ThrowAbsent(const char* signature) {
    std::string type = signature;
    if (size_t at = type.find("[T = "); at != std::string::npos) {
        // Skips the five characters of "[T = " and drops the closing bracket.
        type = type.substr(at + 5, type.size() - at - 6);
    }
    throw AbsentError("Followed an absent " + WithoutNamespaces(type));
}

} // namespace velmora
