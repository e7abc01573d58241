/*
 * Maps an item code to a field of the player record, adds a signed amount to it within limits,
 * then has the model announce the record.
 */
#include "foundation/utils/UserInfoUtil.h"

#include <algorithm>

#include "foundation/consts/ItemConst.h"
#include "foundation/model/GameModel.h"

namespace kordane {

namespace {

constexpr int TOP_PLAYER_LEVEL = 100;

int saturatedSum(int total, int amount) {
    // Widening before the addition keeps two large ints from overflowing in int arithmetic.
    return toInt(static_cast<Number>(total) + amount);
}

int* balanceOf(UserBase& user, int code) {
    switch (code) {
        case ItemConst::ITEM_MONEY_GAME:
            return &user.gameMoney;
        case ItemConst::ITEM_MONEY_GOLD:
            return &user.goldMoney;
        case ItemConst::ITEM_ENERGY:
            return &user.energy;
        case ItemConst::ITEM_REPUTE:
            return &user.repute;
        default:
            // Null tells the caller that the code names no plain balance, which leaves experience
            // to be handled apart.
            return nullptr;
    }
}

} // namespace

void UserInfoUtil::changeUserInfo(int code, int amount) const {
    GameModel& model = GameModel::ins();
    const Ref<UserBase>& user = model.userBase();
    if (!user) return;
    if (int* balance = balanceOf(*user, code)) {
        *balance = std::max(0, saturatedSum(*balance, amount));
    } else if (code == ItemConst::ITEM_EXP) {
        user->curExp = saturatedSum(user->curExp, amount);
        // With nextExp at 100, 90 plus 30 stops at 100; from level 100 on this cap is skipped.
        if (user->level < TOP_PLAYER_LEVEL) user->curExp = std::min(user->curExp, user->nextExp);
    }
    model.updateUserBase();
}

} // namespace kordane
