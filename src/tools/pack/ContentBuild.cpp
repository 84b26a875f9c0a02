/*
 * Runs the content build: steps registered by other files fill packages held in memory, which are
 * written, loaded by an engine and checked. Run splits the steps into three bands by order: making
 * content, baking with the engine running, and checking. Anything added or replaced after the
 * first write causes a second write and a restart before the checks. Faults are collected instead
 * of ending the build, and a build without errors counts as a success. A mutex guards the packages
 * and the lists of messages, since steps may work in parallel.
 */
#include "tools/pack/ContentBuild.h"

#include "engine/app/Engine.h"
#include "engine/assets/Package.h"
#include "engine/core/Strings.h"

#include <limits>
#include <thread>

namespace velmora {

namespace {

// Held in a function so that it exists when the registrations of other files run during static
// initialization, whatever their order.
std::multimap<int, void (*)(ContentBuild&)>& Steps() {
    static std::multimap<int, void (*)(ContentBuild&)> steps;
    return steps;
}

std::string PackageFile(const std::string& bundle) {
    return bundle.empty() ? std::string(Package::kResourcesFile) : Concat(Package::kBundleFolder, "/", bundle);
}

// Parallel work reports in varying order; sorting makes the output stable and brings repeats
// together for unique.
void SortAndDropRepeats(std::vector<std::string>& lines) {
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

/// The line without a comment at its end; a "//" inside a text literal, as in a web address, stays.
std::string_view WithoutEndComment(std::string_view line) {
    bool inText = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // Skips the escaped character, so that \" does not end the text.
        if (inText && line[i] == '\\') {
            ++i;
        } else if (!inText && line[i] == '\'') {
            // Jumps to the closing quote of a character literal, 2 further for 'x' and 3 for '\n',
            // so that a '"' does not open a text.
            i += line[i + 1] == '\\' ? 3 : 2;
        } else if (line[i] == '"') {
            inText = !inText;
        } else if (!inText && line[i] == '/' && line[i + 1] == '/') {
            return line.substr(0, i);
        }
    }
    return line;
}

} // namespace

ContentBuild::Registration::Registration(int order, void (*step)(ContentBuild&)) {
    Steps().emplace(order, step);
}

ContentBuild::ContentBuild(Folders folders) : _folders(std::move(folders)) {
    // The resources package exists even if no step adds to it, so it is written in any case.
    _packages[""];
}

bool ContentBuild::Run() {
    ReadSources();
    RunSteps(std::numeric_limits<int>::min(), kBakeOrder - 1);
    // Elements are claimed by calls to Entries, so a step before kBakeOrder has to ask for each
    // kind of element; a claim made while baking comes too late.
    ReportUnclaimedEntries();
    Attempt([this] { WritePackages(); });

    StartEngine();
    RunSteps(kBakeOrder, kCheckOrder - 1);
    // Set when a bake step added or replaced an asset. The engine is restarted so that the checks
    // see the new packages.
    if (_repack) {
        Attempt([this] { WritePackages(); });
        StartEngine();
    }
    RunSteps(kCheckOrder, std::numeric_limits<int>::max());
    Engine::Shutdown();

    SortAndDropRepeats(_errors);
    SortAndDropRepeats(_warnings);
    return _errors.empty();
}

// Claims the element name even when nothing is found. The entries are copies, but share their
// nodes with the build, so a change to a node is seen by later steps.
std::vector<ContentEntry> ContentBuild::Entries(std::string_view element) {
    _claimedElements.emplace(element);
    std::vector<ContentEntry> found;
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(found),
                 [&](const ContentEntry& entry) { return entry.node->name == element; });
    return found;
}

// The paths are relative to the project, as ReadSource expects them.
std::vector<std::string> ContentBuild::SourceFiles(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> files;
    for (const Files::Path& file : Files::List(_folders.project / "content" / folder)) {
        if (file.extension() == extension) {
            files.push_back(file.lexically_relative(_folders.project));
        }
    }
    return files;
}

std::string ContentBuild::ReadSource(std::string_view file) const {
    std::optional<std::string> text = Files::ReadText(_folders.project / file);
    if (!text) {
        throw ContentError(file, 1, "cannot be read");
    }
    return *text;
}

// Gives the code lines with their numbers, counted from 1, without includes, comments and marked
// paragraphs.
std::vector<std::pair<int, std::string>> ContentBuild::CheckedCodeLines(std::string_view file) const {
    std::vector<std::pair<int, std::string>> checked;
    const std::vector<std::string> lines = Split(ReadSource(file), '\n');
    bool marked = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = Trim(lines[i]);
        marked = !line.empty() && (marked || ContainsText(line, "// TODO("));
        if (marked || line.starts_with("#include") || line.starts_with("//")) {
            continue;
        }
        checked.emplace_back(static_cast<int>(i + 1), std::string(WithoutEndComment(line)));
    }
    return checked;
}

const std::set<std::string>& ContentBuild::PromisedTexts() const {
    // Read on first use and only once, even when several workers ask together.
    std::call_once(_promisedRead, [this] {
        for (const Files::Path& file : Files::List(_folders.project / "src")) {
            bool inMark = false;
            for (const std::string& text :
                 Split(ReadSource(file.lexically_relative(_folders.project).native()), '\n')) {
                const std::string line = Trim(text);
                const size_t mark = line.find("// TODO(");
                // Unlike in CheckedCodeLines, a mark goes on only through the comment lines right
                // after it.
                inMark = mark != line.npos || (inMark && line.starts_with("//"));
                if (!inMark) {
                    continue;
                }
                // On the marked line itself only the part from the mark on counts, so a literal in
                // the code before it promises nothing.
                const std::vector<std::string> pieces = Split(line.substr(mark == line.npos ? 0 : mark), '"');
                for (size_t inside = 1; inside < pieces.size(); inside += 2) {
                    _promised.insert(pieces[inside]);
                }
            }
        }
    });
    return _promised;
}

// Packs the same bytes under the path and each alias; a clash is reported at the element it came
// from.
void ContentBuild::Add(std::string_view kind, const ContentEntry& origin, const Bytes& bytes) {
    std::vector<std::string> paths = origin.aliases;
    paths.push_back(origin.path);
    for (const std::string& path : paths) {
        if (!TryAdd(kind, path, bytes, origin.bundle)) {
            Error(
                Concat(origin.node->file, ":", origin.node->line, ": another ", kind, " has the path \"", path, "\""));
        }
    }
}

void ContentBuild::Add(std::string_view kind, std::string_view path, Bytes bytes, std::string_view bundle) {
    if (!TryAdd(kind, path, std::move(bytes), bundle)) {
        Error(Concat("two assets of the kind ", kind, " have the path \"", path, "\""));
    }
}

void ContentBuild::StartEngine() {
    // Run comes here twice, so an engine from the first time is stopped before its packages are
    // opened anew.
    Engine::Shutdown();
    Engine::Start({.dataFolder = _folders.output.parent_path() / "content-check",
                   .contentFolder = _folders.output,
                   .backend = "off",
                   .seed = 1,
                   .locale = "en_US"});
}

// Overwrites whatever has the same kind and path, and adds the asset if there is none.
void ContentBuild::Replace(std::string_view kind, std::string_view path, Bytes bytes, std::string_view bundle) {
    std::lock_guard lock(_mutex);
    // Before the first write nothing needs repeating; afterwards any change does.
    _repack = _repack || _packagesWritten;
    _packages[std::string(bundle)][Concat(kind, ":", Assets::Key(path))] = {std::string(kind), std::string(path),
                                                                            std::move(bytes)};
}

bool ContentBuild::TryAdd(std::string_view kind, std::string_view path, Bytes bytes, std::string_view bundle) {
    std::lock_guard lock(_mutex);
    _repack = _repack || _packagesWritten;
    Packed packed{std::string(kind), std::string(path), std::move(bytes)};
    // The kind is part of the key, so assets of different kinds may share a path. On a clash the
    // first one stays and the result is false.
    return _packages[std::string(bundle)].emplace(Concat(kind, ":", Assets::Key(path)), std::move(packed)).second;
}

void ContentBuild::WriteFile(std::string_view relativePath, ByteView bytes) {
    Files::Path file = _folders.output / relativePath;
    std::optional<Bytes> old = Files::Read(file);
    // A file that already has these bytes is left untouched.
    if ((!old || AsText(*old) != AsText(bytes)) && !Files::WriteUnflushed(file, bytes)) {
        Error(Concat(file.string(), " cannot be written"));
    }
}

// The file name is made of the hash and the length of the source, so the source text must contain
// everything that the result depends on; otherwise a stale result is returned.
Bytes ContentBuild::Cached(std::string_view source, const std::function<Bytes()>& make) const {
    Files::Path file = _folders.cache / Format("{0:x16}-{1}", StableHash(source), source.size());
    if (std::optional<Bytes> known = Files::Read(file)) {
        return std::move(*known);
    }
    Bytes made = make();
    // Without the cache the next build is only slower.
    (void)Files::WriteUnflushed(file, made);
    return made;
}

// Each worker draws the next free index until all are taken, so every index is worked on once. The
// function returns only after all work is done, as the threads join when the vector is destroyed,
// before the counter goes. A count of 0 starts no thread.
void ContentBuild::InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, hence the lower limit of 1.
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) {
                Attempt([&] { work(index); });
            }
        });
    }
}

void ContentBuild::DeclareString(std::string key) {
    _strings.insert(std::move(key));
}

// Turns an exception into an error of the build, so that the remaining work still runs and one
// build shows as many faults as possible.
void ContentBuild::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

void ContentBuild::Error(std::string text) {
    std::lock_guard lock(_mutex);
    _errors.push_back(std::move(text));
}

void ContentBuild::Warning(std::string text) {
    std::lock_guard lock(_mutex);
    _warnings.push_back(std::move(text));
}

// Resources come from the running engine, while a bundle is read from its written file; this
// therefore works only after the first write and StartEngine.
Ptr<Package> ContentBuild::OpenPackage(const std::string& bundle) const {
    return bundle.empty() ? Assets::Resources() : Package::Open(_folders.output / PackageFile(bundle));
}

std::vector<std::string> ContentBuild::BundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, assets] : _packages) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

void ContentBuild::RunSteps(int fromOrder, int toOrder) {
    // Both ends are included. Steps of the same order run in the order they were registered.
    for (auto step = Steps().lower_bound(fromOrder); step != Steps().upper_bound(toOrder); ++step) {
        Attempt([&] { step->second(*this); });
    }
}

void ContentBuild::ReportUnclaimedEntries() {
    for (const ContentEntry& entry : _entries) {
        if (!_claimedElements.contains(entry.node->name)) {
            // Fail throws with the position of the element, and Attempt records it, so all unknown
            // elements are reported.
            Attempt([&] { entry.node->Fail(Concat("unknown element <", entry.node->name, ">")); });
        }
    }
}

void ContentBuild::WritePackages() {
    for (const auto& [bundle, assets] : _packages) {
        std::vector<Package::Entry> entries;
        for (const auto& [key, packed] : assets) {
            entries.push_back({packed.kind, packed.path, packed.bytes});
        }
        WriteFile(PackageFile(bundle), Package::Encode(entries));
    }
    // From here on, Replace and TryAdd ask for another write.
    _packagesWritten = true;
    _repack = false;
}

} // namespace velmora
