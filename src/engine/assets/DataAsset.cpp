/*
 * Makes settings objects and plain texts from packed elements; for settings, the "type" attribute
 * picks the class, whose fields are then read from the same element.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/XmlAsset.h"
#include "engine/types/FieldReader.h"

namespace velmora {

Ptr<DataAsset> DataAsset::Load(const AssetSource& source) {
    Ptr<Node> node = source.Tree();
    const TypeInfo* type = TypeInfo::Find(node->Require("type"));
    // An unregistered name and a type that is no DataAsset share the one error below.
    Ptr<DataAsset> asset = type ? type->Create().As<DataAsset>() : nullptr;
    if (!asset) {
        node->Fail(Concat("unknown data asset type \"", node->Require("type"), "\""));
    }
    // Set before `OnLoaded`, which may therefore use the name as well as the fields.
    asset->_assetName = source.Name();
    FieldReader().Apply(*node, *asset, "type");
    asset->OnLoaded();
    return asset;
}

Ptr<TextAsset> TextAsset::Load(const AssetSource& source) {
    Ptr<TextAsset> asset = New<TextAsset>();
    asset->text = source.Tree()->text;
    return asset;
}

DESCRIBE(DataAsset) {}

XML_ASSET(DataAsset, "Data");
XML_ASSET(TextAsset, "TextAsset");

} // namespace velmora
