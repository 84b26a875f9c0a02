#include "engine/assets/Assets.h"
#include "engine/assets/DeferredUnload.h"

#include "engine/app/Application.h"
#include "engine/assets/Node.h"
#include "engine/assets/Package.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/MappedFile.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/graphics/Atlas.h"

#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora {

namespace {

constexpr std::string_view kExtensions[] = {".png", ".jpg",    ".svg",   ".wav", ".ogg",        ".mp3", ".xml",
                                            ".mat", ".prefab", ".asset", ".txt", ".controller", ".json"};

struct Library {
    Ptr<Package> resources = Package::OpenKept(Application::ContentPath() / Package::kResourcesFile);
    Ptr<Package> fallback;
    /// By package file, kind and path. An asset outlives the bundle that it was taken from.
    std::unordered_map<std::string, Ptr<Object>> loaded;
};

Global<Library> library;
/// Asked for by `UnloadUnusedAtEndOfFrame`; kept apart, so that a frame that asks for nothing never opens the
/// resources.
Global<bool> unloadAtEndOfFrame;
/// The kernel maps a file's cached pages into the process a block of the cache at a time, up to 2 MB, so that a few
/// reads scattered over the package between two clean-ups left as much as 95 MB of it in the process. The pages go
/// back at the end of every frame, in 7 to 8 microseconds on average: handed back every five seconds, the blocks that
/// a screen's first frames read, its templates, strings and pictures, stayed beside the pictures that they made, 16 to
/// 18 MB of the package at a window's highest drawn frame. What is read again brings back only its own blocks.
/// Reading which of the program's pages may go takes a few milliseconds, which a change of screen need not wait for.
Global<Ptr<Task<>>> programPagesHandingBack;
/// The rasteriser's compiler brings some 30 MB of its code into the process for a new shader, which stayed there until
/// the next clean-up, often many screens later, beside what those screens drew. It goes back every few seconds of
/// frames as well; a shader compiled later brings back only the pages that it runs.
constexpr int kFramesBetweenProgramHandBacks = 300;
Global<int> framesSinceProgramHandBack;

/// The kinds that hold memory worth giving back and are only ever held through a Ptr. Sounds stay: the mixer reads a
/// playing clip's samples.
constexpr std::string_view kUnloadableKinds[] = {"sprite", "texture", "mesh", "material", "template", "scene"};

bool IsUnloadable(const std::string& key) {
    // A key is "<package file>:<kind>:<path>"; the file may hold colons, the kind and the path do not.
    const size_t end = key.rfind(':');
    const size_t start = key.rfind(':', end - 1);
    const std::string_view kind = std::string_view(key).substr(start + 1, end - start - 1);
    return std::ranges::find(kUnloadableKinds, kind) != std::end(kUnloadableKinds);
}

Ptr<Package> PackageHolding(std::string_view kind, std::string_view path, const Ptr<Package>& from) {
    if (from) {
        return from->Find(kind, path) ? from : nullptr;
    }
    for (const Ptr<Package>& package : {library->resources, library->fallback}) {
        if (package && package->Find(kind, path)) {
            return package;
        }
    }
    return nullptr;
}

/// The C library hands free memory back to the system only from the top of each heap: what the assets that went leave
/// free below it would stay with the process, though no page of it is in use.
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The packages' pages, and the fonts': a face read for a few texts in another script (the language list shows every
/// language in its own) left up to 10 MB of a large font file in the process.
void HandBackFilePages() {
    for (const Ptr<Package>& package : {library->resources, library->fallback}) {
        if (package) {
            package->ReleaseResidentPages();
        }
    }
    MappedFile::HandBackAllPages();
}

/// The code that a screen ran and the next does not: the compiler that the rasteriser ran for a new shader, or the
/// start-up's, stays in the process until handed back. What the next screen runs comes back at its first touch.
void HandBackProgramPagesAside() {
    Ptr<Task<>>& running = *programPagesHandingBack;
    if (!running || running->IsCompleted()) {
        running = RunTask(MappedFile::HandBackUnwrittenProgramPages);
    }
}

void HandBackPackagePages() {
    // Nothing to give back before anything has opened the package.
    if (!library.Exists()) {
        return;
    }
    HandBackFilePages();
}

} // namespace

Ptr<Node> AssetSource::Tree() const {
    return Node::Decode(bytes);
}

std::string AssetSource::Name() const {
    return path.substr(path.rfind('/') + 1);
}

Ptr<Package> Assets::Resources() {
    return library->resources;
}

std::string Assets::Key(std::string_view path) {
    std::string key = ToLower(path);
    for (std::string_view extension : kExtensions) {
        if (key.ends_with(extension)) {
            key.resize(key.size() - extension.size());
            break;
        }
    }
    return key;
}

std::optional<std::string> Assets::PathOf(const Object& asset) {
    std::optional<std::string> found;
    for (const auto& [key, loaded] : library->loaded) {
        if (loaded.Get() == &asset) {
            std::string path = key.substr(key.rfind(':') + 1);
            found = found ? std::min(*found, path) : path;
        }
    }
    return found;
}

Ptr<Object> Assets::Load(std::string_view kind, std::string_view path, const Ptr<Package>& from,
                         Ptr<Object> (*make)(const AssetSource&)) {
    Ptr<Package> package = PackageHolding(kind, path, from);
    if (!package) {
        return nullptr;
    }
    const Package::Entry& entry = *package->Find(kind, path);
    std::string key = Concat(package->File().native(), ":", kind, ":", entry.path);
    if (auto known = library->loaded.find(key); known != library->loaded.end()) {
        return known->second;
    }
    FallbackScope scope(package);
    Ptr<Object> asset = make({package, std::string(entry.path), package->Read(entry)});
    // What an asset is made of is copied or decoded by then, and its check read all of it; a sound's samples come
    // back a block at a time as the mixer plays them.
    package->ReleasePagesAround(entry.bytes);
    library->loaded[key] = asset;
    return asset;
}

size_t Assets::UnloadUnused() {
    size_t unloaded = 0;
    // A template that goes may leave its pictures held by nothing else: go round until a pass lets nothing go.
    for (bool released = true; released;) {
        released = false;
        for (auto entry = library->loaded.begin(); entry != library->loaded.end();) {
            if (entry->second.Owner()->Owners() == 1 && IsUnloadable(entry->first)) {
                entry = library->loaded.erase(entry);
                ++unloaded;
                released = true;
            } else {
                ++entry;
            }
        }
    }
    // The pictures of the assets that went may have been the last that an atlas page held.
    Atlas::HandBackUnheldPages();
    HandBackFilePages();
    HandBackProgramPagesAside();
    GiveBackFreePages();
    return unloaded;
}

void Assets::UnloadUnusedAtEndOfFrame() {
    *unloadAtEndOfFrame = true;
}

void Assets::RunUnloadAskedForThisFrame() {
    if (std::exchange(*unloadAtEndOfFrame, false)) {
        UnloadUnused();
        *framesSinceProgramHandBack = 0;
    } else if (++*framesSinceProgramHandBack >= kFramesBetweenProgramHandBacks) {
        HandBackProgramPagesAside();
        *framesSinceProgramHandBack = 0;
    }
    HandBackPackagePages();
}

bool Assets::Exists(std::string_view kind, std::string_view path, const Ptr<Package>& from) {
    return static_cast<bool>(PackageHolding(kind, path, from));
}

std::vector<std::string> Assets::List(std::string_view kind, const Ptr<Package>& from) {
    Ptr<Package> package = from ? from : Resources();
    return package ? package->Paths(kind) : std::vector<std::string>();
}

Assets::FallbackScope::FallbackScope(const Ptr<Package>& package) : _outer(std::exchange(library->fallback, package)) {}

Assets::FallbackScope::~FallbackScope() {
    library->fallback = _outer;
}

} // namespace velmora
