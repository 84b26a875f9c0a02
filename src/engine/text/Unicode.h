#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Unicode for the game's strings, which are UTF-8 everywhere. Ill-formed bytes read as U+FFFD.
/// Numbers, prices and sorting by locale are in Culture.h.
namespace velmora::Unicode {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

/// The code point that starts at byte `offset`, which moves past it. `offset` must lie inside the text.
char32_t Next(std::string_view text, size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& text, char32_t codePoint);

/// Length limits shared with the backend count UTF-16 units.
int Utf16Length(std::string_view text);
int Utf16Length(char32_t codePoint);
/// The longest start of `text` that has at most `units` UTF-16 units; never half a code point.
std::string_view Utf16Prefix(std::string_view text, int units);

/// A text from outside the game (a server's, another player's) as a line of the game shows it: its control
/// characters left out, line breaks too unless `keepLineBreaks`, ill-formed bytes as U+FFFD, and at most `units`
/// UTF-16 units of it.
std::string Printable(std::string_view text, int units, bool keepLineBreaks = false);

/// The byte offset of every boundary between what a reader sees as characters, 0 and the size included.
std::vector<size_t> GraphemeBoundaries(std::string_view text);
/// The same boundaries as code point indexes.
std::vector<size_t> GraphemeBoundaries(std::u32string_view codePoints);
/// The index of every code point before which a line may break, ascending, by the rules of the language
/// ("ja", "ko", "zh_hant"; empty for the common rules).
std::vector<size_t> LineBreaks(std::u32string_view codePoints, std::string_view language = {});

/// Culture-independent case mapping.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsNonSpacingMark(char32_t codePoint);
bool IsControl(char32_t codePoint);
bool IsRightToLeft(char32_t codePoint);
/// Joiners, selectors and direction marks: they steer shaping and draw nothing.
bool IsInvisible(char32_t codePoint);
/// Whether the code point is a colour picture even without an emoji selector after it.
bool IsEmojiByDefault(char32_t codePoint);
/// A text that holds letters read from the right, such as a player's name, set apart to be put into another text: it
/// keeps its own direction there and leaves the other text's alone, so that "{0} joined the team" still reads from the
/// left. Other texts come back as they are.
std::string Isolated(std::string_view text);

/// The text's upper- and lower-case letters only, their accents taken off: "Ça va, 2 Élan!" gives "CavaElan".
std::string CasedLettersWithoutAccents(std::string_view text);

/// Whether the text is empty or only white space.
bool IsBlank(std::string_view text);
/// A player's text as others are shown it: its control characters left out (line breaks too unless
/// `keepLineBreaks`), and the invisible ones that hide or steer the text around them: zero-width spaces, word joiners,
/// byte-order marks and the direction embeddings, overrides and isolates. The joiners and selectors that shape emoji
/// and scripts stay. Ill-formed bytes become U+FFFD.
std::string WithoutHiddenCharacters(std::string_view text, bool keepLineBreaks = false);
/// Whether the text shows nothing: empty, or only white space, control and invisible characters.
bool ShowsNothing(std::string_view text);
std::string_view Trim(std::string_view text);

} // namespace velmora::Unicode
