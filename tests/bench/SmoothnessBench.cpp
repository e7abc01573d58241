#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/device/Window.h"
#include "platform/display/PictureLoader.h"
#include "support/client/Battlefield.h"
#include "support/client/FightSteps.h"

namespace kordane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
Milliseconds timeOf(const Work& work) {
    const auto begun = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - begun;
}

/// The client's own share of each frame of a whole fight: animation, layout and the draw list, without the card.
void battleOwnWork(benchmark::State& state) {
    Battlefield player;
    player.play(player.server.arenaFight(1001, 1002, 1));
    DrawList frame;
    for ([[maybe_unused]] auto each : state) {
        player.step();
        Display::ins().paint(frame, {});
    }
}
BENCHMARK(battleOwnWork)->Name("frame_battle_own_work")->Iterations(1500)->Unit(benchmark::kMillisecond);

constexpr Point START_FIGHT{320, 772};

void goToFormation(Driver& player) {
    player.choosePicture("trainBtn");
    player.choose("限时战场");
    player.choose("战斗");
    chooseFirstPartner(player);
}

/// The slowest frame, drawn to the end, of the first visit to a screen. The server's own time is left out, as a real
/// client does not wait for it.
void screenChange(benchmark::State& state, Point button) {
    World world;
    world.server.addDemoPlayer();
    Driver player(world);
    Window& window = player.window();
    player.goHome();
    if (button == START_FIGHT) goToFormation(player);
    Scope::install<PictureLoader>(PictureLoader::Decoding::InBackground);
    Milliseconds serving{};
    player.peer().relayTo([&](const std::string& /*url*/, const std::string& body) {
        HttpTransport::Response answer;
        serving += timeOf([&] { answer = world.server.answer(body); });
        return answer;
    });
    const auto frameTime = [&](const auto& work) {
        serving = {};
        const Milliseconds whole = timeOf([&] {
            work();
            window.render();
            window.renderer().finish();
        });
        return whole - serving;
    };
    // A player sees the screen for a while before the tap, and the client draws it all the while.
    for (int frame = 0; frame < 60; ++frame) frameTime([&] { player.step(); });
    const std::string before = Driver::screen();
    frameTime([&] { player.press(button); });

    for ([[maybe_unused]] auto visit : state) {
        Milliseconds slowest = frameTime([&] { player.release(button); });
        for (int frame = 0; frame < 240; ++frame) slowest = std::max(slowest, frameTime([&] { player.step(); }));
        if (Driver::screen() == before) state.SkipWithError("the screen was not reached");
        state.SetIterationTime(Seconds(slowest).count());
    }
}

[[maybe_unused]] const bool SCREEN_CHANGES = [] {
    const std::pair<std::string, Point> buttons[] = {
        {"camp", {135, 536}},     {"team", {196, 320}},   {"equip", {253, 536}}, {"inforoom", {497, 536}},
        {"campaign", {124, 738}}, {"trials", {320, 738}}, {"arena", {515, 738}}, {"shop", {490, 891}},
        {"more", {586, 891}},     {"battle", START_FIGHT}};
    for (const auto& [screen, button] : buttons) {
        benchmark::RegisterBenchmark(("slowest_frame_to_" + screen).c_str(), screenChange, button)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace kordane
