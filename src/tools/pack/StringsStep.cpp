/*
 * Gathers the texts of content/strings into one table, packs it, and checks the keys and sprites
 * that the content and the code refer to. PackStrings declares each key on the build, and the
 * checks registered at kCheckOrder rely on that having happened. WarnOfUnknownKeysInCode looks
 * keys up among the declared ones, while CheckInlineSprites reads the packaged table instead of
 * parsing the sources again. Faults are reported to the build and the loops carry on, so one run
 * can show many of them.
 */
#include "tools/pack/StringsStep.h"

#include "app/localization/Languages.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/RichText.h"
#include "messages/content/LocalizableStringMessage.h"
#include "tools/pack/ContentBuild.h"

namespace velmora {
namespace {

constexpr int kStringsOrder = 10;

/// Every string is shown in every language: a text that lacks one is an error at its key's line.
void FailOnMissingTranslations(ContentBuild& build, const StringTable& table, const StringOrigins& origins) {
    for (const auto& [key, texts] : table) {
        std::vector<std::string> missing;
        for (const Language& language : kLanguages) {
            if (!texts->HasValue(language.code))
                missing.emplace_back(language.code);
        }
        // One error a key, with all its missing languages in it. `origins.at` relies on
        // ReadStrings having filled the table and the origins with the same keys.
        if (!missing.empty())
            build.Error(Concat(origins.at(key), ": ", key, " has no translation in ", Join(missing, " ")));
    }
}

// The table is packed even when translations are missing; those are reported afterwards, and the
// origins are kept just for that message.
void PackStrings(ContentBuild& build) {
    StringOrigins origins;
    const StringTable table = ReadStrings(build, &origins);
    for (const auto& [key, texts] : table)
        build.DeclareString(key);
    build.Add(StringFile::kPackagedKind, StringFile::kPackagedPath, StringFile::Pack(table));
    FailOnMissingTranslations(build, table, origins);
}

void CheckInlineSprites(ContentBuild& build) {
    const StringTable* table = StringFile::Packaged();
    // With no packaged table the loop runs over an empty one. The conditional yields a temporary
    // copy, which lives until the loop ends.
    for (const auto& [key, texts] : table ? *table : StringTable()) {
        for (const Language& language : kLanguages) {
            // Each language is parsed by itself, since a translation may show a sprite that the
            // others do not.
            const RichText text = RichText::Parse(texts->GetValue(language.code), FontStyles::kNormal, true);
            for (const CharacterFormat& format : text.formats) {
                if (!format.sprite.empty() && !Assets::Exists<Sprite>(format.sprite)) {
                    build.Error(Concat("content/strings: ", key, " shows the unknown sprite \"", format.sprite, "\""));
                }
            }
        }
    }
}

/// Such as PAUSE:TITLE; not the start of a key, nor a pattern for one.
bool LooksLikeKey(std::string_view text) {
    // "A:B" fails because two characters must come before the colon, "PAUSE:" because its last
    // character is no letter or digit. Empty text stops at the search for a colon, so `front` and
    // `back` are not reached.
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_:") == text.npos && ContainsText(text, ":") &&
           text.find(':') > 1 && std::isupper(text.front()) && std::isalnum(text.back());
}

/// Only a warning, since code may ask for a key that it can do without.
void WarnOfUnknownKeysInCode(ContentBuild& build) {
    const Files::Path& project = build.GetFolders().project;
    const std::vector<Files::Path> files = Files::List(project / "src");
    // A slot for each file lets the parallel work store its keys without a lock, and keeps the
    // warning in the order of the file list.
    std::vector<std::vector<std::string>> keysByFile(files.size());
    build.InParallel(files.size(), [&](size_t i) {
        for (const auto& [number, line] : build.CheckedCodeLines(files[i].lexically_relative(project).native())) {
            std::vector<std::string> pieces = Split(line, '"');
            // Splitting at the quotes leaves the quoted text at odd places: `f("A", "B")` gives
            // five pieces, with A at 1 and B at 3.
            for (size_t inside = 1; inside < pieces.size(); inside += 2) {
                if (LooksLikeKey(pieces[inside]) && !build.DeclaredStrings().contains(pieces[inside]) &&
                    !build.PromisedTexts().contains(pieces[inside])) {
                    keysByFile[i].push_back(std::move(pieces[inside]));
                }
            }
        }
    });
    std::vector<std::string> findings;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!keysByFile[i].empty()) {
            findings.push_back(Concat(files[i].filename().native(), " (", Join(keysByFile[i], " "), ")"));
        }
    }
    if (!findings.empty()) {
        build.Warning(Concat("keys in the code have no string: ", Join(findings, ", ")));
    }
}

} // namespace

// The first definition of a key wins; a later one is reported and its texts are dropped.
StringTable ReadStrings(ContentBuild& build, StringOrigins* keptOrigins) {
    StringTable table;
    StringOrigins origins;
    for (const std::string& file : build.SourceFiles("strings", ".txt")) {
        const auto report = [&](int line, const std::string& fault) {
            build.Error(Concat(file, ":", line, ": ", fault));
        };
        for (const StringFile::Entry& entry : StringFile::Parse(build.ReadSource(file), report)) {
            // `emplace` leaves an existing entry alone, so `origin` then points to the first
            // definition, which the message names.
            const auto [origin, isNew] = origins.emplace(entry.key, Concat(file, ":", entry.line));
            if (isNew)
                table[entry.key] = entry.texts;
            else
                report(entry.line, Concat(entry.key, " is already defined at ", origin->second));
        }
    }
    // The origins are collected whether or not the caller wants them, because finding duplicates
    // needs them.
    if (keptOrigins)
        *keptOrigins = std::move(origins);
    return table;
}

CONTENT_STEP(kStringsOrder, PackStrings);
CONTENT_STEP(ContentBuild::kCheckOrder, CheckInlineSprites);
CONTENT_STEP(ContentBuild::kCheckOrder, WarnOfUnknownKeysInCode);

} // namespace velmora
