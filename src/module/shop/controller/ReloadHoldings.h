#pragma once

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/storage/controller/GetStorageListCmd.h"
#include "module/userInfo/controller/UserCmds.h"

namespace kordane {

/// After a purchase whose answer does not say what it booked: the server's word on all that a purchase may change, the
/// player's record, the heroes, the souls, the storage and the equipment that the client holds. `recordIn` runs once
/// the record has come.
inline void reloadHoldings(Callback<Ref<UserBase>> recordIn = {}) {
    send<RecoverEnergyCmd>(std::move(recordIn));
    send<ReloadHerosCmd>(Callback<>{});
    send<GetUserSoulCmd>();
    send<GetStorageListCmd>(Callback<>{}, Callback<const FaultInfo&>{});
    for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
        if (GameModel::ins().equips(type)) send<GetUserEquipByTypeCmd>(type);
    }
}

} // namespace kordane
