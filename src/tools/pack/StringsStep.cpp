#include "tools/pack/StringsStep.h"

#include "app/localization/Languages.h"
#include "engine/core/Strings.h"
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

} // namespace velmora
