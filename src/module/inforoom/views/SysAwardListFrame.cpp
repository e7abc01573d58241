/*
 * Shows the task awards kept in GameModel and claims the one whose row asks for it. Both commands
 * change that shared list first and then run the same callback, which draws it again.
 */
#include "module/inforoom/views/SysAwardListFrame.h"

#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "module/inforoom/controller/AwardCmds.h"

namespace kordane {

SysAwardListFrame::SysAwardListFrame() : _list(addAt<ItemList<SysAwardsListItemRenderer>>({27, 88}, 592, 650)) {
    addChild(TextfieldFactory::createDescT("充值,登录,升级,通关副本均能获得大量奖励,\n周末还可以免费多领一份精力!", 586,
                                           64, 24),
             {27, 18});

    const Callback<> show = owned([this] { showAwards(); });
    listen(*_list, GameEvent::GET_SYS_AWD, [show](const Ref<UserSysAward>& award) { send<GetSysAward>(award, show); });
    // A claim sets this flag again, so the visit after a claim fetches anew, while a visit with
    // the flag down draws the kept list without a call.
    if (GlobalVars::ins().hasNewSysAward)
        send<GetSysAwardsListCmd>(show);
    else
        showAwards();
}

void SysAwardListFrame::showAwards() {
    _list->updateData(GameModel::ins().sysAwardList);
}

} // namespace kordane
