/*
 * Lays out fixed lines for level, star, stage and cost, and below them a node that is refilled
 * with the things a rebirth takes. The constructor builds the empty lines, and showInfo() fills
 * them from the hero and its dictionary row. Each non-empty list of needs becomes a sheet with a
 * horizontal list, drawn by RebornPropsListItemRenderer.
 */
#include "module/hero/views/growth/HeroRebornPropertyDetails.h"

#include <cstdint>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/badge/VipBtn.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/ItemLookup.h"
#include "foundation/vos/dic/Hero.h"
#include "module/hero/views/growth/RebornPropsListItemRenderer.h"
#include "platform/controls/Layout.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"

namespace kordane {

namespace {

std::string changeText(const std::string& label, int64_t before, int64_t after) {
    return label + std::to_string(before) + "->" + std::to_string(after);
}

} // namespace

HeroRebornPropertyDetails::HeroRebornPropertyDetails() : _needs(addAt({-300, 350})) {
    addInset(46, 150);
    addHeading(54, "重生预览");
    _levelT = addLine(90);
    _starT = addLine(123);
    _stageT = addLine(156);

    addInset(202, 52);
    addHeading(212, "一键重生");
    addAt<VipBtn>({180, 208})->setScale(0.93);

    addInset(260, 80);
    addHeading(266, "普通重生");
    _costT = addLine(300);
}

void HeroRebornPropertyDetails::showInfo(const UserHero& targetHero) {
    const auto found = DicManager::ins().getHero(targetHero.heroId);
    // A hero without a dictionary row gets a default one, so the lines below can read `row`
    // without a null check.
    const Hero row = found ? *found : Hero{};
    const std::string gold = GUtil::text("gdmoney");

    _nameT->setText(heroName(targetHero.heroId));
    _levelT->setText(changeText("等级:", targetHero.level, row.passUseLevel));
    _starT->setText(changeText("星级:", targetHero.star, targetHero.star));
    // The stage is widened to 64 bits before one is added, so the sum cannot overflow an int. A
    // hero at stage 2 reads "2->3", while the star line above shows the same value on both sides.
    _stageT->setText(changeText("星阶:", targetHero.stage, int64_t{targetHero.stage} + 1));
    _costT->setText(gold + ":" + std::to_string(row.rebornMoney) + gold);

    // The old sheets must go before addNeeds() runs, because it places a sheet by counting those
    // already there.
    _needs->removeChildren();
    addNeeds("道具:", row.bornPropsIds, false);
    addNeeds("忍者:", row.bornHeroIds, true);
}

void HeroRebornPropertyDetails::addNeeds(const std::string& caption, const RefList<BornItem>& needs, bool isHero) {
    if (needs.empty()) return;
    // The first sheet lands at 0 and the second at 192, which leaves a gap of 6 below a sheet 186
    // high. An empty list adds no sheet, so the one after it moves up.
    const double top = 192.0 * static_cast<double>(_needs->children().size());
    const auto sheet = _needs->addAt<Scale9Image>({0, top}, uiTexture("panelInsideBg"), 585, 186);
    sheet->addChild(TextfieldFactory::createDescT(caption, 80, 40, 26, true), {12, 44});

    const auto list =
        sheet->addAt<List<Ref<BornItem>>>({92, 3}, Layout{.flow = Flow::Horizontal, .gap = 3, .padding = {5, 5, 5, 5}});
    list->setItemRenderer<RebornPropsListItemRenderer>(isHero);
    list->setSize(487, 180);
    list->setData(needs);
}

} // namespace kordane
