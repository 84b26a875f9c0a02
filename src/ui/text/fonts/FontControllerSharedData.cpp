/*
 * Holds what the font controllers share, the emoji sprites and the line-break characters, and
 * edits strings that contain joiners or CJK text. Both resources are loaded on request and then
 * kept; the sprites arrive through a callback, so EmojiSpriteAsset is null until a bundle has
 * delivered them. The text functions decode to UTF-32, so that they handle whole code points, and
 * encode the result again.
 */
#include "ui/text/fonts/FontController.h"

#include "core/extensions/StringExtensions.h"
#include "engine/assets/Package.h"
#include "engine/text/Unicode.h"
#include "services/Hooks.h"
#include "services/assets/AssetBundleManager.h"
#include "ui/text/fonts/EmojiSpriteSet.h"

namespace velmora {
namespace {

/// A line may break before a leading character and after a following one.
struct LineBreakCharacters {
    std::u32string leading;
    std::u32string following;
};

struct SharedData {
    Ptr<EmojiSpriteSet> emojiSpriteAsset;
    std::optional<LineBreakCharacters> lineBreaks;
};

Global<SharedData> shared;

// Keeps the CJK and kana characters of the list and drops the rest. A missing asset gives an empty
// list, which matches nothing.
std::u32string ReadLineBreakCharacters(std::string_view resource) {
    const Ptr<TextAsset> asset = Assets::Load<TextAsset>(resource);
    std::u32string characters = Unicode::Decode(asset ? asset->text : std::string());
    std::erase_if(characters, [](char32_t character) {
        const std::string text = Unicode::Encode({&character, 1});
        return !ContainsCJK(text) && !ContainsHiraganaOrKatakana(text);
    });
    return characters;
}

/// Puts a space into each pair that `splits`. A character belongs to one pair at most.
template <class Predicate>
std::u32string SpacePairs(std::u32string_view text, Predicate splits) {
    std::u32string result;
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (i + 1 < text.size() && splits(text[i], text[i + 1])) {
            result += U' ';
            // Taking the second character here skips the pair that starts with it: if every pair
            // splits, "abcd" becomes "a bc d".
            result += text[++i];
        }
    }
    return result;
}

void TakeEmojiSprites(const Ptr<AssetBundle>& bundle, const std::string& bundleName) {
    for (const std::string& path : bundle->Paths(EmojiSpriteSet::kKind)) {
        // This also covers two loads that were started before either finished: the later one
        // leaves the sprites already taken.
        if (shared->emojiSpriteAsset)
            return;
        shared->emojiSpriteAsset = Assets::Load<EmojiSpriteSet>(path, bundle);
        if (shared->emojiSpriteAsset)
            Log::Info("Loaded {0}", bundleName);
    }
}

} // namespace

void FontController::LoadEmojiAssetsIfNeeded() {
    if (shared->emojiSpriteAsset)
        return;
    const std::optional<std::string> emojiBundle = Hooks().emojiAssetBundle();
    if (!emojiBundle)
        return;
    const std::string bundleName = *emojiBundle;
    Log::Info("Loading {0}", bundleName);
    // The callbacks hold their own copies of the name because they may run after this function has
    // returned.
    AssetBundleManager::Instance().Load(
        bundleName, [bundleName](Ptr<AssetBundle> bundle) { TakeEmojiSprites(bundle, bundleName); },
        [bundleName] { Log::Error("Unable to load {0}", bundleName); });
}

Ptr<EmojiSpriteSet> FontController::EmojiSpriteAsset() {
    return shared->emojiSpriteAsset;
}

void FontController::DeleteUnmatchedEmoji(std::string& text) {
    std::u32string characters = Unicode::Decode(text);
    for (size_t at = 0; (at = characters.find(Unicode::kZeroWidthJoiner, at)) != std::u32string::npos;) {
        Log::Info("Unmatched ZWJ at index {0}", Unicode::Utf16Length(Unicode::Encode(characters.substr(0, at))));
        if (at + 1 == characters.size())
            break;
        if (characters[at + 1] != U'<') {
            Log::Info("Removing ZWJ and next utf32 character: 0x{0:X}", static_cast<int>(characters[at + 1]));
            characters.erase(at, 2);
        } else if (const size_t close = characters.find(U'>', at); close != std::u32string::npos) {
            Log::Info("Removing ZWJ and tag: {0}", Unicode::Encode(characters.substr(at + 1, close - at)));
            // In "A", joiner, "<b>C" the joiner is at 1 and the closing bracket at 4, so four
            // characters go and "AC" is left.
            characters.erase(at, close + 1 - at);
        } else {
            // An unclosed tag keeps its joiner; stepping past it is what lets the loop go on.
            ++at;
        }
    }
    text = Unicode::Encode(characters);
}

void FontController::LoadLineBreakingCharacterDataIfNeeded() {
    // The optional is filled even when both lists come back empty, so a failed read is not
    // repeated.
    if (shared->lineBreaks)
        return;
    shared->lineBreaks = {ReadLineBreakCharacters("LineBreaking Leading Characters"),
                          ReadLineBreakCharacters("LineBreaking Following Characters")};
}

std::string FontController::InsertWhitespaceIfNeeded(std::string_view text) const {
    if (!_autosizeCJK || !_plainText)
        return std::string(text);
    LoadLineBreakingCharacterDataIfNeeded();
    const LineBreakCharacters& lists = *shared->lineBreaks;
    const std::u32string spaced = SpacePairs(Unicode::Decode(text), [&](char32_t first, char32_t second) {
        return !Unicode::IsWhiteSpace(first) && lists.leading.find(second) != std::u32string::npos;
    });
    // The second pass works on the first one's result and sees its spaces: a following character
    // right before a leading one ends up with one space between them, not two.
    return Unicode::Encode(SpacePairs(spaced, [&](char32_t first, char32_t second) {
        return lists.following.find(first) != std::u32string::npos && !Unicode::IsWhiteSpace(second);
    }));
}

} // namespace velmora
