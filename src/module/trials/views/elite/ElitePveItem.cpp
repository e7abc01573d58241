/*
 * Draws one elite gate and turns a tap on it into either a SELECT event or a notice. renderData
 * must run before the tile is tapped or updated, because the tap handler and updateStatus both
 * dereference the gate it stores. Whether the gate is open is asked of fightble each time and not
 * kept here.
 */
#include "module/trials/views/elite/ElitePveItem.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/dialog/InfoTips.h"
#include "module/shadowroad/model/GateRules.h"
#include "module/shadowroad/views/PveInfoItem.h"
#include "module/trials/model/EliteRules.h"

namespace kordane {

ElitePveItem::ElitePveItem() : Box(190, 164) {
    add<Scale9Image>(uiTexture("pveInfoItemUp"), 190, 164);
    _frame = addAt<CommonFrame>({52, 41});
    _frame->setScale(0.75);
    _nameT = addAt<TextField>({10, 7}, 170, 34, "", outlinedStyle(24));
    _stars = addAt<StarItem>({48, 126}, GATE_STARS);
    _foughtMark = addAt<Image>({126, 76}, uiTexture("check-selected-up-icon"));

    listen(*this, TAP, [this] {
        // SELECT carries the owning reference to this tile, so a listener can hold it after it
        // leaves the grid.
        if (fightble(*_sourcePveGate))
            bubble(SELECT, std::static_pointer_cast<ElitePveItem>(shared_from_this()));
        else
            InfoTips::ins().showInfo("尚未开启");
        SoundManager::playSound("click");
    });
}

void ElitePveItem::renderData(Ref<UserPveGate> sourcePveGate) {
    _sourcePveGate = std::move(sourcePveGate);
    _stars->visible = fightble(*_sourcePveGate);
    _stars->setStar(_sourcePveGate->star);
    updateStatus();
}

// Reads the held gate afresh, so a changed todayCount shows without another renderData.
void ElitePveItem::updateStatus() {
    const bool open = fightble(*_sourcePveGate);
    _nameT->setText(open ? _sourcePveGate->pveGate->name : "");
    _frame->setSource(open ? gateIcon(*_sourcePveGate->pveGate) : uiTexture("lock"));
    _foughtMark->visible = _sourcePveGate->todayCount > 0;
}

} // namespace kordane
