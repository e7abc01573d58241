/*
 * Sorts awards by group id: heroes, equipment, souls and props go to the game model as typed
 * records, while money, experience, energy and repute go to the user info as plain amounts.
 */
#include "foundation/utils/AwardUtil.h"

#include "foundation/consts/ItemConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

void AwardUtil::getAwards(const RefList<AwardItem>& awards) {
    GameModel& model = GameModel::ins();
    // Lets one updateAllHeros after the loop serve all added heroes: three hero awards lead to one
    // call, and none to no call.
    bool heroCame = false;
    // Over a copy, since a listener may drop the record that holds the list.
    for (const Ref<AwardItem>& award : RefList<AwardItem>(awards)) {
        if (!award) break;
        switch (const int code = toInt(award->groupId)) {
            case ItemConst::ITEM_HERO:
                model.addHero(award->obj.record<UserHero>(), false);
                heroCame = true;
                break;
            case ItemConst::ITEM_EQUIP:
                model.addEquip(award->obj.record<UserEquip>());
                break;
            case ItemConst::ITEM_SOUL:
                model.addSoul(award->obj.record<UserSoul>());
                break;
            case ItemConst::ITEM_PROPS:
            case ItemConst::ITEM_REBORN:
                model.addProps(award->obj.record<UserPack>());
                break;
            case ItemConst::ITEM_MONEY_GAME:
            case ItemConst::ITEM_MONEY_GOLD:
            case ItemConst::ITEM_EXP:
            case ItemConst::ITEM_ENERGY:
            case ItemConst::ITEM_REPUTE:
                // The group id itself tells which value changes, and the amount comes from
                // displayCount, not from obj as in the cases above.
                GUtil::userInfoUtil().changeUserInfo(code, toInt(award->displayCount));
                break;
            // An unhandled group is skipped and the loop goes on, whereas a null entry ends it.
            default:
                break;
        }
    }
    if (heroCame) model.updateAllHeros();
}

} // namespace kordane
