#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Ptr.h"

namespace velmora {

class Node;
class Package;

/// One entry of a package, handed to the class that makes an asset of it.
struct AssetSource {
    Ptr<Package> package;
    /// As it is written in content.
    std::string path;
    /// Valid while the package lives.
    ByteView bytes;

    /// The entry as the element that it was written as.
    Ptr<Node> Tree() const;
    /// The last part of the path.
    std::string Name() const;
};

/// Loads what the content build has packed. An asset class is an Object with
///
///     static constexpr std::string_view kKind = "sprite";
///     static Ptr<Sprite> Load(const AssetSource& source);
///
/// Paths ignore case and a file extension. Each asset is made once and then shared.
namespace Assets {

/// The package that ships with the game.
Ptr<Package> Resources();
/// A path in the form in which paths are compared.
std::string Key(std::string_view path);

Ptr<Object> Load(std::string_view kind, std::string_view path, const Ptr<Package>& from,
                 Ptr<Object> (*make)(const AssetSource&));
bool Exists(std::string_view kind, std::string_view path, const Ptr<Package>& from = nullptr);
/// The path under which a loaded asset was packed (the first of several); absent for one that was not loaded.
std::optional<std::string> PathOf(const Object& asset);
/// Lets go of the pictures, textures, meshes, materials and templates that nothing but this cache holds, so that what
/// they took is given back, with the pages of the packages that reading them brought in; one that is asked for again is
/// made anew. Answers how many were let go.
size_t UnloadUnused();
/// Every path of a kind, sorted.
std::vector<std::string> List(std::string_view kind, const Ptr<Package>& from = nullptr);

/// Absent when there is no such asset. `from` is a bundle; without one, the resources.
template <class T>
Ptr<T> Load(std::string_view path, const Ptr<Package>& from = nullptr) {
    auto make = [](const AssetSource& source) -> Ptr<Object> { return T::Load(source); };
    return Load(T::kKind, path, from, make).template As<T>();
}

template <class T>
bool Exists(std::string_view path, const Ptr<Package>& from = nullptr) {
    return Exists(T::kKind, path, from);
}

/// While one lives, a path that the resources lack is looked up in this package: how the things in a bundle find each
/// other.
class FallbackScope {
public:
    explicit FallbackScope(const Ptr<Package>& package);
    FallbackScope(const FallbackScope&) = delete;
    ~FallbackScope();

private:
    Ptr<Package> _outer;
};

} // namespace Assets

} // namespace velmora
