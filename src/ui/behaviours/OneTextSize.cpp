#include "ui/behaviours/OneTextSize.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <map>

namespace velmora {

void OneTextSize::LateUpdate() {
    std::erase_if(_members, [](const Member& member) { return !member.text; });
    std::map<float, float> sizes;
    for (const Ref<Text>& text : GetGameObject()->GetComponentsInChildren<Text>(true)) {
        if (!text->AutoSize()) {
            continue;
        }
        Member& member = MemberFor(text);
        float& size = sizes.try_emplace(member.written, member.written).first->second;
        // A hidden text, such as a tab's that this player is not offered, has no say: its size is checked again on
        // the frame that it shows.
        if (!text->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        const Vec2 box = text->GetRectTransform().GetRect().Size();
        if (member.measured != text->GetText() || member.box != box) {
            TextStyle style = text->Style();
            style.maxFontSize = member.written;
            member.fits = TextLayout(text->GetText(), style, box).FontSize();
            member.measured = text->GetText();
            member.box = box;
        }
        // A box not laid out yet, such as a chosen tab's while another is chosen, has no say.
        if (box.x > 0 && box.y > 0 && !member.measured.empty() && !KeepsOwnFit(member)) {
            size = std::min(size, member.fits);
        }
    }
    for (const Member& member : _members) {
        const auto shared = sizes.find(member.written);
        const bool together = shared != sizes.end() && !KeepsOwnFit(member);
        member.text->SetMaxFontSize(together ? shared->second : member.written);
    }
}

bool OneTextSize::KeepsOwnFit(const Member& member) const {
    return member.fits < member.written * _ownFitBelow;
}

OneTextSize::Member& OneTextSize::MemberFor(const Ref<Text>& text) {
    const auto found = std::ranges::find(_members, text, &Member::text);
    if (found != _members.end()) {
        return *found;
    }
    return _members.emplace_back(Member{.text = text, .written = text->Style().LargestFontSize()});
}

DESCRIBE(OneTextSize) {
    FIELD(_ownFitBelow);
}

} // namespace velmora
