#include "tools/debug/ShadowControlsDebug.h"

#include "engine/graphics/Material.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

Ptr<Material> ShadowMaterial(float offset) {
    auto material = New<Material>();
    material->SetFloat("_ShadowOffset", offset);
    material->SetFloat("_ShadowGamma", 1);
    material->SetFloat("_ShadowMaxInput", 1);
    material->SetFloat("_ShadowMaxOutput", 1);
    return material;
}

TEST(ShadowControlsDebug, BringsASliderToThreeDecimals) {
    const std::pair<float, float> cases[] = {{0.12355f, 0.124f}, {0.5f, 0.5f}, {1.0004f, 1.0f}, {0.0025f, 0.002f}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_FLOAT_EQ(CellOptionListDebugSettingsView::Rounded(value), rounded) << value;
    }
}

TEST(ShadowControlsDebug, ShowsNothingForAnIndexPastTheListUntilAButtonBringsItBack) {
    CellOptionListDebugSettingsView view;
    view.SetMaterials({ShadowMaterial(0.1f), ShadowMaterial(0.2f)});
    view.UpdateShadowMaterialSettings();
    EXPECT_TRUE(view.IsUpdated());
    view.RightButtonPressed();
    EXPECT_EQ(view.CurrentMaterialIndex(), 1);
    view.Configure(nullptr);
    view.SetMaterials({ShadowMaterial(0.3f)});
    view.UpdateShadowMaterialSettings();
    EXPECT_FALSE(view.IsUpdated()) << "a cell with fewer materials shows nothing";
    view.LeftButtonPressed();
    EXPECT_EQ(view.CurrentMaterialIndex(), 0);
    EXPECT_TRUE(view.IsUpdated());
}

} // namespace
} // namespace velmora
