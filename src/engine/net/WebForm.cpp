/*
 * Turns an encoded query or form body into ordered name and value pairs, and back. Parse cuts the
 * text at "&" and each piece at its first "=" before it unescapes, so an escaped separator inside
 * a value survives; Encoded escapes first and joins afterwards.
 */
#include "engine/net/WebForm.h"

#include "engine/net/Url.h"

#include <algorithm>

namespace velmora {
namespace {

/// Takes the text before the separator, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the min keeps the cut within it: "a=1"
    // gives "a" and leaves "1", while "a" gives "a" and leaves nothing.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

WebForm WebForm::Parse(std::string_view encoded) {
    WebForm form;
    while (!encoded.empty()) {
        std::string_view pair = TakeUntil(encoded, '&');
        const std::string_view name = TakeUntil(pair, '=');
        // Skips empty pieces, as in "a=1&&b=2", and nameless ones such as "=5".
        if (!name.empty()) {
            form.AddField(Url::Unescape(name), Url::Unescape(pair));
        }
    }
    return form;
}

void WebForm::AddField(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebForm::Find(std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &Field::first);
    if (field == _fields.end()) {
        return std::nullopt;
    }
    return field->second;
}

std::string WebForm::Encoded() const {
    std::string text;
    for (const auto& [name, value] : _fields) {
        if (!text.empty()) {
            text += '&';
        }
        text += Url::Escape(name) + '=' + Url::Escape(value);
    }
    return text;
}

} // namespace velmora
