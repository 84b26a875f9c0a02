#pragma once

#include "messages/puzzle/MessageHelpers.h"

namespace velmora {

/// A row in the table of a message that names kinds and keeps each kind's settings in a field of its own class.
template <class Holder, class Kind>
struct SettingsField {
    Kind kind;
    Ptr<ProtobufMessage> (*get)(const Holder& holder);
    void (*set)(Holder& holder, const Ptr<ProtobufMessage>& settings);
    void (*copy)(const Holder& from, Holder& to);

    template <auto member>
    static constexpr SettingsField Of(Kind kind) {
        using Settings = typename std::remove_cvref_t<decltype(std::declval<Holder>().*member)>::element_type;
        return {
            kind,
            [](const Holder& holder) { return Ptr<ProtobufMessage>(holder.*member); },
            [](Holder& holder, const Ptr<ProtobufMessage>& settings) { holder.*member = settings.As<Settings>(); },
            [](const Holder& from, Holder& to) { to.*member = CopyOf(from.*member); },
        };
    }

    static const SettingsField* Find(std::span<const SettingsField> table, Kind kind) {
        const auto row = std::ranges::find(table, kind, &SettingsField::kind);
        return row == table.end() ? nullptr : &*row;
    }
};

} // namespace velmora
