/*
 * Fills a room's wish list by sorting the entries into three sections and giving each section one
 * row per wish. The authored item of a section doubles as its first row and as the mould for the
 * rest, so a section of one wish clones nothing. ShowText writes each row, and LocalizedText finds
 * its wording through the entry's room.
 */
#include "home/rooms/MustHaveView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "engine/templates/Template.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string LocalizedText(const MustHaveMessage& entry) {
    const Ptr<ExpansionRoomMessage> room = App::Context()->GetRoom(entry.roomId);
    // Without the room in the content there is nothing to look the key up in, so the entry's own
    // text stands.
    return room ? GetStringForKey(*room, entry.localizationKey, entry.text) : entry.text;
}

void ShowText(const Ref<GameObject>& row, const MustHaveMessage& entry) {
    if (const Ref<FontController> label = row->GetComponentInChildren<FontController>(true)) {
        label->SetText(entry.Prefix + LocalizedText(entry));
    }
}

} // namespace

void MustHaveView::Configure(const std::vector<Ptr<MustHaveMessage>>& entries) {
    struct Section {
        const char* type;
        Ref<GameObject> header, item;
    };
    const Section sections[] = {{"style", _styleHeaderObject, _styleItemObject},
                                {"must", _mustHeaderObject, _mustItemObject},
                                {"nice", _niceHeaderObject, _niceItemObject}};
    for (const Section& section : sections) {
        // Null entries and types other than the three drop out here; the others keep their
        // incoming order within the section.
        std::vector<Ptr<MustHaveMessage>> group;
        std::ranges::copy_if(entries, std::back_inserter(group),
                             [&](const Ptr<MustHaveMessage>& entry) { return entry && entry->type == section.type; });
        if (group.empty()) {
            for (const Ref<GameObject>& object : {section.header, section.item}) {
                if (object) {
                    Destroy(object);
                }
            }
            continue;
        }
        if (!section.item) {
            continue;
        }
        // Read at this section's turn, after earlier sections have added their rows. With the item
        // at 4 and three wishes, the clones go to 5 and 6, below it and in order.
        const int first = section.item->GetTransform()->SiblingIndex();
        ShowText(section.item, *group[0]);
        for (int i = 1; i < std::ssize(group); ++i) {
            const Ref<GameObject> row =
                Instantiate(section.item, _listContainer ? _listContainer->GetTransform() : nullptr);
            row->GetTransform()->SetSiblingIndex(first + i);
            ShowText(row, *group[i]);
        }
    }
}

DESCRIBE(MustHaveView) {
    FIELD(_listContainer);
    FIELD(_styleHeaderObject);
    FIELD(_styleItemObject);
    FIELD(_mustHeaderObject);
    FIELD(_mustItemObject);
    FIELD(_niceHeaderObject);
    FIELD(_niceItemObject);
}

} // namespace velmora
