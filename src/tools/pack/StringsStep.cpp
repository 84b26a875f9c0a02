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

void WarnOfMissingTranslations(ContentBuild& build, const StringTable& table) {
    std::vector<std::string> gaps;
    for (const Language& language : kLanguages) {
        const auto lacksIt = [&](const auto& entry) { return !entry.second->HasValue(language.code); };
        if (const auto missing = std::count_if(table.begin(), table.end(), lacksIt))
            gaps.push_back(Concat(language.code, " ", missing));
    }
    if (!gaps.empty())
        build.Warning(Format("of {0} strings, translations are missing: {1}", table.size(), Join(gaps, ", ")));
}

void PackStrings(ContentBuild& build) {
    const StringTable table = ReadStrings(build);
    for (const auto& [key, texts] : table)
        build.DeclareString(key);
    build.Add(StringFile::kPackagedKind, StringFile::kPackagedPath, StringFile::Pack(table));
    WarnOfMissingTranslations(build, table);
}

void CheckInlineSprites(ContentBuild& build) {
    const StringTable* table = StringFile::Packaged();
    for (const auto& [key, texts] : table ? *table : StringTable()) {
        for (const Language& language : kLanguages) {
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
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_:") == text.npos && ContainsText(text, ":") &&
           text.find(':') > 1 && std::isupper(text.front()) && std::isalnum(text.back());
}

/// Only a warning, since code may ask for a key that it can do without.
void WarnOfUnknownKeysInCode(ContentBuild& build) {
    const Files::Path& project = build.GetFolders().project;
    const std::vector<Files::Path> files = Files::List(project / "src");
    std::vector<std::vector<std::string>> keysByFile(files.size());
    build.InParallel(files.size(), [&](size_t i) {
        for (std::string& text : Split(build.ReadSource(files[i].lexically_relative(project).native()), '"')) {
            if (LooksLikeKey(text) && !build.DeclaredStrings().contains(text)) {
                keysByFile[i].push_back(std::move(text));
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

StringTable ReadStrings(ContentBuild& build) {
    StringTable table;
    std::map<std::string, std::string> origins;
    for (const std::string& file : build.SourceFiles("strings", ".txt")) {
        const auto report = [&](int line, const std::string& fault) {
            build.Error(Concat(file, ":", line, ": ", fault));
        };
        for (const StringFile::Entry& entry : StringFile::Parse(build.ReadSource(file), report)) {
            const auto [origin, isNew] = origins.emplace(entry.key, Concat(file, ":", entry.line));
            if (isNew)
                table[entry.key] = entry.texts;
            else
                report(entry.line, Concat(entry.key, " is already defined at ", origin->second));
        }
    }
    return table;
}

CONTENT_STEP(kStringsOrder, PackStrings);
CONTENT_STEP(ContentBuild::kCheckOrder, CheckInlineSprites);
CONTENT_STEP(ContentBuild::kCheckOrder, WarnOfUnknownKeysInCode);

} // namespace velmora
