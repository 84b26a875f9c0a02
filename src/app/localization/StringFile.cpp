/*
 * Reads the authored string files and converts the built table to and from bytes. Parse takes a
 * source line by line: an unindented line starts an entry with its English text, and the indented
 * lines after it add translations to that entry. A fault is thrown as std::invalid_argument from
 * the helpers and caught in Parse, which reports it with its line number. At run time Packaged
 * loads the bytes as an asset, and Unpack turns them back into a table.
 */
#include "app/localization/StringFile.h"

#include "app/localization/Languages.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ByteStream.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "messages/content/LocalizableStringMessage.h"

namespace velmora::StringFile {
namespace {

struct PackagedStrings : Object {
    static constexpr std::string_view kKind = kPackagedKind;

    static Ptr<PackagedStrings> Load(const AssetSource& source) {
        auto strings = New<PackagedStrings>();
        strings->table = Unpack(source.bytes);
        return strings;
    }

    StringTable table;
};

Global<Ptr<PackagedStrings>> packaged;

/// Quotes keep the blanks at a text's ends; "\n" is a line break, "\_" a no-break space and "\\" a backslash.
std::string Unescape(std::string_view written) {
    // Quotes are dropped only if a blank touches one of them on the inside: "\" Hi\"" loses them,
    // while a quoted "Hi" keeps its quotes as part of the text.
    if (written.size() > 2 && written.front() == '"' && written.back() == '"' &&
        (written[1] == ' ' || written[written.size() - 2] == ' ')) {
        written = written.substr(1, written.size() - 2);
    }
    std::string text;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\') {
            text += written[i];
            continue;
        }
        // A backslash at the very end yields '\0' here and so reaches the default case, as any
        // unknown escape does.
        switch (++i < written.size() ? written[i] : '\0') {
        case 'n': text += '\n'; break;
        case '_': text += "\u00A0"; break;
        case '\\': text += '\\'; break;
        default: throw std::invalid_argument(R"(a backslash begins \n, \_ or \\)");
        }
    }
    return text;
}

/// What a translation must keep as it stands: each "{0}" or "{1:000}" (once or more, in any order) and each
/// rich-text tag such as "<b>" or "<sprite=ui/icons/coin>" (as often as the English has it).
std::multiset<std::string> Placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char close = text[i] == '{' ? '}' : '>';
        // A brace counts only before a digit and "<" only before a letter, "/" or "#", so "a < b"
        // stays plain text.
        const bool opens = (text[i] == '{' && Unicode::IsDigit(static_cast<unsigned char>(text[i + 1]))) ||
                           (text[i] == '<' && (std::isalpha(static_cast<unsigned char>(text[i + 1])) ||
                                               text[i + 1] == '/' || text[i + 1] == '#'));
        // The search also stops at another opening sign. In "{0{1}" the first brace is therefore
        // passed over and only "{1}" is found.
        const size_t end = opens ? text.find_first_of(text[i] == '{' ? "{}" : "<>", i + 1) : text.npos;
        if (end == text.npos || text[end] != close)
            continue;
        std::string placeholder(text.substr(i, end + 1 - i));
        // A repeated "{0}" is stored once but a repeated tag each time, so "{0} {0}" equals "{0}",
        // while "<b>" twice differs from "<b>" once.
        if (close == '>' || !found.contains(placeholder))
            found.insert(std::move(placeholder));
        i = end;
    }
    return found;
}

std::string Describe(const std::multiset<std::string>& placeholders) {
    return placeholders.empty() ? "none" : Join(std::vector(placeholders.begin(), placeholders.end()), " ");
}

void AddTranslation(std::vector<Entry>& entries, const std::string& language, const std::string& text) {
    if (entries.empty())
        throw std::invalid_argument("a translation must follow its key");
    LocalizableStringMessage& texts = *entries.back().texts;
    if (texts.HasValue(language))
        throw std::invalid_argument(Format("{0} has a text in \"{1}\" already", entries.back().key, language));
    // The English text is already in place, because ReadLine sets it when it creates the entry.
    if (const auto english = Placeholders(texts.en), translated = Placeholders(text); english != translated) {
        throw std::invalid_argument(
            Format("the placeholders of the translation ({0}) differ from the English ones ({1})", Describe(translated),
                   Describe(english)));
    }
    if (!texts.SetValue(language, text))
        throw std::invalid_argument(Format("unknown language \"{0}\"; only translations are indented", language));
}

void ReadLine(std::vector<Entry>& entries, const std::string& line, int number) {
    // The first "=" divides the line, so the text may hold more of them, as
    // "<sprite=ui/icons/coin>" does.
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        throw std::invalid_argument("expected KEY = text");
    // Bytes that are not valid UTF-8 do not survive decoding and encoding, so the result differs
    // from the line.
    if (Unicode::Encode(Unicode::Decode(line)) != line)
        throw std::invalid_argument("the line is not UTF-8");
    const std::string name = Trim(line.substr(0, equals));
    // Trimming comes before unescaping, so blanks inside quotes and those written as "\_" are
    // kept.
    const std::string text = Unescape(Trim(line.substr(equals + 1)));
    if (name.empty() || text.empty())
        throw std::invalid_argument("expected KEY = text");

    if (line.starts_with(' ') || line.starts_with('\t')) {
        AddTranslation(entries, name, text);
        return;
    }
    // Without this check, a "de" line that lost its indentation would become a new key named "de".
    if (std::ranges::count(kLanguages, name, &Language::code) > 0)
        throw std::invalid_argument("a translation must be indented");
    entries.push_back({name, New<LocalizableStringMessage>(), number});
    entries.back().texts->en = text;
}

} // namespace

std::vector<Entry> Parse(std::string_view source, const FaultHandler& report) {
    std::vector<Entry> entries;
    int number = 0;
    for (const std::string& line : Split(source, '\n')) {
        // Counted before blank lines and comments are skipped, so the numbers match the file.
        ++number;
        if (const std::string content = Trim(line); content.empty() || content.starts_with('#'))
            continue;
        try {
            // Takes the untrimmed line, since the indentation tells a translation from a key.
            ReadLine(entries, line, number);
        } catch (const std::invalid_argument& fault) {
            report(number, fault.what());
        }
    }
    return entries;
}

// Writes each key followed by its message, with no count in front. Unpack reads in the same order
// until the bytes end, so the two must change together.
Bytes Pack(const StringTable& table) {
    ByteWriter writer;
    for (const auto& [key, texts] : table) {
        writer.WriteText(key);
        writer.WriteBytes(texts->Serialize());
    }
    return writer.bytes;
}

StringTable Unpack(ByteView bytes) {
    StringTable table;
    for (ByteReader reader(bytes); !reader.AtEnd();) {
        const std::string key(reader.ReadText());
        table[key] = ProtobufMessage::Deserialize<LocalizableStringMessage>(reader.ReadBytes());
    }
    return table;
}

const StringTable* Packaged() {
    // The global keeps the asset alive, and the returned pointer points into it. A load that gave
    // null is tried again on the next call.
    if (!*packaged)
        *packaged = Assets::Load<PackagedStrings>(kPackagedPath);
    return *packaged ? &(*packaged)->table : nullptr;
}

} // namespace velmora::StringFile
