/*
 * Times a frame of a scrolling list at two lengths, 100 and 10,000 rows, to show how the cost
 * depends on the row count. The screenshot draws the list once before timing begins.
 */
#include <benchmark/benchmark.h>

#include "component/list/ItemList.h"
#include "foundation/model/GameModel.h"
#include "module/storage/views/PackListItemRenderer.h"
#include "platform/device/Window.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

/// One frame of the storage's list being scrolled, drawn to the end.
void scrollList(benchmark::State& state, size_t rowCount) {
    constexpr double SPEED = 23;
    DemoPlayer player;
    const RefList<UserPack>& packs = GameModel::ins().packList;
    RefList<UserPack> rows;
    // Repeats the packs in turn until there are enough rows, so the player must own at least one.
    for (size_t i = 0; i < rowCount; ++i) rows.push_back(packs[i % packs.size()]);
    const auto list = Stage::game().addAt<ItemList<PackListItemRenderer>>({28, 126}, 592, 728);
    list->setData(rows);
    player.screenshot();

    for ([[maybe_unused]] auto frame : state) {
        // Wraps to the top: with a maximum of 1000, position 990 goes to 13.
        list->scrollTo(std::fmod(list->scrollPosition() + SPEED, list->maxScrollPosition()));
        player.step();
        player.window().render();
        player.window().renderer().finish();
    }
}

BENCHMARK_CAPTURE(scrollList, few, 100)->Name("frame_list_100");
BENCHMARK_CAPTURE(scrollList, many, 10'000)->Name("frame_list_10000");

} // namespace
} // namespace kordane
