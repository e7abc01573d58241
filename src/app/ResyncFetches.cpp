#include "app/ResyncFetches.h"

#include <memory>
#include <utility>

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Resync.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "module/storage/controller/GetStorageListCmd.h"
#include "module/userInfo/controller/GetVipInfoCmd.h"
#include "module/userInfo/controller/UserCmds.h"

namespace kordane {
namespace {

/// Settles once every one of `count` fetches has, and as come only when all of them came.
class AllOf {
public:
    AllOf(int count, Callback<bool> settled) : _left(count), _settled(std::move(settled)) {
        if (count == 0) _settled(true);
    }

    void one(bool came) {
        _allCame = _allCame && came;
        if (--_left == 0) _settled(_allCame);
    }

private:
    int _left;
    bool _allCame = true;
    Callback<bool> _settled;
};

} // namespace

void teachResyncFetches() {
    Resync& resync = Resync::ins();
    resync.teach(Holding::RECORD, [](Callback<bool> settled) { sendSettled<RecoverEnergyCmd>(std::move(settled)); });
    resync.teach(Holding::HEROES, [](Callback<bool> settled) {
        sendSettled<ReloadHerosCmd>(std::move(settled), Callback<>{}, ReloadHerosCmd::QUIETLY);
    });
    resync.teach(Holding::SOULS, [](Callback<bool> settled) { sendSettled<GetUserSoulCmd>(std::move(settled)); });
    resync.teach(Holding::STORAGE, [](Callback<bool> settled) {
        sendSettled<GetStorageListCmd>(std::move(settled), Callback<>{}, Callback<const FaultInfo&>{});
    });
    resync.teach(Holding::EQUIPMENT, [&resync](Callback<bool> settled) {
        // Only the types that the client holds: the others are fetched when they are first shown.
        std::vector<int> loaded;
        for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
            if (GameModel::ins().equips(type)) loaded.push_back(type);
        }
        auto all = std::make_shared<AllOf>(static_cast<int>(loaded.size()), std::move(settled));
        for (const int type : loaded)
            sendSettled<GetUserEquipByTypeCmd>(resync.owned([all](bool came) { all->one(came); }), type);
    });
    resync.teach(Holding::VIP, [](Callback<bool> settled) { sendSettled<GetVipInfoCmd>(std::move(settled)); });
    resync.teach(Holding::TASKS, [](Callback<bool> settled) {
        sendSettled<GetSysAwardsListCmd>(std::move(settled), Callback<>{}, false);
    });
}

} // namespace kordane
