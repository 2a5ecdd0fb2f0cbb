// The engine's own per-frame costs: a headless frame over many live behaviours and waiting
// routines, cloning a small prefab, and one event reaching many receivers.
#include <benchmark/benchmark.h>

#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventListener.h"
#include "engine/log/Debug.h"
#include "engine/time/EngineLoop.h"

namespace {

// A behaviour with a deliberately small load: one addition and one transform write per update.
class Spinner : public MonoBehaviour {
public:
    float angle = 0;
    Coroutine Idle() {
        // Never returns, so a started routine stays waiting for the whole run. At steps of 1/60 s
        // a wait of 0.5 s spans about 30 frames.
        for (;;) co_await WaitForSeconds(0.5f);
    }
    void VisitFields(FieldVisitor& v) override { v.Field("angle", angle); }

protected:
    void Update() override {
        angle += 1.0f;
        transform()->SetLocalEulerAngles({0, angle, 0});
    }
};

enum class BenchEvent { Tick };

class Listener : public EventListener {
    EVENT_LISTENER(Listener, EventListener) { bind.On(BenchEvent::Tick, &Listener::OnTick); }
    int sum = 0;
    // The benchmark sends 1 and 2.0f, so a delivery adds 1 + 2 = 3 to the sum. The argument types
    // here match those passed to Send.
    void OnTick(int v, float f) { sum += v + static_cast<int>(f); }
};

void BM_HeadlessFrame(benchmark::State& state) {
    EngineLoop::Reset();
    const int n = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("table");
    for (int i = 0; i < n; ++i) {
        auto* s = GameObject::Create("ball", root->transform())->AddComponent<Spinner>();
        // One spinner in ten also holds a waiting routine, starting with i = 0: 10 routines for n
        // = 100, 100 for n = 1000.
        if (i % 10 == 0) s->StartCoroutine(s->Idle());
    }
    for (auto _ : state) EngineLoop::Step(1.0f / 60.0f);
    // Counts spinners, not frames, so the reported rate can be compared between the two sizes.
    state.SetItemsProcessed(state.iterations() * n);
    EngineLoop::Reset();
}
BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(1000);

void BM_InstantiatePrefab(benchmark::State& state) {
    EngineLoop::Reset();
    GameObject* tmpl = GameObject::CreateTemplate("Ball");
    tmpl->AddComponent<Spinner>();
    // With the one on the root this makes ten spinners in the template, spread over ten objects.
    for (int i = 0; i < 9; ++i) GameObject::Create("part", tmpl->transform())->AddComponent<Spinner>();
    // An iteration covers the clone, its destruction and the release, so copies don't pile up from
    // one iteration to the next.
    for (auto _ : state) {
        GameObject* clone = GameObject::Instantiate(tmpl);
        Object::DestroyImmediate(clone);
        EngineLoop::Step(0.0f);  // releases the destroyed copies
    }
    EngineLoop::Reset();
}
BENCHMARK(BM_InstantiatePrefab);

void BM_EventToReceivers(benchmark::State& state) {
    EngineLoop::Reset();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("l")->AddComponent<Listener>();
    for (auto _ : state) EventBus::Send(BenchEvent::Tick, 1, 2.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EngineLoop::Reset();
}
BENCHMARK(BM_EventToReceivers)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
