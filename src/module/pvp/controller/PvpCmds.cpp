/*
 * Carries out the arena's calls. Each constructor sends its request at once, and the result
 * handlers book the answer before they call back, so the caller finds the new state in place.
 * Answers that bring `serverTime` set the clock first. Standing changes go through `ArenaModel`,
 * purse changes through `changeUserInfo` and won items through `AwardUtil`.
 */
#include "module/pvp/controller/PvpCmds.h"

#include "component/award/AwardDialog.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/UserInfoUtil.h"
#include "module/pvp/service/PvpDelegate.h"

namespace kordane {

EnterPvpCmd::EnterPvpCmd(Callback<const ArenaState&> callBack) : ArenaCmd(std::move(callBack)) {
    PvpDelegate(*this).enterPvp();
}

void EnterPvpCmd::result(amf::Value answer) {
    TimerManager::adjustCurrentMs(answer["serverTime"].toNumber());
    // An older standing than one booked since is not booked; the one held is shown, and asked for again.
    if (replacing(Holding::ARENA) || !ArenaModel::ins().state()) ArenaModel::ins().take(ArenaState(answer));
    _callBack(*ArenaModel::ins().state());
}

RefreshArenaCmd::RefreshArenaCmd() {
    PvpDelegate(*this).enterPvp();
}

void RefreshArenaCmd::result(amf::Value answer) {
    TimerManager::adjustCurrentMs(answer["serverTime"].toNumber());
    // There is no callback here: a standing that is taken reaches the screen through the model's
    // `CHANGED` event, and one that is not leaves only the clock adjusted.
    if (replacing(Holding::ARENA)) ArenaModel::ins().take(ArenaState(answer));
}

AddFightCountCmd::AddFightCountCmd(int price, Callback<> callBack) : ArenaCmd(std::move(callBack)), _price(price) {
    PvpDelegate(*this).addFightCount();
}

void AddFightCountCmd::result(int fightsLeft) {
    // The answer holds only the fights left, so the price booked is the one the caller passed in,
    // as a negative change.
    GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_MONEY_GAME, -_price);
    ArenaModel::ins().fightBought(fightsLeft);
    _callBack();
}

GetPvpAwardCmd::GetPvpAwardCmd(Callback<> callBack) : ArenaCmd(std::move(callBack)) {
    PvpDelegate(*this).acquirePvpRankAward();
}

void GetPvpAwardCmd::result(amf::Value answer) {
    InfoTips::ins().showInfo("获取悬赏成功");
    TimerManager::adjustCurrentMs(answer["serverTime"].toNumber());
    GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_MONEY_GOLD, answer["goldMoney"].toInt());
    GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_REPUTE, answer["repute"].toInt());
    AwardUtil::getAwards(answer["awardItems"].list<AwardItem>());
    // This comes after gold, repute and items, so listeners to the change it sends find the award
    // already booked.
    ArenaModel::ins().awardCollected(answer["nextPvpAwardTime"].toNumber());
    _callBack();
}

GetPvpBoxAwardCmd::GetPvpBoxAwardCmd(Ref<PvpDTO> row, Callback<> callBack)
    : ArenaCmd(std::move(callBack)), _row(std::move(row)) {
    PvpDelegate(*this).acquirePvpRankBoxAward();
}

void GetPvpBoxAwardCmd::result(amf::Value answer) {
    // The row is shared with whoever passed it in, so the mark and the items show there too. Both
    // are set before the callback, which may redraw the row.
    _row->isBoxAwarded = 1;
    _row->awardItems = answer["awardItems"].list<AwardItem>();
    AwardUtil::getAwards(_row->awardItems);
    AwardDialog::showAwards(_row->awardItems);
    _callBack();
}

ListAwardRuleCmd::ListAwardRuleCmd(Callback<RefList<PvpAward>> callBack) : ArenaCmd(std::move(callBack)) {
    PvpDelegate(*this).listAwardRule();
}

void ListAwardRuleCmd::result(RefList<PvpAward> rules) {
    int rank = 0;
    // The rank is the place in the list as received: the first rule gets 1, the second 2.
    // `AwardRuleListItemRenderer` picks its picture by it, so the list must not be reordered
    // before this.
    for (const auto& rule : rules) rule->rank = ++rank;
    _callBack(std::move(rules));
}

GetTopHeroListCmd::GetTopHeroListCmd(Callback<RefList<PvpDTO>> callBack) : ArenaCmd(std::move(callBack)) {
    PvpDelegate(*this).allTopRankList();
}

} // namespace kordane
