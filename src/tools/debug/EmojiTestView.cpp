/*
 * Downloads a catalogue page, cuts the emoji out of its markup and fills a container with one
 * button for each. Start launches LoadEmojis, whose reply goes to ParseWebPage; that uses
 * FindEmojis for the text and copies the template cell once for each find. GetCodePoints names the
 * cells and supplies the log line when a button is pressed. Without a configured address the
 * dialog stays as it was made and only a log line is written.
 */
#include "tools/debug/EmojiTestView.h"

#include "app/backend/WWWUtils.h"
#include "engine/app/Application.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "tools/debug/DebugTools.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

constexpr char kCatalogueSetting[] = "emojiCatalogueUrl";

/// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<uint32_t> CodePointsOf(std::string_view text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the length: 110 means two bytes, 1110 three and
        // 11110 four. A stray continuation byte matches none of these and counts as one.
        const int length = byte < 0x80           ? 1
                           : (byte >> 5) == 0x6  ? 2
                           : (byte >> 4) == 0xE  ? 3
                           : (byte >> 3) == 0x1E ? 4
                                                 : 1;
        // The mask strips the length bits from the first byte: for three bytes 0xFF >> 4 is 0x0F,
        // so 0xE2 leaves 2. Each further byte then adds six bits, and E2 98 80 becomes 0x2600.
        uint32_t point = length == 1 ? byte : byte & (0xFF >> (length + 1));
        // The size check keeps a sequence cut off at the end of the text from reading past it; the
        // point is then built from the bytes there are.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

} // namespace

void EmojiTestView::Present() {
    if (DebugTools::Enabled()) {
        BasicDialogViewController<EmojiTestView>::PresentUnique(kTemplatePath);
    }
}

void EmojiTestView::Awake() {
    DebugTools::KeepPanel(*this);
}

void EmojiTestView::Start() {
    StartCoroutine(LoadEmojis());
}

Routine EmojiTestView::LoadEmojis() {
    const std::string address = Settings::Text(kCatalogueSetting);
    if (address.empty()) {
        Log::Info("EmojiTestView: no emoji catalogue is configured ({0})", kCatalogueSetting);
        co_return;
    }
    // All trailing slashes are cut and a single one is added, so the address may be configured
    // with or without them.
    co_yield WWWUtils::Get(Concat(address.substr(0, address.find_last_not_of('/') + 1), "/"),
                           Bind(this, [this](const WebRequest& reply) { ParseWebPage(reply.Text()); }),
                           [](const WebRequest& reply) { Log::Error("{0}", reply.FailureText()); });
}

std::vector<std::string> EmojiTestView::FindEmojis(std::string_view page) {
    std::vector<std::string> emojis;
    for (size_t start = page.find(kMarker); start != std::string_view::npos;) {
        const size_t end = page.find(kEnd, start);
        if (end == std::string_view::npos) {
            // A page cut short: what follows the last marker is no emoji.
            break;
        }
        emojis.emplace_back(page.substr(start + kMarker.size(), end - start - kMarker.size()));
        // The search goes on from the closing tag, so a marker inside an emoji's own text does not
        // start another entry.
        start = page.find(kMarker, end);
    }
    return emojis;
}

std::string EmojiTestView::GetCodePoints(std::string_view emoji) {
    std::vector<std::string> groups;
    for (const uint32_t point : CodePointsOf(emoji)) {
        // Short values are padded, so the digit 1 gives 0031, while 0x1F600 keeps its five digits.
        // An emoji made of several code points gives several groups.
        groups.push_back(Format("{0:X4}", point));
    }
    return Join(groups, "-");
}

void EmojiTestView::ParseWebPage(const std::string& downloadHandlerText) {
    const std::vector<std::string> emojis = FindEmojis(downloadHandlerText);
    // The template cell is switched off before it is copied, so it does not show up as an empty
    // entry itself; each copy is switched on once it is filled.
    _emojiCell->SetActive(false);
    for (const std::string& emoji : emojis) {
        const Ref<GameObject> cell = Instantiate(_emojiCell, _emojiContainer->GetTransform());
        if (const Ref<Text> label = cell->GetComponentInChildren<Text>(true)) {
            label->SetText(emoji);
        }
        if (const Ref<Button> button = cell->GetComponentInChildren<Button>(true)) {
            // The emoji is captured by value, because the list it comes from is gone by the time
            // the button is pressed.
            button->onClick.AddListener(Bind(this, [this, emoji] { PrintEmoji(emoji); }));
        }
        cell->SetName(GetCodePoints(emoji));
        cell->SetActive(true);
    }
}

void EmojiTestView::PrintEmoji(const std::string& emoji) {
    Log::Info("Emoji: {0} CodePoints: {1}", emoji, GetCodePoints(emoji));
}

DESCRIBE(EmojiTestView) {
    FIELD(_emojiContainer);
    FIELD(_emojiCell);
}

} // namespace velmora
