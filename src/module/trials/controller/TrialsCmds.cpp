/*
 * Books what a sweep or a reset cost and brought, and only then runs the caller's callback, which
 * therefore finds the player's data already changed.
 */
#include "module/trials/controller/TrialsCmds.h"

#include "foundation/consts/ItemConst.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/bean/CleanOut.h"

namespace kordane {

void SwapPvesCmd::result(amf::Value answer) {
    const UserInfoUtil& wallet = GUtil::userInfoUtil();
    // Energy is paid once for the whole sweep, while the gains are added row by row.
    wallet.pay(ItemConst::ITEM_ENERGY, answer["needEnergy"].toInt());
    for (const Ref<CleanOut>& row : answer["awards"].list<CleanOut>()) {
        wallet.changeUserInfo(ItemConst::ITEM_EXP, row->exp);
        wallet.changeUserInfo(ItemConst::ITEM_MONEY_GOLD, row->goldMoney);
        AwardUtil::getAwards(row->awardItems);
    }
    const auto panel = make<SwapPanel>();
    panel->open(40);
    panel->showData(answer);
    _callBack(answer);
}

void ResetSwapCmd::result(amf::Value answer) {
    // The answer is not read for a price; the one given to the constructor is booked.
    GUtil::userInfoUtil().pay(ItemConst::ITEM_MONEY_GAME, _price);
    _callBack(ChapterGates::of(answer));
}

} // namespace kordane
