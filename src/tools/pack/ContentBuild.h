#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Files.h"
#include "engine/types/TypeInfo.h"

#include <map>
#include <mutex>
#include <set>

/// Adds a `void(ContentBuild&)` function to the content build. Steps run in rising order; a ContentError that leaves
/// one is reported and the build goes on.
#define CONTENT_STEP(order, function)                                                                                  \
    static const ::velmora::ContentBuild::Registration VELMORA_JOIN(contentStep, __COUNTER__)(order, &function)

namespace velmora {

/// One top-level element of content/, with its macros and loops expanded.
struct ContentEntry {
    /// Its `path` attribute, else its file's path without the first folder and the extension.
    std::string path;
    /// Its `aliases` attribute: further paths for the same asset.
    std::vector<std::string> aliases;
    /// Its `bundle` attribute; empty for the resources.
    std::string bundle;
    /// Without those three attributes.
    Ptr<Node> node;
};

/// Turns content/ into packages and checks them. Faults are collected, so that one run reports them all.
class ContentBuild {
public:
    /// Steps of this order and above run after the packages are written, with the engine started on them. Those
    /// below kCheckOrder may still pack more; the packages are then written again before the checks.
    static constexpr int kBakeOrder = 900;
    static constexpr int kCheckOrder = 1000;

    struct Registration {
        Registration(int order, void (*step)(ContentBuild&));
    };

    struct Folders {
        Files::Path project;
        Files::Path output;
        Files::Path cache;
    };

    explicit ContentBuild(Folders folders);
    /// Answers whether the content is free of faults.
    bool Run();

    const Folders& GetFolders() const { return _folders; }
    /// The entries with this root element, in the order of their files. An element that no step asks for is a fault.
    std::vector<ContentEntry> Entries(std::string_view element);
    const std::vector<ContentEntry>& AllEntries() const { return _entries; }
    /// The files under content/FOLDER with an extension such as ".level", relative to the project and sorted.
    std::vector<std::string> SourceFiles(std::string_view folder, std::string_view extension) const;
    std::string ReadSource(std::string_view file) const;
    /// The lines of a source file under src/ that the checks of the code read, each with its number from 1: no
    /// comment or include, and none that a mark of unfinished work covers, down to the next blank line, since what
    /// those name comes with the feature that is not built yet.
    std::vector<std::pair<int, std::string>> CheckedCodeLines(std::string_view file) const;
    /// The texts in quotes of every mark of unfinished work under src/, with the comment lines that go on from it: a
    /// path or key that a feature's mark promises may be asked for anywhere in the code before it exists. A text in
    /// any other comment promises nothing. Any thread may call it.
    const std::set<std::string>& PromisedTexts() const;

    /// Packs an asset; a path that is taken is a fault at `origin`.
    void Add(std::string_view kind, const ContentEntry& origin, const Bytes& bytes);
    void Add(std::string_view kind, std::string_view path, Bytes bytes, std::string_view bundle = {});
    /// Packs an asset in place of the one with that path.
    void Replace(std::string_view kind, std::string_view path, Bytes bytes, std::string_view bundle = {});
    /// Writes a loose file under the output folder, unless it has that content already.
    void WriteFile(std::string_view relativePath, ByteView bytes);
    /// What `make` made of the same source in an earlier build, else made now. Any thread may call it.
    Bytes Cached(std::string_view source, const std::function<Bytes()>& make) const;
    /// Calls `work` for 0..count on all cores, reporting the ContentErrors that it throws.
    void InParallel(size_t count, const std::function<void(size_t)>& work);

    /// An attribute that begins with "@" must name one of these.
    void DeclareString(std::string key);
    const std::set<std::string>& DeclaredStrings() const { return _strings; }

    /// Runs `work` and reports what it throws. Any thread may call these three.
    void Attempt(const std::function<void()>& work);
    void Error(std::string text);
    void Warning(std::string text);
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    /// The resources, or a bundle. For steps from kCheckOrder on.
    Ptr<Package> OpenPackage(const std::string& bundle) const;
    std::vector<std::string> BundleNames() const;

private:
    struct Packed {
        std::string kind;
        std::string path;
        Bytes bytes;
    };

    void ReadSources();
    void RunSteps(int fromOrder, int toOrder);
    void ReportUnclaimedEntries();
    void WritePackages();
    void StartEngine();
    bool TryAdd(std::string_view kind, std::string_view path, Bytes bytes, std::string_view bundle);

    Folders _folders;
    std::vector<ContentEntry> _entries;
    std::set<std::string, std::less<>> _claimedElements;
    /// By bundle, then by kind and key.
    std::map<std::string, std::map<std::string, Packed>> _packages;
    std::set<std::string> _strings;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::mutex _mutex;
    mutable std::once_flag _promisedRead;
    mutable std::set<std::string> _promised;
    bool _packagesWritten = false;
    /// Something was packed after the packages were written.
    bool _repack = false;
};

} // namespace velmora
