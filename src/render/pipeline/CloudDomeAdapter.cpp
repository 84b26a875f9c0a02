/*
 * Publishes the lighting that shaders read as global values: two colour ramps as textures, a
 * second key-light colour and the light's direction. Awake and Start both run Refresh, which
 * builds the ramps on first use, draws them and then sets the globals. The ramps hold their
 * textures until OnDestroy lets go of them.
 */
#include "render/pipeline/CloudDomeAdapter.h"

#include "engine/app/Application.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Transform.h"
#include "render/techart/LightVectors.h"

namespace velmora {

namespace {

constexpr int kKeysForSecondaryColor = 3;

} // namespace

LightingRamp::LightingRamp(std::string rampName, Gradient grad) : gradient(std::move(grad)), name(std::move(rampName)) {
    RefreshTexture();
}

void LightingRamp::RefreshTexture() {
    // The first call, from the constructor, only makes the texture; the gradient is drawn and
    // published from the second call on.
    if (!texture) {
        texture = New<Texture>(TextureResolution, 1);
        texture->SetWrap(TextureWrap::Clamp);
        texture->SetFilter(TextureFilter::Smooth);
        texture->SetName(name + "RampTex");
        _colors.assign(TextureResolution, Color());
        return;
    }
    for (int i = 0; i < TextureResolution; ++i) {
        // Texel 128 takes the gradient at 128 / 256 = 0.5, and the last one, 255, at about 0.996.
        _colors[static_cast<size_t>(i)] = gradient.Evaluate(static_cast<float>(i) / TextureResolution);
        texture->SetPixel(i, 0, _colors[static_cast<size_t>(i)]);
    }
    Shader::Globals().SetTexture(Format("_{0}RampTex", name), texture);
}

void LightingRamp::Dispose() {
    if (texture) {
        texture = nullptr;
        Log::Info("Destroyed Tex2D for Lighting Ramp ({0})", name);
    }
}

// Each ramp takes its gradient by value when the list is first built, so the list keeps the
// colours of that moment.
std::vector<LightingRamp>& CloudDomeAdapter::LightingRamps() {
    if (_lightingRamps.empty()) {
        _lightingRamps.emplace_back("Light", keyLightColorRamp);
        _lightingRamps.emplace_back("Sky", skyColorRamp);
    }
    return _lightingRamps;
}

Vec4 CloudDomeAdapter::LightDirectionVector() {
    if (!_rotationVector) {
        _rotationVector = FindObjectOfType<RotationVector>();
    }
    return _rotationVector ? Vec4(_rotationVector->GetTransform()->Forward(), 0) : Vec4();
}

Color CloudDomeAdapter::KeyLightSecondaryColor() const {
    // With three keys this picks keys[1], with five keys[3]; the size test keeps the index from
    // going below zero.
    const std::vector<Gradient::Key>& keys = keyLightColorRamp.Keys();
    return keys.size() < kKeysForSecondaryColor ? Color::White() : keys[keys.size() - 2].color;
}

Gradient CloudDomeAdapter::DefaultGradient() {
    return Gradient({{0, Color::Black()}, {1, Color::White()}});
}

void CloudDomeAdapter::Refresh() {
    for (LightingRamp& ramp : LightingRamps()) {
        ramp.RefreshTexture();
    }
    Shader::Globals().SetColor("_KeyLightSecondaryColor", KeyLightSecondaryColor());
    const Vec4 direction = LightDirectionVector();
    Shader::Globals().SetVector("_LightDirectionVector", direction);
    Shader::Globals().SetVector("_KeyVector", direction);
}

void CloudDomeAdapter::Awake() {
    Refresh();
}

void CloudDomeAdapter::Start() {
    Refresh();
}

void CloudDomeAdapter::OnDestroy() {
    // Walks the field itself, since LightingRamps() would build ramps just to drop them.
    for (LightingRamp& ramp : _lightingRamps) {
        ramp.Dispose();
    }
}

DESCRIBE(CloudDomeAdapter) {
    OPTIONAL_FIELD(keyLightColorRamp);
    OPTIONAL_FIELD(skyColorRamp);
}

} // namespace velmora
