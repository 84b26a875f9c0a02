/*
 * Instantiates a label under the spawner, moves it to the spawner's position, starts its tween and
 * sets its text.
 */
#include "ui/text/floating/TextSpawner.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/ActionTweens.h"

namespace velmora {

void TextSpawner::CreateTextObject(const std::string& text) {
    if (!TextPrefab) {
        return;
    }
    const Ref<GameObject> label = Instantiate(TextPrefab, GetTransform());
    label->GetTransform()->SetPosition(GetTransform()->Position());
    GetOrAddComponent<TweenDestroy>(label);
    label->GetComponent<TweenController>()->Play();
    label->GetComponent<FontController>()->SetText(text);
}

void TextSpawner::Update() {
    // An empty key is ruled out because it would match the empty input of a frame without typing.
    // The whole input is compared, so "ab" typed in one frame does not match the key "a".
    if (DebugSpawner && !DebugKey.empty() && Input::TypedText() == DebugKey) {
        CreateTextObject(Concat(Time::Now()));
    }
}

DESCRIBE(TextSpawner) {
    FIELD(TextPrefab);
    FIELD(DebugSpawner);
    FIELD(DebugKey);
    HANDLER(CreateTextObject);
}

} // namespace velmora
