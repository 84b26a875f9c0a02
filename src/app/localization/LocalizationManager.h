#pragma once

#include "app/localization/StringFile.h"
#include "engine/core/Delegate.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/text/Culture.h"
#include "engine/text/Unicode.h"

namespace velmora {

class CellMessage;
class ConversationMessage;
class ExpansionRoomMessage;
class LocalizableStringMessage;
class StoreProduct;
enum class TextAlignment : int32_t;

/// What localisation reads from the game state, which installs these once it has loaded. Until then, and in tools
/// and tests, the device's language and the strings that were built with the game apply.
struct LocalizationSources {
    /// Empty for the device's language.
    Delegate<std::string()> chosenLanguageCode = [] { return std::string(); };
    /// Null for no table.
    Delegate<const StringTable*()> strings = &StringFile::Packaged;
    Delegate<Ptr<ExpansionRoomMessage>(int64_t)> room = [](int64_t) { return Ptr<ExpansionRoomMessage>(); };
    Delegate<bool()> isNGEEnabled = [] { return false; };
};

/// Turns text keys into the player's language, and writes numbers and prices the way that language does.
class LocalizationManager {
public:
    static LocalizationManager& Instance();

    /// The language that the player chose, else the device's, as one of the supported codes.
    std::string LanguageCode() const;
    std::string GetSupportedLanguageCode(std::string_view code) const;
    bool IsEnglish() const;
    bool IsJapanese() const;
    bool IsCJK() const;

    /// Empty, after a warning, for a key that no table holds.
    std::string GetStringForKey(std::string_view key) const;
    /// The text with "{0}", "{1}" and so on filled in. A text put in that reads from the right, as a player's name may,
    /// is set apart, so that the sentence around it keeps the language's direction.
    template <class... Args>
    std::string GetStringForKey(std::string_view key, const Args&... args) const {
        return Format(GetStringForKey(key), SetApart(args)...);
    }
    /// `backupText` stands in for an unknown key and, with `useBackupInstead`, for a missing translation.
    std::string GetStringWithBackup(std::string_view key, std::string_view backupText, bool useBackupInstead) const;
    std::string GetStringWithBackup(std::string_view key, std::string_view languageCode, std::string_view backupText,
                                    bool useBackupInstead) const;

    std::string GetStringForNumber(int number) const;
    /// The same, shortened for a counter once it has this many figures: "1.23M".
    static constexpr int kCompactFrom = 1'000'000;
    std::string GetCounterStringForNumber(int number) const;
    /// A place in a ranking, in figures, as the player's language writes it: "1st", "1.", "1er".
    std::string GetOrdinalForNumber(int place) const;
    /// The language's plural rule: whether a noun after `count` takes its singular form, as "1 hour" and, in French,
    /// "0 heure" do. Every choice between a singular and a plural text asks this.
    bool TakesSingular(int64_t count) const;
    /// "KEY:ONE" where the language takes the singular after `count` and the table has that key, else `key`.
    std::string CountKey(std::string_view key, int64_t count) const;
    /// `singularKey` where the language takes the singular after `count`, else `pluralKey`.
    std::string CountKey(std::string_view singularKey, std::string_view pluralKey, int64_t count) const;
    /// `locKeyFormat` makes a key from `locKeyPrefix`; the key without a prefix serves where that one has no text.
    static std::string FormatQuantityString(std::string_view locKeyFormat, std::string_view locKeyPrefix, int quantity);
    /// Marks a text that still needs a key.
    static std::string ToBeLocalized(std::string s) { return s; }

    static Culture DeviceCulture();
    std::optional<Culture> GetCultureInfo() const;
    std::optional<Culture> GetCultureInfoFromCountryCode(std::string_view countryCode) const;
    bool CultureInfoMatchesCurrencyCode(const std::optional<Culture>& ci, std::string_view currencyCode) const;
    std::string GetPriceStringForStoreProduct(const Ptr<StoreProduct>& storeProduct) const;

    std::string GetLeftConversationName(const Ptr<ConversationMessage>& conv) const;
    std::string GetRightConversationName(const Ptr<ConversationMessage>& conv) const;
    std::string GetCellCTAName(const Ptr<CellMessage>& cell) const;
    bool HasTranslatedNarrative(const Ptr<ConversationMessage>& conv) const;

    /// The fixed narrative steps. Each takes its id, and so its room, from the given step.
    Ptr<ConversationMessage> GetExpansionStartNarrative(const Ptr<ConversationMessage>& blueprintMessage) const;
    Ptr<ConversationMessage> GetLTEStartNarrative1(const Ptr<ConversationMessage>& blueprintMessage) const;
    Ptr<ConversationMessage> GetLTEStartNarrative2(const Ptr<ConversationMessage>& blueprintMessage) const;
    Ptr<ConversationMessage> GetExpansionCompleteNarrative(const Ptr<ConversationMessage>& curtainMessage) const;
    Ptr<ConversationMessage> GetDIYTutorialNarrative(const Ptr<ConversationMessage>& blueprintMessage) const;
    Ptr<ConversationMessage> GetDIYIntroNarrative(const Ptr<ConversationMessage>& blueprintMessage) const;
    Ptr<ConversationMessage> GetDIYIntroNarrative2(const Ptr<ConversationMessage>& blueprintMessage,
                                                   bool isQuest) const;

    /// How far a label's box is extended for a device font, whose lines are taller.
    Vec2 GetTextOffsetMax(TextAlignment alignment, float height, bool isCJK) const;
    Vec2 GetTextOffsetMin(TextAlignment alignment, float height, bool isCJK) const;
    bool IsTopAligned(TextAlignment alignment) const;
    bool IsBottomAligned(TextAlignment alignment) const;
    bool IsMiddleAligned(TextAlignment alignment) const;

    /// Tidies an authored text so that punctuation does not start a line.
    std::string ReplaceOddCharacters(std::string_view text) const;

    LocalizationSources sources;

private:
    template <class T>
    static decltype(auto) SetApart(const T& argument) {
        if constexpr (std::is_constructible_v<std::string_view, const T&>) {
            return Unicode::Isolated(std::string_view(argument));
        } else {
            return (argument);
        }
    }

    const LocalizableStringMessage* Find(std::string_view key) const;

    mutable std::string _lastLanguageCode;
    mutable std::optional<Culture> _lastCultureInfo;
};

/// Short for `LocalizationManager::Instance().GetStringForKey(key, args...)`.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
    return LocalizationManager::Instance().GetStringForKey(key, args...);
}

/// The text of `key` for a count of things, with "{0}" and so on filled in. Where the language puts a noun after
/// `count` in its singular form, "KEY:ONE" holds the text, so that "{0} hours" reads "1 hour"; `count` is usually
/// also the first argument.
template <class... Args>
std::string LocalizeCount(std::string_view key, int64_t count, const Args&... args) {
    return LocalizationManager::Instance().GetStringForKey(LocalizationManager::Instance().CountKey(key, count),
                                                           args...);
}

/// A room's own text, else `backupText`, else the global text of the key.
std::string GetStringForKey(const ExpansionRoomMessage& room, std::string_view key, std::string_view backupText = {});
/// The text of a narrative step, from its room; empty without the room's data.
std::string MessageText(const ConversationMessage& step);

} // namespace velmora
