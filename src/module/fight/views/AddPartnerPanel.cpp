/*
 * Shows the partner's captain and lets the player send a friend request or decline. Both buttons
 * end in `closeHandler`, which forgets the partner, and the removal that follows runs the `closed`
 * callback. `showPlayerInfo` has to come before a confirmation, since it sets the user id that the
 * request carries.
 */
#include "module/fight/views/AddPartnerPanel.h"

#include <utility>

#include <fmt/format.h>

#include "component/dialog/Dialog.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/friend/controller/SendFriendRequestCmd.h"
#include "platform/display/Juggler.h"

namespace kordane {

AddPartnerPanel::AddPartnerPanel(Callback<> closed)
    : _closed(std::move(closed)),
      _playerT(addChild(TextfieldFactory::createNameT("玩家:", 562), {40, 92})),
      _card(addAt<DetailCard>({177, 220})),
      _stars(addAt<StarItem>({227, 576})) {
    _closeBtn->visible = false;
    _card->visible = false;
    _playerT->setStyle(_playerT->style().inOneLine());
    setTitle("addFrd");
    addChild(TextfieldFactory::createDescT("忍队队长：", 287), {177, 168});
    addChild(TextfieldFactory::createDescT("他还不是你的好友，是否想添加他为你的好友？", 562, 90, 26), {40, 640});
    listen(*addAt<GreenButton>({130, 765}, GUtil::text("cancle")), Button::TRIGGERED, [this] { closeHandler(); });
    listen(*addAt<YellowButton>({370, 765}, GUtil::text("confirm")), Button::TRIGGERED, [this] { confirmHandler(); });
}

void AddPartnerPanel::showPlayerInfo(const UserDTO& player) {
    const auto hero = DicManager::ins().getHero(player.heroId);
    _userId = player.userId;
    _playerT->setText("玩家: " + player.name);
    _stars->setStar(hero ? hero->star : 0);
    // The delay belongs to the panel, so it cannot touch the card after the panel is gone.
    delayCall(*this, 0.3s, [this, hero] {
        _card->showInfo(hero);
        _card->visible = true;
    });
}

void AddPartnerPanel::confirmHandler() {
    const GameModel& model = GameModel::ins();
    const int limit = model.userBase() ? model.userBase()->maxFriendCount : 0;
    // With a limit of 20, the request goes out at 19 friends and the dialog appears at 20. Without
    // a held player the limit is 0, so nothing is sent.
    if (std::ssize(model.friendList()) < limit) {
        send<SendFriendRequestCmd>(_userId, false);
    } else {
        Dialog::showDialog(
            DialogButtons::ConfirmOnly,
            fmt::format("你的好友已经达到上限 {} ，无法添加好友！\n提示：等级提升会增加好友上限。", limit));
    }
    closeHandler();
}

void AddPartnerPanel::closeHandler() {
    FightDataCenter::ins().currentPartner = nullptr;
    closeSelf();
}

void AddPartnerPanel::removeSelf() {
    // Removal may release the last reference to this panel and `_closed` with it, so the callback
    // is copied to the stack first.
    const Callback<> closed = _closed;
    BasePanel::removeSelf();
    closed();
}

} // namespace kordane
