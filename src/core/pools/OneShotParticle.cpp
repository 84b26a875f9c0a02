/*
 * Plays a particle effect once and then gives its object back. Enabling the component starts a
 * routine that looks for particle systems, waits for the longest of them and hands the object to
 * the default pool or destroys it. An object taken from the pool again is switched on, which
 * starts the same cycle anew.
 */
#include "core/pools/OneShotParticle.h"

#include "core/pools/ObjectPool.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Template.h"

namespace velmora {

namespace {

/// How many frames an effect has in which to switch its particle systems on.
constexpr int kMaxWaitFrames = 5;

// The systems run side by side, so the longest counts: 2 + 0.5 + 1 and 3 + 0 + 0 seconds give 3.5.
float PlayingTime(const std::vector<Ref<ParticleSystem>>& systems) {
    float longest = 0;
    for (const Ref<ParticleSystem>& system : systems) {
        longest = std::max(longest, system->Duration() + system->StartDelay() + system->StartLifetime());
    }
    return longest;
}

} // namespace

Ref<OneShotParticle> OneShotParticle::InstantiateOnObject(const Ref<GameObject>& parent, const std::string& path,
                                                          int limit, bool shouldPool) {
    const Ptr<Template> source = Assets::Load<Template>(path);
    if (!source) {
        Log::Error("OneShotParticle: Could not load prefab at path " + path);
        return nullptr;
    }
    const Ref<GameObject> copy = Instantiate(source, parent->GetTransform());
    Ref<OneShotParticle> effect = copy->GetComponentInChildren<OneShotParticle>();
    if (!effect) {
        effect = copy->AddComponent<OneShotParticle>();
        // These can be set after the component is added, because the routine yields at least once
        // before it reads them.
        effect->prefabName = path;
        effect->limit = limit;
        effect->shouldPool = shouldPool;
    }
    return effect;
}

void OneShotParticle::OnEnable() {
    StartCoroutine(WaitToEnable());
}

Routine OneShotParticle::WaitToEnable() {
    for (int frame = 0; frame < kMaxWaitFrames; ++frame) {
        if (const auto systems = GetComponentsInChildren<ParticleSystem>(); !systems.empty()) {
            co_yield WaitForSeconds(PlayingTime(systems));
            break;
        }
        co_yield NextFrame();
    }
    // Reached without any particle system too, once the frames to wait are used up.
    DestroyThisObject();
}

void OneShotParticle::DestroyThisObject() {
    if (shouldPool) {
        ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(GetGameObject(), prefabName, limit);
    } else {
        Destroy(GetGameObject());
    }
}

DESCRIBE(OneShotParticle) {
    FIELD(prefabName);
    FIELD(limit);
    FIELD(shouldPool);
}

} // namespace velmora
