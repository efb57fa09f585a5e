// What a frame costs, step and drawing together, while the opened chat panel works through a flood of 10,000
// lines, each with faces and an item link. It should not depend on how many lines are still waiting.
#include "display/Stage.hpp"
#include "game/chat/ChannelType.hpp"
#include "game/chat/view/ChatSystem.hpp"
#include "harness/GameViewTest.hpp"
#include "ui/LayerManager.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace korivan::bench {
namespace {

void chatFloodFrame(benchmark::State& state) {
    test::HeadlessClient client;
    test::showGameView(client);
    const auto panel = LayerManager::uiLayer()->add<ChatSystem>();
    panel->move(60, 55);
    client.player.tap("ChatAutoButton");
    for (int line = 0; line < state.range(0); ++line) {
        panel->handleResponse(
            {.channelType = ChannelType::WORLD,
             .id = line,
             .name = "林月如",
             .realm = 1,
             .sex = 2,
             .content = fmt::format("第{}句a001，快来看我的[6,9,九尾灵狐,65331]a017", line)});
    }
    // Until every row is in use.
    client.advance(4000);

    for ([[maybe_unused]] const auto frame : state) {
        client.advanceFrames();
        Stage::getInstance().render();
    }
}
BENCHMARK(chatFloodFrame)->Arg(500)->Arg(10'000)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korivan::bench
