#include "module/inforoom/controller/AwardCmds.h"

#include <utility>

#include "component/award/AwardDialog.h"
#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AwardUtil.h"
#include "module/inforoom/service/InfoRoomDelegate.h"
#include "module/userInfo/service/UserDelegate.h"

namespace kordane {
namespace {

constexpr const char* CLAIM_FAILED = "领取失败";

} // namespace

GetSysAwardsListCmd::GetSysAwardsListCmd(Callback<> callBack, bool quietly) : _callBack(std::move(callBack)) {
    if (!quietly) showLoading();
    InfoRoomDelegate(*this).listSysAwards();
}

void GetSysAwardsListCmd::result(PresentList<UserSysAward> awards) {
    // Only now: a list that has not come is asked for again on the next visit.
    GlobalVars::ins().hasNewSysAward = false;
    if (replacing(Holding::TASKS)) GameModel::ins().sysAwardList = std::move(awards.records);
    _callBack();
}

GetSysAward::GetSysAward(Ref<UserSysAward> award, Callback<> callBack)
    : _award(std::move(award)), _callBack(std::move(callBack)) {
    showLoading();
    InfoRoomDelegate(*this).acquireSysAwards(_award->sysAwardId);
}

void GetSysAward::result(PresentList<AwardItem> awards) {
    AwardDialog::showAwards(awards.records);
    AwardUtil::getAwards(awards.records);
    // By its id: the list may have been fetched anew since the row was shown.
    std::erase_if(GameModel::ins().sysAwardList,
                  [this](const Ref<UserSysAward>& held) { return held->sysAwardId == _award->sysAwardId; });
    // The server may offer a follow-up now.
    GlobalVars::ins().hasNewSysAward = true;
    _callBack();
}

void GetSysAward::emptyResult() {
    InfoTips::ins().showInfo(CLAIM_FAILED);
}

ExchangeAwardCmd::ExchangeAwardCmd(const std::string& code, Callback<> callBack) : _callBack(std::move(callBack)) {
    showLoading();
    UserDelegate(*this).acquireUserActivity(code);
}

void ExchangeAwardCmd::result(amf::Value answer) {
    const auto awards = answer["awardItems"].list<AwardItem>();
    AwardDialog::showAwards(awards);
    AwardUtil::getAwards(awards);
    _callBack();
}

void ExchangeAwardCmd::emptyResult() {
    InfoTips::ins().showInfo(CLAIM_FAILED);
}

} // namespace kordane
