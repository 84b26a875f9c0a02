/*
 * Reports string literals in the sources that look like an asset path but match nothing in the
 * packages. KnownPaths gathers the packed paths once, and CheckFile then tests the source files
 * against it in parallel. The step runs at kCheckOrder, when the final packages are written and
 * open.
 */
#include "engine/assets/Package.h"
#include "engine/core/Strings.h"
#include "tools/pack/ContentBuild.h"

#include <fnmatch.h>

namespace velmora {

namespace {

/// Every packed path, to look for the texts in the code that are meant as one.
class KnownPaths {
public:
    explicit KnownPaths(ContentBuild& build) {
        std::vector<std::string> packages = build.BundleNames();
        // The empty name stands for the resources package, which BundleNames leaves out.
        packages.emplace_back();
        for (const std::string& name : packages) {
            for (const std::string& path : build.OpenPackage(name)->Paths("")) {
                _keys.insert(Assets::Key(path));
            }
        }
        // Checked also while they hold nothing yet.
        for (std::string_view folder : {"app/", "events/", "home/", "puzzle/", "puzzle_ui/", "sound/", "tutorial/"}) {
            _folders.emplace(folder);
        }
        // Takes the key up to its first "/". A key without one yields an empty text, which is
        // removed below, as it would make every literal without a "/" look like a path.
        for (const std::string& key : _keys) {
            _folders.insert(key.substr(0, key.find('/') + 1));
        }
        _folders.erase("");
    }

    // The first folder decides, in any letter case. A text with ": " in it is taken for a message.
    bool LooksLikeOne(const std::string& text) const {
        return _folders.contains(ToLower(text.substr(0, text.find('/') + 1))) && !ContainsText(text, ": ");
    }

    /// A text may be only the start of a path, and may hold placeholders.
    bool Matches(const std::string& text) const {
        std::string pattern = Assets::Key(text);
        for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
            pattern.replace(open, std::min(pattern.find('}', open), pattern.size() - 1) - open + 1, "*");
        }
        // The part before the first "*" limits the search to one stretch of the sorted keys.
        std::string prefix = pattern.substr(0, pattern.find('*'));
        for (auto key = _keys.lower_bound(prefix); key != _keys.end() && key->starts_with(prefix); ++key) {
            // The added "*" lets the text be just the start of a path; with flags 0 it also
            // matches across "/".
            if (fnmatch((pattern + "*").c_str(), key->c_str(), 0) == 0) {
                return true;
            }
        }
        return false;
    }

private:
    std::set<std::string> _keys;
    std::set<std::string> _folders;
};

void CheckFile(ContentBuild& build, const KnownPaths& known, const Files::Path& file) {
    const std::string name = file.lexically_relative(build.GetFolders().project);
    for (const auto& [number, line] : build.CheckedCodeLines(name)) {
        // Splitting at the quotes puts the literals at the odd places: in Load("a", "b") they are
        // pieces 1 and 3.
        std::vector<std::string> pieces = Split(line, '"');
        for (size_t inside = 1; inside < pieces.size(); inside += 2) {
            if (known.LooksLikeOne(pieces[inside]) && !known.Matches(pieces[inside]) &&
                !build.PromisedTexts().contains(pieces[inside])) {
                build.Error(Concat(name, ":", number, ": no asset has the path \"", pieces[inside], "\""));
            }
        }
    }
}

void CheckPathsInCode(ContentBuild& build) {
    KnownPaths known(build);
    std::vector<Files::Path> files = Files::List(build.GetFolders().project / "src");
    // The sources of this tool name bare folders, such as "tutorial/", that may hold nothing yet.
    std::erase_if(files, [](const Files::Path& file) { return ContainsText(file.native(), "/src/tools/pack/"); });
    build.InParallel(files.size(), [&](size_t i) { CheckFile(build, known, files[i]); });
}

CONTENT_STEP(ContentBuild::kCheckOrder, CheckPathsInCode);

} // namespace

} // namespace velmora
