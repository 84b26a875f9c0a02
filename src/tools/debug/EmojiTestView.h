#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A debug dialog that downloads a public catalogue page of emoji, shows each as a button and logs the code points of
/// the one pressed, to check that the game's text draws them. The page's address is the setting "emojiCatalogueUrl".
class EmojiTestView : public Component {
    DESCRIBED(EmojiTestView, Component)
public:
    static constexpr char kTemplatePath[] = "app/Dialogs/EmojiTestDialog";
    static constexpr std::string_view kMarker = R"(<span class="emoji emoji-large">)";
    static constexpr std::string_view kEnd = "</span>";

    static void Present();
    /// The emoji between each marker and the next "</span>", in page order; a marker without one ends the list.
    static std::vector<std::string> FindEmojis(std::string_view page);
    /// Upper-case hexadecimal, at least four digits a code point, joined by "-".
    static std::string GetCodePoints(std::string_view emoji);

    void ParseWebPage(const std::string& downloadHandlerText);
    void PrintEmoji(const std::string& emoji);

private:
    void Awake() override;
    void Start() override;
    Routine LoadEmojis();

    Ref<GameObject> _emojiContainer;
    Ref<GameObject> _emojiCell;
    std::vector<std::string> _emojis;
};

} // namespace velmora
