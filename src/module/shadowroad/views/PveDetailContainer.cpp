/*
 * Shows what a gate costs and yields in a box whose height depends on whether there are chance
 * awards. The constructor lays out the children once, and showInfo only refills, hides and resizes
 * them, so one instance can serve gate after gate. The visibility of the chance row is also the
 * state behind isTall, so it has to be set before the size is chosen.
 */
#include "module/shadowroad/views/PveDetailContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/badge/VipBonus.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/PveGate.h"

namespace kordane {

PveDetailContainer::PveDetailContainer()
    : _bg(addAt<Scale9Image>({8, 0}, uiTexture("propDetailBg"))),
      _descT(addAt<TextField>({30, 10}, 530, 66, "", descStyle(24))),
      _energyT(addAt<TextField>({30, 94}, 116, 44, "", descStyle(25))),
      _countT(addAt<TextField>({156, 94}, 200, 44, "", descStyle(25))),
      _gold(addAt<AwardMoneyIcon>({156, 146}, descStyle(26))),
      _exp(addAt<AwardMoneyIcon>({336, 146}, descStyle(26))),
      _chance(addAt({0, 206})) {
    addAt<Image>({49, 78}, uiTexture("line1"));
    addAt<VipBonus>({358, 94}, &Vip::pvpFightCount);
    addAt<TextField>({30, 148}, 124, 44, GUtil::text("winAward") + ":", descStyle(25));
    _chance->addAt<TextField>({30, 0}, 124, 44, GUtil::text("rateAward") + ":", descStyle(25));
    // Two slots; showInfo leaves out awards past the second.
    for (const double left : {160, 340})
        _chanceIcons.emplace_back(_chance->addAt<AwardItemIcon>({left, 0}))->initTouchEvent();
}

void PveDetailContainer::showInfo(const UserPveGate& gate) {
    const PveGate& row = *gate.pveGate;
    // Paid fights can take todayCount past perdayCount, so the rest is held at zero: 5 a day with
    // 7 fought shows 0/5.
    const int64_t fightsLeft = std::max<int64_t>(0, int64_t{row.perdayCount} - gate.todayCount);
    _descT->setText(row.description);
    _energyT->setText(fmt::format("{}:{}", GUtil::text("energyCost"), row.needEnergy));
    _countT->setText(fmt::format("{}:{}/{}", GUtil::text("todayCount"), fightsLeft, row.perdayCount));
    _gold->showInfo("goldMoneyIcon", row.goldMoney);
    _exp->showInfo("expIcon", row.exp);

    _chance->visible = !row.awardTipsList.empty();
    for (size_t i = 0; i < _chanceIcons.size(); ++i) {
        // Hides a slot that would otherwise keep the previous gate's award.
        _chanceIcons[i]->visible = i < row.awardTipsList.size();
        if (_chanceIcons[i]->visible) _chanceIcons[i]->showInfo(row.awardTipsList[i]);
    }
    setSize(590, isTall() ? 360 : 211);
    _bg->setSize(574, size().height);
}

} // namespace kordane
