/*
 * Stores shader values by name in a flat list that is searched linearly. Set is the one way in for
 * a value, from Parse, Merge and the typed setters alike, and it keeps each name unique. The typed
 * getters go through Find and yield their fallback when the name is missing or holds another type.
 */
#include "engine/graphics/PropertyBlock.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"

namespace velmora {
namespace {

template <class T>
T ValueOr(const PropertyBlock::Value* value, T fallback) {
    // get_if gives null both for a null `value` and for one of another type, so a float asked for
    // as a Vec4 yields the fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

PropertyBlock PropertyBlock::Parse(std::string_view text) {
    PropertyBlock block;
    for (const std::string& item : Split(text, ';')) {
        const std::vector<std::string> sides = Split(item, ':');
        // "_Wipe: 0.5" splits into two sides, and the value is "0.5". An item with no colon, or
        // with more than one, leaves the value empty. A number is tried before a colour.
        const std::string value = sides.size() == 2 ? Trim(sides[1]) : "";
        if (const std::optional<float> number = ParseFloat(value)) {
            block.SetFloat(Trim(sides[0]), *number);
        } else if (const std::optional<Color> color = Color::Parse(value)) {
            block.SetColor(Trim(sides[0]), *color);
        } else {
            throw std::invalid_argument(Format("\"{0}\" is not \"name: number or colour\"", item));
        }
    }
    return block;
}

// On a shared name the other block wins; names found only here keep their values.
void PropertyBlock::Merge(const PropertyBlock& other) {
    for (const Entry& entry : other._entries) {
        Set(entry.name, entry.value);
    }
}

void PropertyBlock::Set(std::string_view name, Value value) {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) {
        _entries.push_back({std::string(name), std::move(value)});
    } else {
        // Replacing in place keeps the entry's position, and the new value may be of another type
        // than the old.
        entry->value = std::move(value);
    }
}

// Textures and sprites share the names, so setting one replaces the other, and an absent one
// removes whatever the name held.
void PropertyBlock::SetTexture(std::string_view name, Ptr<Texture> texture) {
    texture ? Set(name, std::move(texture)) : Remove(name);
}

void PropertyBlock::SetSprite(std::string_view name, Ptr<Sprite> sprite) {
    sprite ? Set(name, std::move(sprite)) : Remove(name);
}

// The pointer leads into the vector, so it's good only until the block next changes.
const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry == _entries.end() ? nullptr : &entry->value;
}

float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
    return ValueOr(Find(name), fallback);
}

Vec4 PropertyBlock::GetVector(std::string_view name, Vec4 fallback) const {
    return ValueOr(Find(name), fallback);
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
    return Color::FromVec4(GetVector(name, fallback.ToVec4()));
}

Ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    return ValueOr(Find(name), Ptr<Texture>());
}

Ptr<Sprite> PropertyBlock::GetSprite(std::string_view name) const {
    return ValueOr(Find(name), Ptr<Sprite>());
}

void PropertyBlock::Remove(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return entry.name == name; });
}

} // namespace velmora
