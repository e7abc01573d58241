#include <benchmark/benchmark.h>

#include "platform/device/Window.h"
#include "platform/display/Juggler.h"
#include "support/client/Battlefield.h"

namespace kordane {

namespace {

/// Sixteen cards at the height of a jutsu: the dimming, the banner, and an effect and a number on every enemy.
void reachBusyFrame(Battlefield& player) {
    std::vector<Target> targets;
    for (uint32_t slot = 1; slot <= staged::ENEMY; ++slot)
        targets.push_back({.key = staged::ENEMY + slot, .hp = 420, .leftHp = 580, .critical = slot % 3 == 0});
    player.play(staged::record({staged::jutsu(2, 13, targets)}));
    player.wait(0.95s);
    player.screenshot();
}

/// All of a frame's work, drawn to the end. No time passes, so that every frame is the floor's very frame.
void battleFrame(benchmark::State& state) {
    Battlefield player;
    reachBusyFrame(player);
    Window& window = player.window();
    for ([[maybe_unused]] auto frame : state) {
        Display::ins().advance(0s);
        window.render();
        window.renderer().finish();
    }
    state.counters["animations"] = static_cast<double>(Juggler::ins().size());
}
BENCHMARK(battleFrame)->Name("frame_battle")->UseRealTime();

/// That frame's finished vertices, handed straight to the graphics card.
void battleFrameFloor(benchmark::State& state) {
    Battlefield player;
    reachBusyFrame(player);
    Window& window = player.window();
    for ([[maybe_unused]] auto frame : state) {
        window.renderer().render(window.lastFrame());
        window.renderer().finish();
    }
    state.counters["vertices"] = static_cast<double>(window.lastFrame().vertices.size());
    state.counters["batches"] = static_cast<double>(window.lastFrame().batches.size());
}
BENCHMARK(battleFrameFloor)->Name("frame_battle_floor")->UseRealTime();

} // namespace

} // namespace kordane
