#pragma once

#include "engine/assets/Node.h"
#include "engine/types/TypeInfo.h"

/// Makes every content entry whose root is `element` an asset of class `Type`. The content build packs the element,
/// `Type::Load` reads it from `source.Tree()`, and the content check loads each one and calls its `CheckContent()`, if
/// it has one.
#define XML_ASSET(Type, element)                                                                                       \
    static const ::velmora::XmlAssetKind::Registration VELMORA_JOIN(xmlAsset, __COUNTER__)(                            \
        {element, Type::kKind, &::velmora::XmlAssetKind::Check<Type>})

namespace velmora {

struct XmlAssetKind {
    struct Registration {
        explicit Registration(const XmlAssetKind& kind);
    };

    static const XmlAssetKind* Find(std::string_view element);

    template <class T>
    static void Check(std::string_view path, const Ptr<Package>& from) {
        Ptr<T> asset = Assets::Load<T>(path, from);
        if constexpr (requires { asset->CheckContent(); }) {
            asset->CheckContent();
        }
    }

    std::string_view element;
    std::string_view kind;
    void (*check)(std::string_view path, const Ptr<Package>& from);
};

} // namespace velmora
