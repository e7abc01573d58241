/*
 * Compares two user records and writes up to three lines: a higher energy limit, a higher friend
 * limit and what the new level opens. A line without news gets an empty text, and that alone
 * decides whether it takes a place and whether the plate is seen.
 */
#include "module/fight/views/LevelUpComponet.h"

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "platform/display/Image.h"

namespace kordane {

namespace {

constexpr double LEVEL_LINE_WIDTH = 350;
constexpr double LEVEL_LINE_HEIGHT = 50;

std::string raisedLimitLine(std::string_view key, int before, int after) {
    // A limit going from 50 to 55 ends in "50-55"; one that is equal or lower gives no line.
    return after > before ? fmt::format("{}:{}-{}", GUtil::text(key), before, after) : "";
}

std::string newOpenLine(int level) {
    for (const auto& [id, pve] : DicManager::ins().allPves()) {
        // Only an exact match counts, and the first one found is named, even if others open at the
        // same level.
        if (pve->useLevel == level) return GUtil::text("newOpen") + pve->name; // the text ends in its colon
    }
    return "";
}

} // namespace

LevelUpComponet::LevelUpComponet() {
    touchable = false;
    _plate = addAt<Scale9Image>({0, 50}, uiTexture("herohlistBg"), SIZE.width, SIZE.height - 50);
    addAt<Image>({SIZE.width / 2, 50}, uiTexture("levelUped"))->centrePivot();
    for (auto* line : {&_energyT, &_friendT, &_newOpenT})
        *line = add<TextField>(LEVEL_LINE_WIDTH, LEVEL_LINE_HEIGHT, "", rowStyle(28, HAlign::Centre));
}

void LevelUpComponet::showInfo(const UserBase& newUserBase, const UserBase* before) {
    const auto& kept = GameModel::ins().userBase();
    // With neither `before` nor a held record, the new one is compared with itself, which leaves
    // both limit lines empty.
    const UserBase& held = before ? *before : kept ? *kept : newUserBase;
    _energyT->setText(raisedLimitLine("energyMax", held.maxEnergy, newUserBase.maxEnergy));
    _friendT->setText(raisedLimitLine("friendMax", held.maxFriendCount, newUserBase.maxFriendCount));
    _newOpenT->setText(newOpenLine(newUserBase.level));

    // The lines that have something to say close ranks in the middle of the plate.
    RefList<TextField> lines{_energyT, _friendT, _newOpenT};
    std::erase_if(lines, [](const auto& line) { return line->text().empty(); });
    _plate->visible = !lines.empty();
    // Centres the block on y 165: three lines start at 90, two at 115 and a single one at 140. The
    // x is (440 - 350) / 2 = 45.
    Point place{(SIZE.width - LEVEL_LINE_WIDTH) / 2, 165 - LEVEL_LINE_HEIGHT * static_cast<double>(lines.size()) / 2};
    for (const auto& line : lines) {
        line->setPosition(place);
        place.y += LEVEL_LINE_HEIGHT;
    }
    EventBus::ins().dispatch(GameEvent::SHOW_SYS_AWD_AT);
}

} // namespace kordane
