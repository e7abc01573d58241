#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/growth/GrowthClip.h"
#include "module/hero/views/lineup/EmbattlePosItem.h"
#include "module/hero/views/lineup/EmbattleSlots.h"
#include "module/hero/views/rows/HeroListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Geometry.h"
#include "platform/display/Node.h"
#include "support/client/Driver.h"

namespace kordane {

/// Whether a control fills a hole that the guide leaves, but for the hole's margin.
inline ::testing::AssertionResult fills(const Node& control, const Rect& hole) {
    constexpr double MARGIN = 10;
    const Rect area = control.stageBounds();
    const double worst = std::max({std::abs(area.x - hole.x), std::abs(area.y - hole.y),
                                   std::abs(area.right() - hole.right()), std::abs(area.bottom() - hole.bottom())});
    return ::testing::AssertionResult(worst <= MARGIN) << "an edge is off by " << worst;
}

/// The demo player, who knows the ways to the hero and equipment views.
struct HeroKeeper : DemoPlayer {
    using DemoPlayer::DemoPlayer;

    static constexpr Point WEAPON_SLOT{144, 680};
    /// The hero at position 2, which stands at its cap and can be reborn.
    static constexpr int RIPE_HERO = 1074011;

    void tapAndSettle(Point point) {
        tap(point);
        settle();
    }
    void tapAndSettle(const Node& node) { tapAndSettle(node.stageBounds().centre()); }
    void goBackHome() { tapAndSettle({63, 900}); }

    void openEditor() { choose("编队"); }
    void openCampTab(const std::string& label) {
        choosePicture("heroCampbtnUp");
        choose(label);
    }
    /// From a tile of the home's strip; the captain's is 0.
    void openTeam(int tile) {
        tapAndSettle({74 + 123.0 * tile, 318});
        settle();
    }

    EmbattlePosItem& slot(int position) const { return find<EmbattleSlots>()->getPosItem(position); }
    void dragCard(int from, int to) { drag(slot(from).stageBounds().centre(), slot(to).stageBounds().centre()); }

    /// The rows in view, from the top.
    template <class Row>
    RefList<Row> rows() const {
        RefList<Row> found = all<Row>();
        std::ranges::sort(found, {}, &Row::index);
        return found;
    }

    /// Scrolls the topmost list until the row of the first matching record is in view.
    template <class Row, class Match>
    Row& rowWhere(Match match) {
        const auto list = find<List<std::remove_cvref_t<decltype(std::declval<Row>().data())>>>();
        const auto record = std::ranges::find_if(list->data(), [&](const auto& each) { return match(*each); });
        if (record == list->data().end()) throw std::runtime_error("the list holds no such record");
        list->scrollToIndex(static_cast<int>(record - list->data().begin()));
        step();
        const RefList<Row> shown = all<Row>();
        return **std::ranges::find(shown, *record, &Row::data);
    }
    HeroListItemRenderer& heroRow(int heroId) {
        return rowWhere<HeroListItemRenderer>([heroId](const UserHero& hero) { return hero.heroId == heroId; });
    }

    void pressRowButton(const Node& row) { tapAndSettle(row.localToStage({503, 102})); }
    void pressRowPicture(const Node& row) { tapAndSettle(row.localToStage({70, 70})); }

    /// Opens the star filter, toggles those boxes and confirms.
    void toggleFilter(const std::vector<int>& stars) {
        choose("筛选");
        const auto boxes = all<Check>();
        for (const int star : stars) tap(boxes[boxes.size() - 7 + static_cast<size_t>(star)]->localToStage({26, 26}));
        choose("确定");
    }

    void watchClip() {
        waitUntil([this] { return !find<GrowthClip>(); });
        settle();
    }

    /// The topmost button with that label.
    Button& button(const std::string& label) const {
        RefList<Button> found = all<Button>();
        std::erase_if(found, [&](const Ref<Button>& each) { return each->label() != label; });
        if (found.empty()) throw std::runtime_error("no button " + label + " among " + describe());
        return *found.back();
    }

    static int gold() { return GameModel::ins().userBase()->goldMoney; }
};

} // namespace kordane
